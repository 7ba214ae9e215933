/*
 * Creates a centred frame window and holds GameStateLock from its constructor until Release(),
 * which the child inside it must call exactly once.
 */
#include "ui/popups/halting_frame.h"

#include "core/application.h"
#include "core/locks.h"
#include "platform/window.h"
#include "ui/framework/frame_window.h"
#include "ui/popups/blueprint_window.h"
#include "ui/popups/talk_window.h"
#include "ui/view/view_window.h"

namespace {

RECT CentredOnMainView(SIZE size)
{
    const RECT rcView = pViewWindow->ClientRect();
    const RECT rc =
        RectAt(rcView.Width() / 2 - size.cx / 2, rcView.Height() / 2 - size.cy / 2, size.cx, size.cy);
    return MapWindowPoints(pViewWindow->hWnd, hMainWnd, rc);
}

} // namespace

cHaltingFrame::cHaltingFrame(SIZE innerSize) : rcInner(CentredOnMainView(innerSize))
{
    EnterCriticalSection(&GameStateLock);
    hFrame = (new cFrameWindow(hMainWnd, rcInner, -FRAME_PopUp))->hWnd;
    BringWindowToTop(hFrame);
}

void cHaltingFrame::Release() const
{
    // A critical section must be left by the thread that entered it; WM_DESTROY runs on the
    // child's own thread. The frame's close is posted, so the child finishes its destruction
    // first.
    LeaveCriticalSection(&GameStateLock);
    PostMessageA(hFrame, WM_CLOSE);
}

void CloseHaltingWindows()
{
    if (pTalkWindow)
        SendMessageA(pTalkWindow->hWnd, WM_CLOSE);
    if (pBlauPausenWindow)
        SendMessageA(pBlauPausenWindow->hWnd, WM_CLOSE);
}
