// The fetch trip: at a heap or in a house a dwarf picks up what its commander asked for.
#include "colony/creatures/dwarf.h"
#include "colony/places/heap.h"
#include "colony/places/house.h"
#include "core/random.h"

#include <algorithm>

namespace {

constexpr int PICK_UP_TICKS = 10;

// Sends the dwarf on to the place that it fetches for: to the door if that is a house, otherwise
// to the work cell.
void SendToCommander(cDwarf* pDwarf)
{
    cWorkPlace* pPlace = pDwarf->pCommander;
    if (const cHousePlace* pHouse = AsHouse(pPlace))
        pDwarf->SetCommand(pPlace, COMMAND_GoTo, pHouse->xDoor, pHouse->y2);
    else
        pDwarf->SetCommand(pPlace, COMMAND_GoTo, pPlace->xWork, pPlace->yWork);
}

} // namespace

void cHaufenPlace::ServeFetcher(cDwarf* pDwarf)
{
    // The heap on the cell goes before the house whose door is there. A busy door counts as
    // failure too, and the dwarf then gives up the job.
    if (TakeLoad(pDwarf) || EnterStore(pDwarf))
        return;
    pDwarf->GiveUpJob();
    pDwarf->PushAction(ACTION_Wait, PICK_UP_TICKS);
}

bool cHaufenPlace::TakeLoad(cDwarf* pDwarf)
{
    cHaufenPlace* pHeap = FindAt(pDwarf->x, pDwarf->y);
    if (!pHeap)
        return false;
    // Only what is both asked for and free may go, so a site store keeps the materials it
    // withholds.
    const Material nMaterial = pHeap->Contents.GetLargest(pDwarf->nFetchMask & pHeap->nFreeMask);
    if (nMaterial == MATERIAL_None)
        return false;

    const int nAmount = std::min<int>(pHeap->Contents[nMaterial], MAX_LOAD);
    pHeap->Contents[nMaterial] -= nAmount;
    pHeap->MarkDirty();
    pDwarf->matLoad.Add(nMaterial, nAmount);
    SendToCommander(pDwarf);
    pDwarf->PushAction(ACTION_Wait, PICK_UP_TICKS);
    return true;
}

bool cHaufenPlace::EnterStore(cDwarf* pDwarf)
{
    cHousePlace* pHouse = cHousePlace::FindByDoor(pDwarf->x, pDwarf->y);
    // The material is handed over later, in HandOut; here the dwarf is only let in.
    if (!pHouse || pHouse->IsBeingDemolished() ||
        pHouse->Store.PickMaterial(pDwarf->nFetchMask) == MATERIAL_None || pHouse->bDoorBusy)
        return false;
    pHouse->LetIn(pDwarf);
    return true;
}

void cHousePlace::HandOut(cDwarf* pFetcher)
{
    cWorkPlace* pPlace = pFetcher->pCommander;
    const Material nMaterial = Store.PickMaterial(pFetcher->nFetchMask);
    // The choice is made anew inside, since the stock or the commander may have gone since the
    // dwarf was let in.
    if (!pPlace || nMaterial == MATERIAL_None) {
        pFetcher->GiveUpJob();
        return;
    }
    pFetcher->matLoad.Add(nMaterial, Store.Take(nMaterial, MAX_LOAD, false, false));
    // Carriers for a growing place spread over its bottom row: with x1 = 10 and a width of 4 they
    // go to columns 10 to 13.
    if (pPlace->nType == WORKPLACE_Growing)
        pFetcher->SetCommand(pPlace, COMMAND_GoTo, pPlace->x1 + Random(pPlace->Width()), pPlace->y2);
    else
        SendToCommander(pFetcher);
}
