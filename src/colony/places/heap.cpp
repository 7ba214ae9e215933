/*
 * Keeps the materials lying on a cell and decides what becomes of them. Two masks steer it:
 * nWantedMask has carriers sent for materials, and nFreeMask tells what others may take; a heap
 * that withholds anything is a site store. On each countdown a heap first follows its wishes, then
 * spoils if it is a plain one with contents, and disappears once it is empty and no carrier is
 * due. Loads dropped by dwarfs join the heap of the cell through DropLoad, which makes one if
 * needed.
 */
#include "colony/places/heap.h"

#include "colony/creatures/dwarf.h"
#include "colony/places/routine.h"
#include "core/fatal.h"
#include "core/modes.h"
#include "core/random.h"
#include "storage/blocks.h"
#include "world/grid.h"

#include <algorithm>

namespace {

// DropLoad destroys these instead of laying them down.
constexpr Material aNeverOnTheGround[] = {
    MATERIAL_Dynamite, MATERIAL_WateringCans, MATERIAL_Pickaxes, MATERIAL_Medicine,
    MATERIAL_Pizza,    MATERIAL_IceCream,     MATERIAL_Water,
};

// A heap's period, by the number of carriers that it lacks.
constexpr std::array<U8, 5> aPeriods = {111, 111, 85, 66, 49};

constexpr int UNLOAD_TICKS = 10;
constexpr int MOST_AFTER_SPOILING = 100;

int DrawPerishable()
{
    // Takes every sort from MATERIAL_Grain to the end as perishable, so the order of the materials
    // matters here.
    return MATERIAL_Grain + Random(MATERIAL_NumOfSorts - MATERIAL_Grain);
}

// Food first. Where the food drawn is not there, anything but stones may go instead.
int DrawSpoiling(const cMaterial& contents)
{
    const int nFood = DrawPerishable();
    if (contents[nFood] != 0)
        return nFood;
    // The result may be a sort that the heap does not have; Spoil then does nothing for that draw.
    const int nOther = Random(MATERIAL_Grain);
    return nOther == MATERIAL_Stones ? DrawPerishable() : nOther;
}

} // namespace

cHaufenPlace::cHaufenPlace(int x, int y, const cMaterial& materials)
    : cWorkPlace(WORKPLACE_Haufen, WORKPLACE_SUBKIND_Heap, x, y), Contents(materials)
{
    nWorkersWanted = 1;
}

cHaufenPlace::cHaufenPlace(FromBlock) : cWorkPlace(FromBlock{}, WORKPLACE_Haufen)
{
    cHaufenPlace::Serialize(false);
    ioExpect(Width() == 1 && Height() == 1 && Contains(xWork, yWork) && !Contents.HasNegative());
}

BlockType cHaufenPlace::Serialize(bool bSave)
{
    if (bSave)
        cWorkPlace::Serialize(true);
    ioField(bSave, 64, Contents);
    ioField(bSave, 65, nWantedMask);
    ioField(bSave, 66, nFreeMask);
    return BLOCK_HaufenPlace;
}

cMaterialStore cHaufenPlace::AsStore() const
{
    constexpr U16 SHOWN_CAPACITY = 50;
    cMaterialStore store;
    store.nCapacity = SHOWN_CAPACITY;
    store.LayoutFromWishes(Contents, HeapMasks{nWantedMask, nFreeMask});
    return store;
}

cHaufenPlace* cHaufenPlace::FindAt(int x, int y)
{
    for (cWorkPlace* pPlace : AllOfType(WORKPLACE_Haufen)) {
        if (pPlace->x1 == x && pPlace->y1 == y)
            return static_cast<cHaufenPlace*>(pPlace);
    }
    return nullptr;
}

// Keeps a cell to one heap; new heaps for dropped loads and stores are made through here.
cHaufenPlace* cHaufenPlace::FindOrMake(int x, int y)
{
    cHaufenPlace* pHeap = FindAt(x, y);
    if (!pHeap)
        return new cHaufenPlace(x, y, {});
    pHeap->MarkDirty(); // every caller changes how it looks
    return pHeap;
}

bool cHaufenPlace::IsFloorCell(int x, int y)
{
    // The comparison is exact: a floor cell with any further pass bit does not qualify.
    return MapPass(x, y) == PASS_Floor;
}

void cHaufenPlace::DropLoad(int x, int y, cMaterial& load)
{
    for (const Material nMaterial : aNeverOnTheGround)
        load[nMaterial] = 0;
    // Tested after the losses above, so a load of nothing but such goods starts no heap.
    if (!load.IsEmpty())
        FindOrMake(x, y)->Contents.Add(load);
    load.Clear();
}

void cHaufenPlace::MakeStore(int x, int y, U32 nWanted, U32 nBlocked)
{
    cHaufenPlace* pHeap = FindOrMake(x, y);
    pHeap->nWantedMask = nWanted;
    // With nothing wanted or blocked this gives HEAP_AllFree, which turns the store back into a
    // plain heap.
    pHeap->nFreeMask = ~(nWanted | nBlocked);
}

bool cHaufenPlace::SetupSiteStore(int x, int y, const cMaterial& needs, U32 nCostMask)
{
    cHaufenPlace* pHeap = FindOrMake(x, y);
    pHeap->nWantedMask = 0;
    // The store bit is withheld even when the costs are empty, so the heap counts as a site store
    // in any case.
    pHeap->nFreeMask = ~(nCostMask | HEAP_StoreBit);
    for (int nMaterial = 0; nMaterial < MATERIAL_NumOfSorts; ++nMaterial) {
        if (needs[nMaterial] > 0)
            pHeap->nFreeMask &= ~MaterialBit(nMaterial);
        // Compared before anything is consumed. With 5 boards needed and 3 there, boards become
        // wanted, the call returns false and the 3 stay.
        if (needs[nMaterial] > pHeap->Contents[nMaterial])
            pHeap->nWantedMask |= MaterialBit(nMaterial);
    }
    return pHeap->Contents.SubtractIfAvailable(needs);
}

int cHaufenPlace::Command(int nCode)
{
    // A query passes OrderOf below but not this exact comparison, so it gets its answer without
    // waking anything.
    if (nCode == WORKPLACE_CMD_Wake) {
        if (nWantedMask != 0 || IsSiteStore())
            nCountdown = 0;
        else
            Haul();
    }
    return OrderOf(nCode) == WORKPLACE_CMD_Wake;
}

// Has the heap's largest material carried to a place that takes it.
void cHaufenPlace::Haul()
{
    const Material nMaterial = Contents.GetLargest();
    cWorkPlace* pTaker = nMaterial == MATERIAL_None ? nullptr : FindMaterialTarget(nMaterial, x1, y1);
    if (!pTaker)
        return;
    // The carrier is called by the taker and counted there, not on this heap, since that is where
    // the load will arrive.
    if (cDwarf* pCarrier = pTaker->CallWorker(CALL_AnyProfession, x1, y1, COMMAND_Fetch)) {
        ++pTaker->nWorkersCalled;
        pCarrier->nFetchMask = MaterialBit(nMaterial);
    }
}

void cHaufenPlace::EveryTickProcess()
{
    if (!CountDown())
        return;
    const U8 nLacking = nWorkersWanted - nWorkersCalled; // too many carriers count as many lacking
    // One wanted and two called gives -1, which is 255 as a U8 and is cut to index 4: the shortest
    // period, 49.
    nCountdown = aPeriods[std::min<std::size_t>(nLacking, aPeriods.size() - 1)];

    // A heap with wishes neither spoils nor vanishes, even when it is empty or its carriers are
    // all on their way.
    if (const U32 nWish = GetWish()) {
        if (nWorkersCalled < nWorkersWanted && CallWorkerWithMaterial(nWish, CALL_AnyProfession, x1, y1))
            ++nWorkersCalled;
    } else if (!Contents.IsEmpty()) {
        if (!IsSiteStore())
            Spoil();
    } else if (nWorkersCalled == 0) {
        Vanish();
    }
}

// A site store that misses nothing for the present step stocks up on what has run out.
U32 cHaufenPlace::GetWish() const
{
    if (nWantedMask != 0 || !IsSiteStore())
        return nWantedMask;
    U32 nRunOut = 0;
    for (int nMaterial = 0; nMaterial < MATERIAL_NumOfSorts; ++nMaterial) {
        if (Contents[nMaterial] == 0)
            nRunOut |= MaterialBit(nMaterial);
    }
    // Only withheld materials are restocked; a plain heap withholds none and never gets this far.
    return nRunOut & ~nFreeMask;
}

void cHaufenPlace::Spoil()
{
    // A difficulty of 100 gives three draws, one below 30 gives none. The same sort may be drawn
    // more than once.
    for (int nDraws = nDifficulty / 30; nDraws > 0; --nDraws) {
        S16& nAmount = Contents[DrawSpoiling(Contents)];
        if (nAmount > 0) {
            // A third is lost, rounded in favour of the loss, and the rest is capped: 10 becomes
            // 6, 1 becomes 0, and 200 becomes 133 and then 100.
            nAmount = S16(std::min(nAmount * 2 / 3, MOST_AFTER_SPOILING));
            MarkDirty();
        }
    }
}

// No frame is drawn between this and the deletion, so the picture and its marking frame are erased here.
void cHaufenPlace::Vanish()
{
    MarkCellsDirty(x1 - 1, y1, x2, y2 + 1);
    DeleteSelf();
}

void cHaufenPlace::WorkerEvent(cDwarf* pDwarf, WorkerReport nCode)
{
    if (nCode == WORKER_GaveUp)
        ForgetCalledWorker();
    if (nCode != WORKER_Arrived)
        return;
    // DropLoad goes by the cell and not by this object, so a dwarf elsewhere would be unloading
    // for the wrong heap.
    if (!pDwarf->IsAt(x1, y1))
        QuitWithMessage("Unexpected Heap Acknowledgement. (not here)", {"HAUFEN", 206});
    DropLoad(x1, y1, pDwarf->matLoad);
    ForgetCalledWorker();
    Dismiss(pDwarf, UNLOAD_TICKS);
}
