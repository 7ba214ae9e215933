/*
 * Runs the start menu's window, with WndProc handing each message to its method. Mouse messages
 * pass through ButtonAt to LightButton, and a button released where it was pressed sends
 * WM_COMMAND back to the window, which OnCommand turns into an intro, a page change, a game start
 * or the end. nPage decides which four commands the buttons stand for. The buttons appear when the
 * timer set in OnCreate fires; until then their rectangles are empty and no click hits them.
 */
#include "ui/menu/menu_window.h"

#include "audio/sound.h"
#include "core/modes.h"
#include "core/splash.h"
#include "core/trace.h"
#include "platform/threads.h"
#include "ui/framework/bitmaps.h"
#include "ui/hooks.h"

#include <utility>

namespace {

constexpr SIZE MENU_SIZE = {640, 480};

constexpr int TIMER_ShowButtons = 11;
constexpr int TIMER_BackToMainPage = 401;
constexpr int BUTTONS_DELAY = 500;    // ms
constexpr int MAIN_PAGE_DELAY = 2000; // ms; by then the game has hidden the menu

// Indexed by nCommand - MENU_Easy, so the order must follow the enum: MENU_Hard is 106, less 104
// gives entry 2.
constexpr S32 aDifficulties[] = {DIFFICULTY_Easiest, DIFFICULTY_Easy, DIFFICULTY_Hard, DIFFICULTY_Hardest};

// The window has a sizing frame only so that the game's window, which takes its place, is as large.
LRESULT WithoutSizing(LRESULT nHit)
{
    // The hit codes for the four sides and four corners are consecutive, so one range covers them.
    return nHit >= HTLEFT && nHit <= HTBOTTOMRIGHT ? HTNOWHERE : nHit;
}

} // namespace

bool cMenuWindow::LoadShared()
{
    OutputDebugStringA("Register: Menu\r\n");
    return true;
}

// rcDesktop is read before the body runs, because Create sends WM_CREATE, and OnCreate needs it in
// FitToDesktop.
cMenuWindow::cMenuWindow(const char* szTitle) : rcDesktop(GetWindowRect(GetDesktopWindow()))
{
    DebugTrace("Create Menu\r\n");
    Create(WS_POPUP | WS_CLIPCHILDREN | WS_MAXIMIZE | WS_SYSMENU, RectAt(0, 0, MENU_SIZE.cx, MENU_SIZE.cy),
           nullptr, 0, szTitle);
    ShowWindow(hWnd, SW_SHOW);
    UpdateWindow(hWnd);
    SetForegroundWindow(hWnd);
}

void cMenuWindow::OnCreate()
{
    HideSplash();
    ReduceSystemMenu();
    LoadPictures();
    FitToDesktop();
    SetTimer(hWnd, TIMER_ShowButtons, BUTTONS_DELAY);
}

// Keeps Move and Close. A deletion shifts the next item into the gap, so the walk resumes at 1
// instead of moving on. In the standard menu Restore goes first, then Size, Minimize and Maximize
// from place 1, until the separator's ID of 0 ends the loop.
void cMenuWindow::ReduceSystemMenu()
{
    int nPosition = 0;
    while (const int nItem = GetSystemMenuItemID(hWnd, nPosition)) {
        if (nItem == SC_MOVE || nItem == SC_CLOSE)
            ++nPosition;
        else if (DeleteSystemMenuItem(hWnd, nPosition))
            nPosition = 1;
        else
            break;
    }
}

void cMenuWindow::FitToDesktop()
{
    // A desktop 640 wide keeps the maximized popup without a caption.
    if (rcDesktop.Width() == MENU_SIZE.cx)
        return;
    const U32 nStyle = U32(GetWindowLongA(hWnd, GWL_STYLE));
    SetWindowLongA(hWnd, GWL_STYLE, (nStyle & ~WS_MAXIMIZE) | WS_CAPTION | WS_THICKFRAME);

    // On a 1024 x 768 desktop with 1-pixel borders and a 19-pixel caption this gives 642 x 501 at
    // 191, 124.
    const int nWidth = MENU_SIZE.cx + 2 * GetSystemMetrics(SM_CXBORDER);
    const int nHeight = MENU_SIZE.cy + 2 * GetSystemMetrics(SM_CYBORDER);
    const int nCaption = GetSystemMetrics(SM_CYCAPTION);
    const int x = rcDesktop.Width() / 2 - nWidth / 2;
    const int y = rcDesktop.Height() / 2 - nHeight / 2 - nCaption;
    SetWindowPos(hWnd, RectAt(x, y, nWidth, nHeight + nCaption), SWP_NOZORDER | SWP_NOCOPYBITS);
}

void cMenuWindow::OnTimer(int nTimer)
{
    // Windows timers repeat; killing it here makes each a single shot.
    KillTimer(hWnd, nTimer);
    if (nTimer == TIMER_ShowButtons) {
        bButtonsShown = true;
        FitToDesktop();
    } else {
        nPage = 0;
    }
    Invalidate(true);
}

bool cMenuWindow::OnCommand(int nCommand)
{
    switch (nCommand) {
    case MENU_Intro: StartIntro(); return true;
    case MENU_NewGame:
        nPage = BUTTONS_PER_PAGE;
        Invalidate(true);
        return true;
    case MENU_Load:
        // Set before LaunchGame, as nDifficulty is below, so that the choice is in place when
        // StartGame runs.
        bLoadRequested = true;
        LaunchGame();
        return true;
    case MENU_Quit: SendMessageA(hWnd, WM_CLOSE); return true;
    case MENU_Easy:
    case MENU_Medium:
    case MENU_Hard:
    case MENU_Extreme:
        nDifficulty = aDifficulties[nCommand - MENU_Easy];
        LaunchGame();
        return true;
    default: return false;
    }
}

void cMenuWindow::LaunchGame()
{
    bGameStarted = true;
    SetTimer(hWnd, TIMER_BackToMainPage, MAIN_PAGE_DELAY);
    ShowSplash();
    StartGame();
}

void cMenuWindow::StartIntro()
{
    if (Intro.IsPlaying())
        return;
    bIntroShown = true;
    ActivateSound(false);
    Invalidate(true);
    // Paints the intro's background at once, before the first clip is opened over it.
    UpdateWindow(hWnd);
    if (!Intro.Start(hWnd))
        EndIntro();
}

void cMenuWindow::EndIntro()
{
    bIntroShown = false;
    ActivateSound(true);
    Invalidate(true);
}

// Also leads from the difficulty page back to the main one, whether or not the intro is running.
void cMenuWindow::OnEscape()
{
    nPage = 0;
    Intro.Stop();
    EndIntro();
}

// The intro hides the buttons, and a second click may arrive before a starting game has hidden the menu.
int cMenuWindow::ButtonAt(POINT ptMouse) const
{
    if (bIntroShown || bGameStarted)
        return NO_BUTTON;
    for (int nButton = 0; nButton < BUTTONS_PER_PAGE; ++nButton) {
        if (PtInRect(arcButton[nButton], ptMouse))
            return nButton;
    }
    return NO_BUTTON;
}

// All other buttons go back to normal.
void cMenuWindow::LightButton(int nLit, ButtonState nState)
{
    // NO_BUTTON matches no index and so puts out all the lights. Just the buttons whose state
    // changes are repainted.
    for (int nButton = 0; nButton < BUTTONS_PER_PAGE; ++nButton) {
        const ButtonState nNew = nButton == nLit ? nState : BUTTON_Normal;
        if (std::exchange(anButtonState[nButton], nNew) != nNew)
            InvalidateRect(hWnd, &arcButton[nButton], false);
    }
}

void cMenuWindow::OnMouseMove(POINT ptMouse)
{
    const int nButton = ButtonAt(ptMouse);
    LightButton(nButton, nButton == nPressed ? BUTTON_Pressed : BUTTON_Hover);
}

void cMenuWindow::OnLButtonDown(POINT ptMouse)
{
    nPressed = ButtonAt(ptMouse);
    LightButton(nPressed, BUTTON_Pressed);
}

void cMenuWindow::OnLButtonUp(POINT ptMouse)
{
    const int nButton = ButtonAt(ptMouse);
    LightButton(nButton, BUTTON_Hover);
    // A press counts if it is released on the same button. The third one on the difficulty page
    // sends 100 + 4 + 2 = 106, MENU_Hard.
    if (std::exchange(nPressed, NO_BUTTON) == nButton && nButton != NO_BUTTON)
        SendMessageA(hWnd, WM_COMMAND, MAKELONG(MENU_Intro + nPage + nButton, 1));
}

LRESULT cMenuWindow::WndProc(HWND hWindow, U32 nMessage, WPARAM wParam, LPARAM lParam)
{
    switch (nMessage) {
    case WM_CREATE: OnCreate(); return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    case WM_SIZE:
    case WM_ACTIVATE: return 0;
    case WM_PAINT: OnPaint(); return 0;
    case WM_ERASEBKGND: OnEraseBackground(FromParam<HDC>(wParam)); return 1;
    case WM_DISPLAYCHANGE: ReloadAllBitmaps(); return 0;
    case WM_NCHITTEST: return WithoutSizing(DefWindowProcA(hWindow, nMessage, wParam, lParam));
    case WM_TIMER: OnTimer(int(wParam)); return 0;
    case WM_MOUSEMOVE: OnMouseMove(PointFromParam(lParam)); return 0;
    case WM_LBUTTONDOWN: OnLButtonDown(PointFromParam(lParam)); return 0;
    case WM_LBUTTONUP: OnLButtonUp(PointFromParam(lParam)); return 0;
    case WM_QUERYNEWPALETTE: return RealizeMenuPalette(false);
    case WM_PALETTECHANGED:
        // Reacting to its own realization would set off an endless exchange of these messages.
        if (IsWindowVisible(hWnd) && FromParam<HWND>(wParam) != hWnd)
            RealizeMenuPalette(true);
        return 0;
    case MM_MCINOTIFY:
        if (Intro.IsPlaying() && !Intro.PlayNext(hWnd))
            EndIntro();
        return 0;
    case WM_CHAR:
        // WM_CHAR carries a character code, but that of Escape, 27, equals VK_ESCAPE.
        if (wParam == VK_ESCAPE)
            OnEscape();
        break;
    case WM_COMMAND:
        if (OnCommand(LOWORD(wParam)))
            return 0;
        break;
    }
    return DefWindowProcA(hWindow, nMessage, wParam, lParam);
}
