/*
 * Runs the panel's window: it turns messages into tab changes, keeps the current object and
 * refreshes the panel once a second. SelectTab sends the window a leaving and then an entering
 * WM_COMMAND, which WndProc hands to the page handlers. SelectObject first makes the object
 * current and then enters its tab, since the page is chosen from pObject. News of created and
 * deleted objects and the timer decide which tabs are enabled, and disabling the current tab falls
 * back to tab 0.
 */
#include "ui/panel/info_window.h"

#include "audio/sound.h"
#include "colony/census.h"
#include "colony/history.h"
#include "colony/places/heap.h"
#include "colony/places/post_it.h"
#include "core/locks.h"
#include "core/modes.h"
#include "gfx/screen.h"
#include "platform/window.h"
#include "ui/controls/tool_help.h"
#include "ui/panel/list_window.h"
#include "ui/panel/page_builder.h"
#include "ui/panel/page_ids.h"
#include "ui/panel/panel_art.h"
#include "world/orders.h"

namespace {

constexpr U32 TIMER_Second = 1;
constexpr int SOUND_Open = 10010;
constexpr int SOUND_Alarm = 11031;

// The notification codes of a tab's command.
constexpr int TAB_Leaving = 0;
constexpr int TAB_Entering = 1;

bool IsAnyAlarmRinging()
{
    for (const cWorkPlace* pNote : cWorkPlace::AllOfType(WORKPLACE_PostIt)) {
        if (static_cast<const cPostIt*>(pNote)->nAlarm == ALARM_RunOut)
            return true;
    }
    return false;
}

} // namespace

cInfoWindow::cInfoWindow(HWND hParent, const RECT& rcWindow) : rcBase(rcWindow), rcPanel(rcWindow)
{
    // Set before the first tab is selected, because Shown() finds the current object through this
    // pointer.
    pInfoWindow = this;
    bBlinkPhase = false;
    Create(WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, rcWindow, hParent, 1, "Info");
    SelectTabByCommand(CMD_TAB_CAMERAS);
    MoveToEndOfList();
}

LRESULT cInfoWindow::WndProc(HWND hWindow, U32 nMessage, WPARAM wParam, LPARAM lParam)
{
    switch (nMessage) {
    case WM_CREATE: SetTimer(hWnd, TIMER_Second, 1000); return 0;
    case WM_DESTROY: pInfoWindow = nullptr; return 0;
    case WM_ERASEBKGND: OnEraseBackground(FromParam<HDC>(wParam)); return 1;
    case WM_PAINT: {
        const cPaintDC hdc(hWnd);
        const cPaletteSelection palette(hdc, hGamePalette);
        Tabs.Draw(hdc, rcPanel.Width(), nTab);
        return 0;
    }
    case WM_DRAWITEM: OnDrawItem(*FromParam<const DRAWITEMSTRUCT*>(lParam)); return 0;
    case WM_TIMER: OnTimer(); return 0;
    case WM_LBUTTONDOWN: OnLButtonDown(PointFromParam(lParam)); return 0;
    case MSG_INFO_SELECT_TAB: return SelectTabByCommand(int(wParam));
    // The colour fills the background behind the letters, the returned brush the rest of the edit
    // field.
    case WM_CTLCOLOREDIT: SetBkColor(FromParam<HDC>(wParam), RGB(255, 255, 0)); return ToParam(hYellowBrush);
    case WM_COMMAND:
        // Tabs and page controls share WM_COMMAND. The low word tells them apart, so a control's
        // id must not equal a tab's command. The high word is the entering or leaving code for a
        // tab and the notification code for a control.
        if (Tabs.IndexOf(LOWORD(wParam)) < 0)
            OnCommand(LOWORD(wParam), HIWORD(wParam));
        else if (HIWORD(wParam) == TAB_Entering)
            OnTabEntered(LOWORD(wParam));
        else
            OnTabLeft(LOWORD(wParam));
        return 0;
    default: return DefWindowProcA(hWindow, nMessage, wParam, lParam);
    }
}

void cInfoWindow::OnEraseBackground(HDC hdc) const
{
    const cPaletteSelection palette(hdc, hGamePalette);
    // The strip is left out here, as WM_PAINT draws it.
    const int yPage = cTabStrip::Height();
    DrawTexture(hdc, {0, yPage, rcPanel.Width(), rcPanel.Height()}, {0, yPage});
}

// Tabs

bool cInfoWindow::SelectTab(int nNewTab)
{
    // Entering a tab can select another one on the same thread, so this lock has to allow nested
    // use.
    const cLockGuard lock(InfoTabLock);
    // Choosing the current tab again only clicks. SelectObject takes the false as its sign to
    // repaint.
    if (nNewTab == nTab && nTab >= 0) {
        PlayClick();
        return false;
    }
    // The old tab hears of it while nTab and nTabCommand still describe it.
    if (nTab >= 0)
        SendMessageA(hWnd, WM_COMMAND, MAKELONG(nTabCommand, TAB_Leaving));
    nTab = nNewTab;
    // With -1 no tab is current, though nTabCommand keeps its last value. The next selection then
    // always enters its tab, even the one just left.
    if (nNewTab < 0)
        return true;

    nTabCommand = Tabs.InfoTabs[nNewTab].nCommand;
    SendMessageA(hWnd, WM_COMMAND, MAKELONG(nTabCommand, TAB_Entering));
    if (!cTabStrip::IsButton(nNewTab))
        PostSound(SOUND_Open, SOUND_CAT_Interface);
    Invalidate();
    return true;
}

bool cInfoWindow::SelectTabByCommand(int nCommand)
{
    const int nIndex = Tabs.IndexOf(nCommand);
    return nIndex >= 0 && SelectTab(nIndex);
}

void cInfoWindow::SetTabState(int nCommand, bool bEnabled)
{
    cTabStrip::Tab& tab = Tabs.Find(nCommand);
    if (tab.bEnabled == bEnabled)
        return;
    tab.bEnabled = bEnabled;
    // A disabled tab can't stay current, so its page is left for that of tab 0.
    if (!bEnabled && nCommand == nTabCommand)
        SelectTab(0);
    Invalidate();
}

// A dying object is still counted while the windows hear of it.
void cInfoWindow::UpdateTabs(const cInfo* pDying)
{
    if (nMoodBucketMean >= 0) {
        const int nFace = MoodTabFace(nMoodBucketMean);
        // The exchange stores the new face and yields the old one, so the strip is repainted only
        // on a change.
        if (std::exchange(Tabs.Find(TAB_Mood).nPicture, nFace) != nFace)
            Invalidate();
        SetTabState(TAB_Mood, true);
    }
    SetTabState(TAB_Statistics, pHistory != nullptr);
    SetTabState(TAB_MaterialStatistics, pHistory != nullptr);

    for (int nSubKind = 0; nSubKind < INFO_NumOfSubKinds; ++nSubKind) {
        // Counts as 0 or 1 in the comparison below. With one object left and that one dying, 1 > 1
        // is false and the tab goes; with two, 2 > 1 keeps it.
        const bool bOneDies = pDying && pDying->nClass == INFO_WorkPlace && pDying->nSubKind == nSubKind;
        if (const int nListTab = ListTabOf(INFO_WorkPlace, nSubKind))
            SetTabState(nListTab, nInfoCount[INFO_WorkPlace][nSubKind] > bOneDies);
    }
}

void cInfoWindow::OnLButtonDown(POINT pt)
{
    if (!cTabStrip::CoversRow(pt.y))
        return;
    // Taken before any selection, because the panel's top may move and client coordinates would
    // then mean another place.
    const POINT ptScreen = ClientToScreen(hWnd, pt);
    const int yBefore = rcPanel.top;
    const auto hit = Tabs.HitTest(pt, rcPanel.Width());
    const bool bClose = hit && Tabs.InfoTabs[hit->nTab].nCommand == TAB_Close;
    // Closing deselects the object and then goes to tab 0, as does a click on the strip beside the
    // tabs.
    if (bClose)
        SelectObject(nullptr);
    SelectTab(hit && !bClose ? hit->nTab : 0);

    // The pointer stays on the strip when the panel changes its height.
    if (const int nCursorShift = rcPanel.top - yBefore)
        SetCursorPos({ptScreen.x, ptScreen.y + nCursorShift});
}

int cInfoWindow::GetToolHelp(int x, int y, RECT& rcArea)
{
    const auto hit = Tabs.HitTest({x, y}, rcPanel.Width());
    if (!hit)
        return 0;
    rcArea = hit->rcArea;
    return Tabs.InfoTabs[hit->nTab].nCommand;
}

// The current object

void cInfoWindow::MakeCurrent(cInfo* pInfo)
{
    // Writes to the old object, which must therefore still exist. OnInfoDelete deselects a dying
    // one in time.
    if (pObject)
        pObject->nSelected = (pObject->nSelected & ~MARK_Shown) | MARK_Erase;
    pObject = pInfo;
    if (pObject)
        pObject->nSelected |= MARK_Shown | MARK_Erase;
}

void cInfoWindow::SelectObject(cInfo* pInfo, bool bNoPage)
{
    SetTabState(TAB_Object, pInfo != nullptr);
    if (pInfo != pObject) {
        MakeCurrent(pInfo);
        if (pInfo && bNoPage)
            return;
        // Leaves the current tab first. Otherwise, in going from one dwarf to the next, the
        // object's tab would count as unchanged and its page would not be set up again.
        if (pInfo)
            SelectTab(-1);
    }
    if (pInfo && !SelectTabByCommand(TAB_Object))
        Invalidate();
}

// The edit runs later, when this call may have returned, so it must not capture references to
// local variables. SlotsLock is held while it runs.
void cInfoWindow::EditObject(std::function<void()> edit) const
{
    QueueWorldChange(pObject, [edit = std::move(edit)] {
        const cLockGuard lock(SlotsLock);
        edit();
        InvalidatePanelControls();
    });
}

void cInfoWindow::OnInfoCreated(cInfo* pInfo)
{
    if (pList && pList->Lists(pInfo))
        pList->Rebuild();
    UpdateTabs();
}

void cInfoWindow::OnInfoDelete(cInfo* pInfo)
{
    // The tabs come first: if this was the last of its kind, its list tab closes here.
    UpdateTabs(pInfo);
    const cLockGuard lock(SlotsLock);
    if (pList && !pList->ForgetObject(pInfo))
        SelectTabByCommand(CMD_TAB_CAMERAS);
    // Clears pObject before the object is gone, so that Shown() can't return a dead one.
    if (pInfo && pInfo == pObject)
        SelectObject(nullptr);
}

void cInfoWindow::OnTimer()
{
    bBlinkPhase = !bBlinkPhase;
    nPreviewTime = std::max(nPreviewTime - 1, 0);

    if (pObject)
        pObject->OnInfoTimer();
    // Must precede ObjectPage, which picks a heap's page by the mirror's slots: a seventh slot
    // changes PAGE_Heap6 to PAGE_Heap8.
    RebuildMirror();
    if (nTabCommand == TAB_Object && Shown<cHaufenPlace>() && ObjectPage() != nPageId) {
        SelectTab(-1); // the heap needs the page of the other size
        SelectObject(pObject);
    }

    InvalidatePanelControls();
    UpdateTabs();
    UpdateAlarmTab();
}

void cInfoWindow::UpdateAlarmTab()
{
    bool& bBlink = Tabs.Find(TAB_Notes).bBlink;
    // Tested before the flag changes, so the tick that ends the blinking still repaints the tab.
    if (bBlink || bShowPostIt)
        Invalidate();
    if (std::exchange(bShowPostIt, false)) {
        bBlink = true;
        PostSound(SOUND_Alarm, SOUND_CAT_Interface);
    } else if (!bJrMode && !IsAnyAlarmRinging()) { // in a temple the notes are set aside
        bBlink = false;
    }
}

// Temple mode

void cInfoWindow::EnterJrMode()
{
    SelectTabByCommand(CMD_TAB_CAMERAS); // which closes the panel's camera
    ShowWindow(hWnd, SW_HIDE);
}

void cInfoWindow::LeaveJrMode()
{
    ShowWindow(hWnd, SW_SHOWNA);
    if (pObject)
        PostMessageA(hWnd, MSG_INFO_SELECT_TAB, TAB_Object);
}
