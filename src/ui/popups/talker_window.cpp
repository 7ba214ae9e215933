/*
 * Draws a masked button whose picture depends on being pressed and on requests waiting.
 * UpdateTalker passes the queue's state to SetWaiting, which invalidates the window when the
 * picture has to change; painting then runs Blink, which also counts down to dropping the oldest
 * request. A click released on the shape posts MSG_TALK while requests wait.
 */
#include "ui/popups/talker_window.h"

#include "core/application.h"
#include "gfx/screen.h"
#include "platform/window.h"
#include "ui/commands.h"
#include "ui/framework/bitmaps.h"
#include "ui/panel/info_window.h"
#include "ui/popups/talk_queue.h"

namespace {

constexpr SIZE TALKER_SIZE = {53, 78};

constexpr int PICTURE_IdlePressed = 3049;
constexpr int PICTURE_Idle = 3050;
constexpr int PICTURE_WaitingPressed = 3051;
constexpr int PICTURE_Attention = 3052;
constexpr int PICTURE_HitMask = 5198; // its top left pixel has the colour of what lies outside the shape

} // namespace

bool cTalkerWindow::LoadShared()
{
    PreloadBitmaps(
        {PICTURE_IdlePressed, PICTURE_Idle, PICTURE_WaitingPressed, PICTURE_Attention, PICTURE_HitMask});
    return true;
}

cTalkerWindow::cTalkerWindow(HWND hParent, POINT ptPlace, int nId) : nCommandId(nId)
{
    pTalkerWindow = this;
    Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS,
           RectAt(ptPlace.x, ptPlace.y, TALKER_SIZE.cx, TALKER_SIZE.cy), hParent, nId);
}

LRESULT cTalkerWindow::WndProc(HWND hWindow, U32 nMessage, WPARAM wParam, LPARAM lParam)
{
    switch (nMessage) {
    case WM_ERASEBKGND: Draw(FromParam<HDC>(wParam)); return 1;
    case WM_PAINT: Draw(cPaintDC(hWnd)); return 0;
    case WM_LBUTTONDOWN: OnLButtonDown(PointFromParam(lParam)); return 0;
    case WM_MOUSEMOVE: SetPressed(bHeld && HitTest(PointFromParam(lParam))); return 0;
    case WM_LBUTTONUP: OnLButtonUp(); return 0;
    case WM_NCHITTEST: return HTCLIENT;
    case WM_DESTROY:
        pTalkerWindow = nullptr;
        Dispose();
        return 0;
    default: return DefWindowProcA(hWindow, nMessage, wParam, lParam);
    }
}

void cTalkerWindow::SetWaiting(bool bRequestsWait)
{
    bWaiting = bRequestsWait;
    // Blink leaves the parity of nBlinkCount opposite to the phase it drew, so equality here means
    // that the phase has turned since the last paint.
    if (bWaiting != bLit || (bWaiting && (nBlinkCount % 2 != 0) == bBlinkPhase))
        Invalidate();
    bLit = bWaiting;
}

bool cTalkerWindow::HitTest(POINT pt)
{
    // GetPixel outside the mask returns CLR_INVALID, which would differ from the corner and count
    // as a hit.
    if (!PtInRect(RectAt(0, 0, TALKER_SIZE.cx, TALKER_SIZE.cy), pt))
        return false;
    const HBITMAP hbmTalkerMask = LoadGfxBitmap(PICTURE_HitMask);
    const cMemoryDC mask(hbmTalkerMask);
    return !hbmTalkerMask || GetPixel(mask, pt.x, pt.y) != GetPixel(mask, 0, 0);
}

void cTalkerWindow::Show(bool bShow)
{
    // A talker hidden in mid-press must not keep the mouse capture.
    LetGo();
    ShowWindow(hWnd, bShow ? SW_SHOWNA : SW_HIDE);
}

void cTalkerWindow::SetPressed(bool bNowPressed)
{
    if (bPressed != bNowPressed)
        Invalidate();
    bPressed = bNowPressed;
}

void cTalkerWindow::LetGo()
{
    bHeld = false;
    SetPressed(false);
    if (GetCapture() == hWnd)
        ReleaseCapture();
}

void cTalkerWindow::OnLButtonDown(POINT pt)
{
    if (!HitTest(pt))
        return;
    bHeld = true;
    SetPressed(true);
    SetCapture(hWnd);
}

void cTalkerWindow::OnLButtonUp()
{
    // Before LetGo, which clears bPressed.
    if (bPressed && bWaiting)
        PostMessageA(hMainWnd, MSG_TALK);
    LetGo();
}

// The picture of this phase. The count's lowest bit remembers the last one, so it falls once a change.
int cTalkerWindow::Blink()
{
    if (nBlinkCount == 0)
        RestartBlinking();
    // With the count at 180 and the phase false, the two match and the count falls to 179;
    // repaints in the same phase then leave it, and the next phase takes it to 178. At 0 the
    // oldest request goes; if more wait, the next SetWaiting and Blink start again from 180.
    if ((nBlinkCount % 2 != 0) == bBlinkPhase && --nBlinkCount == 0) {
        DropTalkRequest();
        bWaiting = false;
    }
    return bBlinkPhase ? PICTURE_Idle : PICTURE_Attention;
}

void cTalkerWindow::Draw(HDC hdc)
{
    // Blink runs only when the button is not pressed, so holding it down pauses the countdown.
    const int nPicture = bWaiting ? (bPressed ? PICTURE_WaitingPressed : Blink())
                                  : (bPressed ? PICTURE_IdlePressed : PICTURE_Idle);
    const cPaletteSelection palette(hdc, hGamePalette);
    DrawBitmap(hdc, 0, 0, LoadGfxBitmap(nPicture));
}
