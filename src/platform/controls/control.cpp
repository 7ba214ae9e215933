/*
 * Connects control objects to the window system. WindowFor makes a window record that owns the
 * control and whose procedure is ControlProcedure, which passes each message on to the control's
 * OnMessage. CreateControl adds such a window as a visible child of its parent, and
 * MakeBuiltInControl picks the control for a class name.
 */
#include "platform/controls/control.h"

#include "platform/latin1.h"
#include "platform/resource_format.h"

namespace {

LRESULT ControlProcedure(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    const Window* pWindow = FindWindow(hWnd);
    if (!pWindow)
        return 0;
    const std::shared_ptr<cControl> pControl = pWindow->pControl; // the message may destroy the window
    // A control learns its handle here, so its hWnd is of use only from the first message on.
    pControl->hWnd = hWnd;
    return pControl->OnMessage(nMessage, wParam, lParam);
}

} // namespace

void cControl::NotifyParent(U16 nCode) const
{
    // The low word holds the control's id and the high word the notification code, as WM_COMMAND
    // has it.
    SendMessageA(GetParent(hWnd), WM_COMMAND, MAKELONG(GetDlgCtrlID(hWnd), nCode), ToParam(hWnd));
}

Window WindowFor(std::shared_ptr<cControl> pControl)
{
    return {.windowClass = {.lpfnWndProc = ControlProcedure, .hCursor = LoadCursorA(IDC_ARROW)},
            .pControl = std::move(pControl)};
}

HWND CreateControl(std::shared_ptr<cControl> pControl, const RECT& rc, HWND hParent)
{
    Window window = WindowFor(std::move(pControl));
    window.pParent = FindWindow(hParent);
    // A parent that is being destroyed gets no new children.
    if (!window.pParent || window.pParent->bDying)
        return nullptr;
    window.nStyle = WS_CHILD | WS_VISIBLE;
    window.nThreadId = window.pParent->nThreadId;
    window.rc = rc;
    return AddWindow(std::move(window));
}

std::shared_ptr<cControl> MakeBuiltInControl(std::string_view sClass)
{
    if (EqualsNoCase(sClass, "EDIT"))
        return MakeEdit();
    if (EqualsNoCase(sClass, "BUTTON"))
        return MakeButton();
    if (EqualsNoCase(sClass, ANIMATE_CLASS))
        return MakeAnimationControl();
    // Null tells the caller that the class is not built in.
    return nullptr;
}
