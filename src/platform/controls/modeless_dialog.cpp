// Dialogs from a template, which a thread of the layer serves.

#include "platform/controls/control.h"
#include "platform/dialogs.h"
#include "platform/resources.h"
#include "platform/system/scheduler.h"

namespace {

// Offers a message to the dialog procedure first and falls back on the default handling if that
// returns false.
class cModelessDialog : public cControl {
public:
    explicit cModelessDialog(DLGPROC pfnOwnProcedure) : pfnProcedure(pfnOwnProcedure) {}

    LRESULT OnMessage(UINT nMessage, WPARAM wParam, LPARAM lParam) override
    {
        if (nMessage != WM_NCCREATE && pfnProcedure(hWnd, nMessage, wParam, lParam))
            return true;
        return DefWindowProcA(hWnd, nMessage, wParam, lParam);
    }

private:
    DLGPROC pfnProcedure;
};

// The first call starts the thread; later ones, from whatever thread, get the same id. As the
// dialogs share it, a procedure that blocks holds up the others.
U32 DialogThreadId()
{
    static const U32 nThreadId = LaunchServiceThread("Dialog thread", [] {
        for (MSG message; GetMessageA(&message);)
            DispatchMessageA(&message);
    });
    return nThreadId;
}

} // namespace

HWND CreateDialogA(U16 nTemplate, DLGPROC pfnProcedure)
{
    const std::optional<DialogTemplate> dialog = DecodeDialog(FindResourceA(RT_DIALOG, nTemplate));
    if (!dialog)
        return nullptr;

    Window window = WindowFor(std::make_shared<cModelessDialog>(pfnProcedure));
    // Without WS_VISIBLE, so that the dialog stays hidden while it is being filled.
    window.nStyle = WS_POPUP;
    window.sText = dialog->sTitle;
    // The window belongs to the service thread, not to the caller, so its procedure runs there and
    // must not count on the creator's thread.
    window.nThreadId = DialogThreadId();
    window.rc = RectAt(0, 0, dialog->cx, dialog->cy);
    window.pParent = &Desktop();
    window.nLevel = LEVEL_Modeless;
    const HWND hDialog = AddWindow(std::move(window));

    for (const DialogItem& item : dialog->aItems)
        CreateWindowExA(item.sClass.c_str(), item.sTitle.c_str(), item.nStyle | WS_CHILD | WS_VISIBLE,
                        RectAt(item.x, item.y, item.cx, item.cy), hDialog, item.nId);
    // After the controls exist, so that the procedure can find and set them, and before the window
    // is shown, so that nobody sees it change.
    SendMessageA(hDialog, WM_INITDIALOG);
    ShowWindow(hDialog, SW_SHOWNA);
    UpdateWindow(hDialog);
    return hDialog;
}

void EndDialog(HWND hDialog)
{
    DestroyWindow(hDialog);
}
