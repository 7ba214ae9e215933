/*
 * Turns window commands into orders for colony objects, and answers small questions about such
 * objects. AcceptsOrder and PostOrder both translate through OrderFor, so the test and the order
 * itself use the same number. PostOrder does not ask the object first: a caller that must know
 * whether the order would be taken calls AcceptsOrder before it.
 */
#include "ui/main/object_orders.h"

#include "audio/sound.h"
#include "colony/creatures/dwarf.h"
#include "colony/places/workplace.h"
#include "core/random.h"
#include "ui/commands.h"
#include "ui/view/view_window.h"
#include "world/orders.h"

#include <optional>

namespace {

constexpr int SOUND_Call = 3263; // and a second take after it

std::optional<int> OrderFor(int nCommand)
{
    switch (nCommand) {
    case CMD_CALL_DWARFS: return WORKPLACE_CMD_Wake;
    case CMD_DELIVER: return DWARF_CMD_Deliver;
    case CMD_SEND_HOME: return DWARF_CMD_GoHome;
    case CMD_REVERSE: return WORKPLACE_CMD_Reverse;
    case CMD_CANCEL: return WORKPLACE_CMD_Cancel;
    case CMD_DESTROY: return WORKPLACE_CMD_Remove;
    default: return std::nullopt;
    }
}

} // namespace

bool AcceptsOrder(cInfo* pInfo, int nCommand)
{
    const auto nOrder = OrderFor(nCommand);
    // Dwarf orders are asked about with the same offset as workplace orders.
    return nOrder && pInfo->Command(WORKPLACE_CMD_Query + *nOrder);
}

bool PostOrder(cInfo* pInfo, int nCommand)
{
    const auto nOrder = OrderFor(nCommand);
    if (!nOrder)
        return false;
    if (nCommand == CMD_CALL_DWARFS)
        PostSound(RandomCoin() ? SOUND_Call : SOUND_Call + 1, SOUND_CAT_Interface);
    PostPlaceCommand(pInfo, *nOrder);
    return true;
}

cDwarf* WorkerOf(cInfo* pInfo)
{
    // A null object comes out of the cast as null, and so has no worker.
    auto* pPlace = dynamic_cast<cWorkPlace*>(pInfo);
    return pPlace ? pPlace->GetWorker() : nullptr;
}

void CentreMainViewOnObject(const cInfo* pInfo)
{
    if (pInfo && pViewWindow && pViewWindow->pView)
        pViewWindow->pView->CenterOnObject(pInfo);
}
