/*
 * Receives the main window's messages and passes them to the handlers: the system's through
 * WndProc, the program's own, from WM_USER up, through OnPrivateMessage. Creation makes the child
 * windows and starts the timers for idleness and play time; those for music and the stones are set
 * later, when needed. Closing takes two passes, the player's consent setting bCloseGame and a
 * later WM_CLOSE destroying the window. Other code reaches the panel and the view through free
 * functions that cope with either being absent. Keys and clicks change their meaning while bJrMode
 * is set.
 */
#include "ui/main/main_window.h"

#include "audio/music.h"
#include "audio/sound.h"
#include "colony/creatures/dwarf.h"
#include "colony/places/post_it.h"
#include "core/application.h"
#include "core/modes.h"
#include "core/trace.h"
#include "gfx/screen.h"
#include "platform/dialogs.h"
#include "temple/control.h"
#include "ui/commands.h"
#include "ui/framework/bitmaps.h"
#include "ui/main/object_orders.h"
#include "ui/main/palette.h"
#include "ui/panel/info_window.h"
#include "ui/popups/blueprint_window.h"
#include "ui/popups/blueprints.h"
#include "ui/popups/talk_window.h"
#include "ui/view/camera.h"
#include "ui/view/map_window.h"
#include "ui/view/view_window.h"
#include "world/orders.h"

#include <utility>

namespace {

constexpr int MINUTE = 60000;    // ms
constexpr int IDLE_PERIOD = 200; // ms
// 1,800,000 ms at 200 ms a period make 9000 periods.
constexpr int IDLE_PERIODS_UNTIL_REST = 30 * MINUTE / IDLE_PERIOD;
constexpr int MUSIC_PATIENCE = 10 * MINUTE; // with no song ending for so long, the playlist starts afresh

constexpr int PICTURE_CarvedWall = 30152;
constexpr int SOUND_Refusal = 11036;

// Starts at 0, which counts as stopped, so the colony does not begin to wait for rest before the
// first click.
int nIdleCountdown = 0; // periods until the colony rests

bool IsDigit(char cKey)
{
    return cKey >= '0' && cKey <= '9';
}

// Plain letters and digits only. Upper and lower case are different keys, since FindNoteByKey
// compares the exact character.
bool CanBeHotKey(char cKey)
{
    return IsDigit(cKey) || (cKey >= 'a' && cKey <= 'z') || (cKey >= 'A' && cKey <= 'Z');
}

cPostIt* FindNoteByKey(char cKey)
{
    for (cWorkPlace* pPlace : cWorkPlace::AllOfType(WORKPLACE_PostIt)) {
        auto* pNote = static_cast<cPostIt*>(pPlace);
        if (pNote->nHotKey == U32(cKey))
            return pNote;
    }
    return nullptr;
}

// A key that some note already has is refused with a sound, even if it is the shown note's own.
// This keeps keys unique, so that a key press finds one note. With no note in the panel nothing
// happens.
void AssignHotKey(char cKey)
{
    if (FindNoteByKey(cKey)) {
        PostSound(SOUND_Refusal, SOUND_CAT_Interface);
    } else if (auto* pNote = dynamic_cast<cPostIt*>(ObjectInPanel())) {
        QueueWorldChange(pNote, [=] {
            pNote->nHotKey = cKey;
            pNote->nCountdown = 0;
            pNote->bRedraw = true;
        });
    }
}

// Called once each idle period. A click is used up by the exchange, wakes the colony and restarts
// the wait. The test for a positive count keeps it from running below 0, and rest is entered only
// from IDLE_None, so a state set elsewhere, as by the console, is not overwritten.
void WatchForIdleness()
{
    if (std::exchange(bMouseClicked, false)) {
        nIdleState = IDLE_None;
        nIdleCountdown = IDLE_PERIODS_UNTIL_REST;
    } else if (nIdleCountdown > 0 && --nIdleCountdown == 0 && nIdleState == IDLE_None) {
        nIdleState = IDLE_Resting;
    }
}

} // namespace

// Null before the view is made and again once the player has agreed to quit, so callers must test
// it.
cView* MainView()
{
    return pViewWindow ? pViewWindow->pView.get() : nullptr;
}

// Null leaves the panel as it is, so a caller may pass on the result of a search that found
// nothing.
void ShowInPanel(cInfo* pInfo)
{
    if (pInfo && pMainWindow && pMainWindow->pInfoPanel)
        pMainWindow->pInfoPanel->SelectObject(pInfo);
}

cInfo* ObjectInPanel()
{
    return pMainWindow && pMainWindow->pInfoPanel ? pMainWindow->pInfoPanel->pObject : nullptr;
}

// Among workplaces, digs and lifts have no page; objects of other classes have one. The object
// must not be null.
bool HasPanelPage(const cInfo* pInfo)
{
    return pInfo->nClass != INFO_WorkPlace ||
           (pInfo->nSubKind != WORKPLACE_SUBKIND_Dig && pInfo->nSubKind != WORKPLACE_SUBKIND_Lift);
}

cMainWindow::cMainWindow(const RECT& rcWindow, U32 nStyle, const char* szTitle)
{
    // Both pointers are set before Create, because WM_CREATE arrives during that call and OnCreate
    // fills in the view. Clearing pViewWindow afterwards would lose it.
    pMainWindow = this;
    pViewWindow = nullptr;
    // Of the caller's style only the maximised bit is taken.
    Create(WS_POPUP | WS_CLIPCHILDREN | WS_OVERLAPPEDWINDOW | (nStyle & WS_MAXIMIZE), rcWindow, nullptr, 0,
           szTitle);
    SetForegroundWindow(hWnd);
    ShowWindow(hWnd, SW_SHOW);
    UpdateWindow(hWnd);
}

void cMainWindow::OnCreate()
{
    hMainWnd = hWnd;
    hPanelTexture = LoadGfxBitmap(PICTURE_PanelTexture);
    CreateChildren();
    SetTimer(hWnd, TIMER_Idle, IDLE_PERIOD);
    SetTimer(hWnd, TIMER_PlayTime, MINUTE);
    ActivateSound(true);
    BuildPlaylist();
}

// The player's close only asks the game loop to end, which closes the window again when it has.
void cMainWindow::OnClose()
{
    DebugTrace("cMainWindow::OnClose\r\n");
    // The second pass: the game loop has ended and the window may go.
    if (bCloseGame) {
        ShowWindow(hWnd, SW_HIDE);
        DestroyWindow(hWnd);
        return;
    }
    // Silent while the question is open. A No turns the sound on again, a Yes leaves it off.
    ActivateSound(false);
    if (MessageBoxA(hWnd, "Spiel beenden?", "DELVMOOR", MB_ICONQUESTION | MB_YESNO) == IDYES) {
        CloseHaltingWindows();
        // From here on MainView returns null and build commands are refused, while the game loop
        // is still finishing.
        pViewWindow = nullptr;
        bCloseGame = true;
    } else {
        ActivateSound(true);
    }
}

void cMainWindow::OnDestroy()
{
    ClosePlaylist();
    PostMessageA(hWnd, WM_QUIT);
    // Cleared before the panel is disposed of, so that ShowInPanel and ObjectInPanel no longer
    // reach for it.
    pMainWindow = nullptr;
    pInfoPanel->Dispose();
    Dispose();
}

void cMainWindow::OnActivate(WPARAM wParam)
{
    // Windows can report a window as active while it is minimised, so both halves of wParam are
    // needed.
    const bool bMinimised = HIWORD(wParam) != 0;
    ActivateSound(LOWORD(wParam) != WA_INACTIVE && !bMinimised);
}

void cMainWindow::OnMusicEnded(WPARAM nCode)
{
    // Setting a timer that already runs starts it afresh, so each song that ends puts the restart
    // off by another ten minutes.
    SetTimer(hWnd, TIMER_Music, MUSIC_PATIENCE);
    OnMusicNotify(nCode);
}

void cMainWindow::OnChar(char cKey, int nRepeats)
{
    if (bJrMode) {
        // In a temple the keys become commands: Enter, space and minus act, and '7' sends
        // CMD_DIGIT_0 + 7.
        if (cKey == '\r' || cKey == ' ' || cKey == '-')
            SendMessageA(hWnd, WM_COMMAND, CMD_JR_ACTION);
        else if (IsDigit(cKey))
            SendMessageA(hWnd, WM_COMMAND, CMD_DIGIT_0 + (cKey - '0'));
    } else if (cKey == '\t') {
        if (nRepeats == 1)
            ToggleMapWindow();
    } else if (std::exchange(bHotKeyAssign, false)) {
        if (CanBeHotKey(cKey))
            AssignHotKey(cKey);
    } else if (CanBeHotKey(cKey)) {
        CentreMainViewOnObject(FindNoteByKey(cKey));
    }
}

void cMainWindow::OnTimer(int nTimer)
{
    switch (nTimer) {
    case TIMER_Idle:
        ShowWaitingReply();
        WatchForIdleness();
        break;
    case TIMER_PlayTime: ++nPlayMinutes; break;
    case TIMER_Music: RestartMusic(); break;
    case TIMER_Stones:
        // Otherwise the timer is left running and asks again the next time.
        if (bInGameLoop && !bJrMode) {
            KillTimer(hWnd, TIMER_Stones);
            ShowStones();
        }
        break;
    }
}

// With music off the timer is stopped, and the next song to end sets it again.
void cMainWindow::RestartMusic()
{
    if (bMusicOn)
        BuildPlaylist();
    else
        KillTimer(hWnd, TIMER_Music);
}

void cMainWindow::OnEraseBackground(HDC hdc) const
{
    const cPaletteSelection palette(hdc, hGamePalette, false);
    TileBitmap(hdc, ClientRect(), hPanelTexture);
    DrawBitmap(hdc, 0, 0, LoadGfxBitmap(PICTURE_CarvedWall));
}

// Realising a palette announces a change of palette in its turn.
void cMainWindow::OnPaletteChanged()
{
    // The nested call finds the flag set and leaves; only the outer one clears it. Without this
    // the two would call each other without end.
    if (std::exchange(bRealizingPalette, true))
        return;
    OnQueryNewPalette();
    bRealizingPalette = false;
}

int cMainWindow::OnQueryNewPalette()
{
    const cWindowDC dc(hWnd);
    SelectPalette(dc, hGamePalette, false);
    const int nChanged = RealizePalette(dc);
    // A failed RealizePalette returns GDI_ERROR, which is -1 as an int, so it causes no redrawing.
    if (nChanged > 0)
        AllInvalidate(true);
    return nChanged;
}

// In the colony the result says whether an object was hit, even one without a page. In a temple a
// click on another dwarf asks to select him; a click on the selected one, or on anything else,
// goes on as a click on the cell.
bool cMainWindow::OnSelectObject(POINT ptCell, cInfo* pInfo)
{
    if (!bJrMode) {
        if (pInfo && HasPanelPage(pInfo))
            ShowInPanel(pInfo);
        return pInfo;
    }
    auto* pDwarf = dynamic_cast<cDwarf*>(pInfo);
    if (pDwarf && pDwarf != pJrSelectedDwarf)
        JrRequestSelect(pDwarf);
    else
        JrProcessClick(U16(ptCell.x), U8(ptCell.y));
    return true;
}

LRESULT cMainWindow::OnObjectMessage(U32 nMessage, WPARAM wParam, cInfo* pInfo)
{
    // The pointer travelled in a message, and its object may have gone since, so it is looked up
    // before it is used. Null passes, as it stands for a click on no object. MSG_TALK takes the
    // default branch below.
    if (pInfo && !IsLiveInfo(pInfo))
        return 0;
    switch (nMessage) {
    case MSG_SELECT_OBJECT: return OnSelectObject(PointFromParam(wParam), pInfo);
    case MSG_CONTEXT_MENU: return ShowContextMenu(pInfo);
    default: return OpenTalkWindow(int(wParam), pInfo);
    }
}

LRESULT cMainWindow::OnPrivateMessage(U32 nMessage, WPARAM wParam, LPARAM lParam)
{
    switch (nMessage) {
    case MSG_SELECT_OBJECT:
    case MSG_CONTEXT_MENU:
    case MSG_TALK: return OnObjectMessage(nMessage, wParam, FromParam<cInfo*>(lParam));
    case MSG_SHOW_BLAUPAUSE: return ShowBlauPause(int(wParam));
    case MSG_PICK_BLAUPAUSE: PickBlauPause(U32(wParam)); break;
    case MSG_OPEN_MAP:
        // The map window may also have been closed while the message waited.
        if (auto* pMap = FromParam<cMapWindow*>(lParam); IsLiveWindow(pMap))
            pMap->Open();
        break;
    case MSG_MOVE_MAIN: {
        const POINT ptPlace = PointFromParam(wParam);
        const POINT ptSize = PointFromParam(lParam);
        SetWindowPos(hWnd, RectAt(ptPlace.x, ptPlace.y, ptSize.x, ptSize.y), SWP_NOZORDER);
        break;
    }
    // An lParam other than 0 unlocks the command, 0 locks it.
    case MSG_ENABLE_COMMAND: (lParam ? UnlockCommand : LockCommand)(int(wParam)); break;
    case MSG_INFO_CREATED: OnObjectAnnounced(FromParam<cInfo*>(wParam)); break;
    case MSG_RESTORE_CAMERAS:
        RestoreCameraWindows();
        pInfoPanel->SelectTabByCommand(CMD_TAB_CAMERAS);
        AllShowViews(true);
        break;
    }
    return 0;
}

LRESULT cMainWindow::WndProc(HWND hWindow, U32 nMessage, WPARAM wParam, LPARAM lParam)
{
    // MM_MCINOTIFY lies below WM_USER and so still reaches the switch.
    if (nMessage >= WM_USER)
        return OnPrivateMessage(nMessage, wParam, lParam);
    switch (nMessage) {
    case WM_CREATE: OnCreate(); return 0;
    case WM_DESTROY: OnDestroy(); return 0;
    case WM_SIZE: return 0;
    case WM_ACTIVATE: OnActivate(wParam); return 0;
    case WM_CLOSE: OnClose(); return 0;
    // The 1 tells Windows that the background is painted, so it does not erase it again.
    case WM_ERASEBKGND: OnEraseBackground(FromParam<HDC>(wParam)); return 1;
    case WM_DISPLAYCHANGE: ReloadAllBitmaps(); return 0;
    case WM_CHAR: OnChar(char(wParam), LOWORD(lParam)); return 0;
    case WM_COMMAND: OnCommand(LOWORD(wParam), lParam, HIWORD(wParam)); return 0;
    case WM_TIMER: OnTimer(int(wParam)); return 0;
    case WM_LBUTTONDOWN: OnLButtonDown(PointFromParam(lParam)); return 0;
    case WM_QUERYNEWPALETTE: return OnQueryNewPalette();
    case WM_PALETTECHANGED: OnPaletteChanged(); return 0;
    case MM_MCINOTIFY: OnMusicEnded(wParam); return 0;
    default: return DefWindowProcA(hWindow, nMessage, wParam, lParam);
    }
}
