// The menu that a right click opens on an object, and what its commands do.
#include "colony/creatures/dwarf.h"
#include "colony/places/workplace.h"
#include "ui/commands.h"
#include "ui/main/main_window.h"
#include "ui/main/object_orders.h"
#include "ui/main/palette.h"
#include "ui/view/camera.h"
#include "ui/view/view_window.h"

namespace {

cFingerItems BuildContextMenu(cInfo* pInfo)
{
    cFingerItems menu(CMD_GROUP_CONTEXT);
    const auto Offer = [&](int nCommand, bool bOffered) {
        if (bOffered)
            menu.AddSubItem(cFingerItems(nCommand));
    };

    Offer(CMD_CALL_DWARFS, AcceptsOrder(pInfo, CMD_CALL_DWARFS));
    Offer(CMD_SHOW_WORKER, WorkerOf(pInfo));
    Offer(CMD_SHOW_OBJECT, HasPanelPage(pInfo));
    Offer(CMD_OPEN_CAMERA, pInfo->nClass == INFO_Dwarf);
    Offer(CMD_PIN_NOTE, pInfo->nClass == INFO_WorkPlace);
    for (const int nCommand : {CMD_DELIVER, CMD_SEND_HOME, CMD_REVERSE, CMD_CANCEL, CMD_DESTROY})
        Offer(nCommand, AcceptsOrder(pInfo, nCommand));
    return menu;
}

} // namespace

bool cMainWindow::ShowContextMenu(cInfo* pInfo)
{
    if (!pInfo)
        return false;
    CloseContextMenu();
    pContextObject = pInfo;
    pContextObject->Freeze(true);

    // The pointer starts just inside the menu, which would otherwise begin to close.
    const POINT ptPlace = ScreenToClient(hWnd, GetCursorPos()) - POINT{1, 1};
    pContextMenu = new cFingerWindow(hWnd, ptPlace, {BuildContextMenu(pInfo)}, FINGER_POPUP | FINGER_SMALL);
    return true;
}

void cMainWindow::CloseContextMenu()
{
    if (pContextMenu)
        SendMessageA(pContextMenu->hWnd, WM_CLOSE);
}

// Opening the context menu closes the other pop-ups, whose end must not be taken for its own.
void cMainWindow::OnPaletteDestroyed(HWND hPalette)
{
    if (!pContextMenu || pContextMenu->hWnd != hPalette)
        return;
    pContextMenu = nullptr;
    if (pContextObject)
        pContextObject->Freeze(false);
}

bool cMainWindow::OnObjectCommand(int nCommand)
{
    if (nCommand == CMD_PIN_NOTE) {
        pPinTarget = pContextObject;
        if (pViewWindow)
            pViewWindow->BeginPlacement(CMD_BUILD_PINNED_NOTE);
        return true;
    }
    if (!pContextObject)
        return false;

    switch (nCommand) {
    case CMD_SHOW_WORKER: ShowInPanel(WorkerOf(pContextObject)); return true;
    case CMD_SHOW_OBJECT: ShowInPanel(pContextObject); return true;
    case CMD_OPEN_CAMERA: OpenCameraWindow(pContextObject); return true;
    case CMD_CENTRE_OBJECT: CentreMainViewOnObject(pContextObject); return true;
    default: return PostOrder(pContextObject, nCommand);
    }
}
