// The menu that a right click opens on an object, and what its commands do.
#include "audio/sound.h"
#include "colony/creatures/dwarf.h"
#include "colony/places/workplace.h"
#include "core/random.h"
#include "gfx/view.h"
#include "ui/commands.h"
#include "ui/main/main_window.h"
#include "ui/main/palette.h"
#include "ui/view/camera.h"
#include "ui/view/view_window.h"
#include "world/orders.h"

namespace {

constexpr int SOUND_Call = 3263; // and a second take after it

struct OrderCommand {
    Command nCommand;
    int nOrder;
};

// In the menu's order. What only shows something stands between the first and the others.
constexpr OrderCommand aOrderCommands[] = {
    {CMD_CALL_DWARFS, WORKPLACE_CMD_Wake}, {CMD_DELIVER, DWARF_CMD_Deliver},
    {CMD_SEND_HOME, DWARF_CMD_GoHome},     {CMD_REVERSE, WORKPLACE_CMD_Reverse},
    {CMD_CANCEL, WORKPLACE_CMD_Cancel},    {CMD_DESTROY, WORKPLACE_CMD_Remove},
};

cDwarf* WorkerOf(cInfo* pInfo)
{
    auto* pPlace = dynamic_cast<cWorkPlace*>(pInfo);
    return pPlace ? pPlace->GetWorker() : nullptr;
}

cFingerItems BuildContextMenu(cInfo* pInfo)
{
    cFingerItems menu(CMD_GROUP_CONTEXT);
    const auto Offer = [&](int nCommand, bool bOffered) {
        if (bOffered)
            menu.AddSubItem(cFingerItems(nCommand));
    };
    const auto OfferOrder = [&](const OrderCommand& order) {
        Offer(order.nCommand, pInfo->Command(WORKPLACE_CMD_Query + order.nOrder));
    };

    OfferOrder(aOrderCommands[0]);
    Offer(CMD_SHOW_WORKER, WorkerOf(pInfo));
    Offer(CMD_SHOW_OBJECT, HasPanelPage(pInfo));
    Offer(CMD_OPEN_CAMERA, pInfo->nClass == INFO_Dwarf);
    Offer(CMD_PIN_NOTE, pInfo->nClass == INFO_WorkPlace);
    for (const OrderCommand& order : std::span(aOrderCommands).subspan(1))
        OfferOrder(order);
    return menu;
}

bool PostOrder(cInfo* pInfo, int nCommand)
{
    const auto* pOrder = std::ranges::find(aOrderCommands, nCommand, &OrderCommand::nCommand);
    if (pOrder == std::end(aOrderCommands))
        return false;
    if (nCommand == CMD_CALL_DWARFS)
        PostSound(RandomCoin() ? SOUND_Call : SOUND_Call + 1, SOUND_CAT_Interface);
    PostPlaceCommand(pInfo, pOrder->nOrder);
    return true;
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
    case CMD_CENTRE_OBJECT:
        if (cView* pView = MainView())
            pView->CenterOnObject(pContextObject);
        return true;
    default: return PostOrder(pContextObject, nCommand);
    }
}
