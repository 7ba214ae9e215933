// The one top-level window of a running game. It builds the game's screen and takes the player's commands.
#pragma once

#include "storage/map_format.h"
#include "ui/framework/window.h"

#include <unordered_set>

class cFingerWindow;
class cView;
class cInfoWindow;

class cMainWindow : public cWindowOf<cMainWindow> {
public:
    static constexpr WindowClass CLASS = {.szName = "Delvmoor::Main", .bTopLevel = true};

    cFingerWindow* pContextMenu = nullptr; // while it is open
    cInfoWindow* pInfoPanel = nullptr;
    cInfo* pContextObject = nullptr; // what the context menu's commands act on
    cInfo* pPinTarget = nullptr;     // what the next pinned note is pinned to

    // Of nStyle only WS_MAXIMIZE counts. Sets pMainWindow and hMainWnd.
    cMainWindow(const RECT& rcWindow, U32 nStyle, const char* szTitle);

    void AnnounceObject(cInfo* pInfo); // the windows hear of it when its message arrives
    void ForgetObject(const cInfo* pInfo);
    BlockType SerializeRect(bool bSave);

    void Suspend(bool /*bSuspend*/) override {}
    LRESULT WndProc(HWND hWindow, U32 nMessage, WPARAM wParam, LPARAM lParam) override;

private:
    enum Timer : U16 { TIMER_Stones = 78, TIMER_Idle = 88, TIMER_Music = 952, TIMER_PlayTime = 957 };

    // main_window.cpp
    LRESULT OnPrivateMessage(U32 nMessage, WPARAM wParam, LPARAM lParam);
    LRESULT OnObjectMessage(U32 nMessage, WPARAM wParam, cInfo* pInfo);
    void OnCreate();
    void OnClose();
    void OnDestroy();
    void OnActivate(WPARAM wParam);
    void OnMusicEnded(WPARAM nCode);
    void OnChar(char cKey, int nRepeats);
    void OnTimer(int nTimer);
    void OnEraseBackground(HDC hdc) const;
    void OnPaletteChanged();
    int OnQueryNewPalette();
    bool OnSelectObject(POINT ptCell, cInfo* pInfo);
    void RestartMusic();

    // notifications.cpp
    void OnObjectAnnounced(cInfo* pInfo);

    // main_layout.cpp
    void CreateChildren();

    // context_menu.cpp
    bool ShowContextMenu(cInfo* pInfo);
    void CloseContextMenu();
    void OnPaletteDestroyed(HWND hPalette);
    bool OnObjectCommand(int nCommand);

    // dispatcher.cpp
    void OnCommand(int nCommand, LPARAM lParam, int nCode);
    bool OnGameCommand(int nCommand);
    void ShowStones();

    // building.cpp
    bool OnBuildCommand(int nCommand, bool bRightClick);
    bool OnCommit(int nPlaced, POINT ptCell, POINT ptEnd);
    void OpenFollowUpMenu();
    void BuildWay(int nMaterial);

    // console_field.cpp
    void OnLButtonDown(POINT ptMouse);
    void ShowWaitingReply();

    int nPendingCommit = 0; // the placed command whose follow-up menu is open
    POINT ptPendingCell;
    POINT ptPendingEnd;
    std::unordered_set<const cInfo*> Unannounced; // living objects whose MSG_INFO_CREATED is on its way
    HWND hConsoleEdit;                            // stale once the console is closed
    bool bRealizingPalette = false;
};

inline cMainWindow* pMainWindow;

// In the main window's client coordinates; they decide where a dragged frame may be dropped.
inline RECT rcMainViewArea;
inline RECT rcCameraDock;
inline RECT rcNoDropArea;

inline POINT ptCrashSite;  // the cell where a dwarf last fell; (0, 0) for none
inline bool bMouseClicked; // set by the Window thread's loop, to keep the colony from resting
inline bool bHotKeyAssign; // the next letter or digit becomes the hot key of the note in the panel
inline S32 nPlayMinutes;

// Null while the main view is being built, and once the player has confirmed the end of the game.
cView* MainView();

// Shows the object in the information panel, if there are both.
void ShowInPanel(cInfo* pInfo);
cInfo* ObjectInPanel();
bool HasPanelPage(const cInfo* pInfo); // digs and lifts have none
