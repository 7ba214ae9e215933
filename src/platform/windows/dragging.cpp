// Moving and sizing a child window with the mouse.

#include "platform/windows/desktop.h"
#include "platform/windows/input.h"
#include "platform/windows/queue.h"

namespace {

constexpr S32 NO_LIMIT = 0x7FFF;

struct Grip {
    HitTest nWhere;
    bool bLeft, bTop, bRight, bBottom; // the edges that follow the mouse
};

constexpr Grip aGrips[] = {
    {HTCAPTION, true, true, true, true},       {HTLEFT, true, false, false, false},
    {HTRIGHT, false, false, true, false},      {HTTOP, false, true, false, false},
    {HTTOPLEFT, true, true, false, false},     {HTTOPRIGHT, false, true, true, false},
    {HTBOTTOM, false, false, false, true},     {HTBOTTOMLEFT, true, false, false, true},
    {HTBOTTOMRIGHT, false, false, true, true},
};

// One axis. The limits hold only where one edge moves alone.
void DragEdges(S32& nLow, S32& nHigh, bool bLow, bool bHigh, S32 nBy, S32 nSmallest, S32 nLargest)
{
    // If the limits contradict each other, the smallest size wins.
    const auto Limited = [=](S32 nSize) { return std::max(std::min(nSize, nLargest), nSmallest); };
    if (bLow && bHigh) {
        nLow += nBy;
        nHigh += nBy;
    } else if (bLow) {
        // The far edge stays put. Dragging the low edge of 100..200 by 10 leaves a size of 90 and
        // puts it at 110; with a smallest size of 150 it goes to 50.
        nLow = nHigh - Limited(nHigh - nLow - nBy);
    } else if (bHigh) {
        nHigh = nLow + Limited(nHigh - nLow + nBy);
    }
}

RECT Dragged(RECT rc, const Grip& grip, POINT ptBy, const MINMAXINFO& limits)
{
    DragEdges(rc.left, rc.right, grip.bLeft, grip.bRight, ptBy.x, limits.ptMinTrackSize.x,
              limits.ptMaxTrackSize.x);
    DragEdges(rc.top, rc.bottom, grip.bTop, grip.bBottom, ptBy.y, limits.ptMinTrackSize.y,
              limits.ptMaxTrackSize.y);
    return rc;
}

// The grip stays inside the parent, so that a window cannot be dropped out of reach.
POINT PointerInside(HWND hParent)
{
    const RECT rc = GetWindowRect(hParent);
    const POINT pt = GetCursorPos();
    return {std::max(std::min(pt.x, rc.right - 1), rc.left), std::max(std::min(pt.y, rc.bottom - 1), rc.top)};
}

} // namespace

void DragWindow(HWND hWnd, HitTest nGrip)
{
    const Grip* pGrip = std::ranges::find(aGrips, nGrip, &Grip::nWhere);
    const Window* pWindow = FindWindow(hWnd);
    const auto IsOver = [=] { return !IsWindowVisible(hWnd) || !(HeldButtons() & MK_LBUTTON); };
    // The order matters: pWindow is read only after IsOver has found the window visible.
    if (pGrip == std::end(aGrips) || IsOver() || pWindow->IsTopLevel())
        return;

    // Copied now, because the messages sent below may destroy the window and leave pWindow
    // dangling.
    const RECT rcStart = pWindow->rc;
    const POINT ptStart = GetCursorPos();
    MINMAXINFO limits = {{NO_LIMIT, NO_LIMIT}, {1, 1}, {NO_LIMIT, NO_LIMIT}};
    // The window may change the limits through the pointer; otherwise it can shrink to one pixel.
    SendMessageA(hWnd, WM_GETMINMAXINFO, 0, ToParam(&limits));
    SendMessageA(hWnd, WM_ENTERSIZEMOVE);
    SetCapture(hWnd);

    for (MSG message; GetWindowMessageUntil(&message, IsOver);) {
        // Each place is worked out from the start and the whole distance, not from the last step.
        // A pointer that overshoots a limit therefore picks the edge up again at the same spot on
        // its way back. Other mouse messages are swallowed, and the rest are dispatched so that
        // the program keeps running during the drag.
        if (message.message == WM_MOUSEMOVE && !IsOver())
            SetWindowPos(hWnd, Dragged(rcStart, *pGrip, PointerInside(GetParent(hWnd)) - ptStart, limits), 0);
        else if (message.message < WM_MOUSEFIRST || message.message > WM_MOUSELAST)
            DispatchMessageA(&message);
    }

    // A handler may have given the capture to another window, which then keeps it.
    if (GetCapture() == hWnd)
        ReleaseCapture();
    SendMessageA(hWnd, WM_EXITSIZEMOVE);
}
