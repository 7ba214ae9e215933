// The one top-level window of a running game. It builds the game's screen and takes the player's commands.
#pragma once

#include "storage/map_format.h"
#include "ui/framework/window.h"

#include <string_view>
#include <unordered_set>

class cFingerWindow;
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
    ~cMainWindow() override;

    void AnnounceObject(cInfo* pInfo); // the windows hear of it when its message arrives
    void ForgetObject(const cInfo* pInfo);
    BlockType SerializeRect(bool bSave);

    void Suspend(bool /*bSuspend*/) override {}
    LRESULT WndProc(HWND hWindow, U32 nMessage, WPARAM wParam, LPARAM lParam) override;

private:
    // main_window.cpp
    LRESULT OnPrivateMessage(U32 nMessage, WPARAM wParam, LPARAM lParam);
    void OnCreate();
    void OnClose();
    void OnDestroy();
    void OnChar(char cKey, int nRepeats);
    void OnTimer(int nTimer);
    void OnEraseBackground(HDC hdc);
    void OnPaletteChanged();
    int OnQueryNewPalette();
    bool OnSelectObject(POINT ptCell, cInfo* pInfo);
    void OnObjectAnnounced(cInfo* pInfo);
    void ShowStonesLater();

    // main_layout.cpp
    void CreateChildren();

    // context_menu.cpp
    bool ShowContextMenu(cInfo* pInfo);
    void CloseContextMenu();
    void OnPaletteDestroyed();
    bool OnObjectCommand(int nCommand);

    // dispatcher.cpp
    void OnCommand(int nCommand, LPARAM lParam, int nCode);
    bool OnGameCommand(int nCommand);

    // building.cpp
    bool OnBuildCommand(int nCommand, bool bRightClick);
    bool OnCommit(int nCommit);
    void AskForOre();
    void AskForMaterial(int nCommit);
    void BuildWay(int nMaterialCommand);

    // console.cpp
    void OnLButtonDown(POINT ptMouse);

    int nPendingCommit = 0; // the commit whose follow-up menu is open
    POINT ptPendingCell;
    POINT ptPendingEnd;
    std::unordered_set<const cInfo*> Unannounced; // living objects whose MSG_INFO_CREATED is on its way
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

void SetCrashSite(int x, int y);

// Shows the object in the information panel, if there are both.
void ShowInPanel(cInfo* pInfo);
