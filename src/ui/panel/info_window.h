// The information panel below the main view: a strip of tabs and the page of the current one.
//
// Only the panel keeps a pointer to the current object. Its controls ask for it whenever they need it
// (Shown<T>), so none of them can be left with a dead one.
#pragma once

#include "ui/framework/window.h"
#include "ui/panel/tab_strip.h"
#include "world/info.h"
#include "world/store.h"

#include <functional>

class cListWindow;
class cViewWindow;
struct DRAWITEMSTRUCT;

class cInfoWindow : public cWindowOf<cInfoWindow> {
public:
    static constexpr WindowClass CLASS = {.szName = "Delvmoor::Info"};

    cInfo* pObject = nullptr;     // the current object
    cListWindow* pList = nullptr; // the page's list, if it has one
    int nPageId = 0;

    cInfoWindow(HWND hParent, const RECT& rcWindow);

    // With bNoPage the tab stays as it is. Null deselects.
    void SelectObject(cInfo* pInfo, bool bNoPage = false);

    // False when nothing has changed.
    bool SelectTab(int nNewTab);
    bool SelectTabByCommand(int nCommand);
    int TabCommand() const { return nTabCommand; }

    // A house's store, or a dwarf's load or a heap's contents as slots; else null.
    cMaterialStore* ShownStore();

    // The slot whose material was chosen a moment ago shows it without blinking.
    bool IsPreviewed(int nSlot) const { return nPreviewTime > 0 && nSlot == nPreviewSlot; }

    // Has the Main thread change the current object between two ticks, and repaints the page then.
    void EditObject(std::function<void()> edit) const;

    bool HasToolHelp() override { return true; }
    int GetToolHelp(int x, int y, RECT& rcArea) override;
    void EnterJrMode() override;
    void LeaveJrMode() override;
    void OnInfoCreated(cInfo* pInfo) override;
    void OnInfoDelete(cInfo* pInfo) override;
    LRESULT WndProc(HWND hWindow, U32 nMessage, WPARAM wParam, LPARAM lParam) override;

private:
    // info_window.cpp
    void SetTabState(int nCommand, bool bEnabled);
    void UpdateTabs(const cInfo* pDying = nullptr);
    void MakeCurrent(cInfo* pInfo);
    void OnEraseBackground(HDC hdc) const;
    void OnLButtonDown(POINT pt);
    void OnTimer();
    void UpdateAlarmTab();

    // info_pages.cpp
    void OnTabEntered(int nCommand);
    void OnTabLeft(int nCommand);
    void OnButtonEntered(int nCommand);
    void ShowPage(int nId);
    void ShowListPage(int nCommand);
    void ShowObjectPage();
    int ObjectPage() const;
    void SetObjectButtons(bool bList, bool bSteps);
    void RebuildMirror();
    cViewWindow* CameraView() const;
    void TrackObject(cInfo* pTracked);
    void StopTracking();

    // info_commands.cpp
    void OnCommand(int nId, int nCode);
    void OnSlotCommand(int nId);
    void OnNoteCommand(int nId, int nCode);

    // info_draw.cpp
    void OnDrawItem(const DRAWITEMSTRUCT& item);

    cTabStrip Tabs;
    int nTab = -1;
    int nTabCommand = 0;
    RECT rcBase;
    RECT rcPanel; // rcBase, with its top raised for a tall page
    HWND hCameraView;
    cMaterialStore Mirror;
    int nPreviewTime = 0; // seconds
    int nPreviewSlot = -1;
};

inline cInfoWindow* pInfoWindow = nullptr; // the one panel

// Toggled every second by the panel. All that blinks follows it, the talker too.
inline bool bBlinkPhase = false;

// The panel's current object if it is of that class, else null.
template <class T>
T* Shown()
{
    return pInfoWindow ? dynamic_cast<T*>(pInfoWindow->pObject) : nullptr;
}

// The tab that lists this kind of object; 0 when there is none.
int ListTabOf(InfoClass nClass, int nSubKind);
