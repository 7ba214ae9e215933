/*
 * Moves goods in and out of slots and tells which materials a store accepts or offers. Put and
 * Take do the moving, and PutAll, Exchange and the display layout are built on them. The flags of
 * a slot steer both: inputs hand nothing out unless the caller allows it, and a slot that is being
 * cleared receives nothing, is emptied first and then changes to its next material. Only the slots
 * below nSlots take part, so the count must be set before anything is stored.
 */
#include "world/store.h"

#include "core/random.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr U8 LIMIT_Off = 0x80;

bool OffersGoods(const cStoreSlot& slot, U32 nMask)
{
    return (nMask & MaterialBit(slot.nMaterial)) && !slot.Has(SLOT_Input) && slot.nAmount != 0;
}

bool HasRoom(const cStoreSlot& slot, int nCapacity)
{
    return slot.nAmount < nCapacity && !slot.Has(SLOT_Clearing);
}

bool MayTakeFrom(const cStoreSlot& slot, int nMaterial, bool bAllowInput)
{
    return slot.nMaterial == nMaterial && (bAllowInput || !slot.Has(SLOT_Input));
}

// Decides what an empty slot becomes. A cleared one with nLimit 8 turns into an assigned slot for
// logs, and with 255 into a free slot; in both cases nLimit goes back to being a limit, switched
// off. Otherwise the slot is freed unless it is assigned or fixed.
void OnEmptied(cStoreSlot& slot)
{
    if (slot.Has(SLOT_Clearing)) {
        slot.nMaterial = IsMaterial(slot.nLimit) ? slot.nLimit : U8(MATERIAL_None);
        slot.nLimit = SLOT_NO_LIMIT;
        slot.nFlags = slot.IsFree() ? 0 : SLOT_Assigned;
    } else if (!slot.Has(SLOT_Assigned | SLOT_Fixed)) {
        slot.nMaterial = MATERIAL_None;
    }
}

// The panel has pages for 1, 2, 4, 6 and 8 slots.
int CountSlotsToShow(const std::array<cStoreSlot, STORE_MAX_SLOTS>& aSlots)
{
    for (const int nCount : {1, 2, 4, 6}) {
        // Looks at the first slot beyond each page, which works because Put fills free slots from
        // the lowest up. Three filled slots leave slot 4 free and give a page of 4.
        if (aSlots[nCount].IsFree())
            return nCount;
    }
    return STORE_MAX_SLOTS;
}

// What a site store lacks gets a token amount, so that it gets a slot; the wanted come first.
constexpr int TOKEN_Lacking = 1;
constexpr int TOKEN_Wanted = 2;

cMaterial WithTokensForLacking(cMaterial shown, const HeapMasks& masks)
{
    for (int i = 0; i < MATERIAL_NumOfSorts; ++i) {
        // A plain load comes with a mask that accepts everything, so it gets no tokens.
        if (shown[i] == 0 && !(masks.nAccepted & MaterialBit(i)))
            shown[i] = (masks.nWanted & MaterialBit(i)) ? TOKEN_Wanted : TOKEN_Lacking;
    }
    return shown;
}

// What the heap does not accept shows as an input, and a token as an empty one.
void MarkLackingAsInputs(std::span<cStoreSlot> aSlots, const HeapMasks& masks)
{
    for (cStoreSlot& slot : aSlots) {
        slot.nFlags = SLOT_Fixed | SLOT_Assigned;
        // A free slot stands for bit 31, which a site store withholds: there it shows as an empty input.
        const U32 nBit = 1u << (slot.nMaterial & 31);
        if (masks.nAccepted & nBit)
            continue;
        slot.nFlags |= SLOT_Input | ((masks.nWanted & nBit) ? SLOT_Preferred : 0);
        if (slot.nAmount <= TOKEN_Wanted)
            slot.nAmount = 0;
    }
}

} // namespace

void cMaterialStore::Layout(std::span<const int> aMaterials)
{
    nSlots = U8(aMaterials.size());
    nAcceptMask = 0;
    for (int i = 0; i < nSlots; ++i) {
        // Four entries go to slots 0, 2, 1 and 3, so the first half of the list lands in the even
        // slots and the second half in the odd ones.
        cStoreSlot& slot = Slot[i < nSlots / 2 ? 2 * i : 2 * i - nSlots + 1];
        // The sign carries the kind, so material 0 can only be an input.
        const bool bInput = aMaterials[i] >= 0;
        slot.nFlags = SLOT_Fixed | SLOT_Assigned | (bInput ? SLOT_Input : SLOT_Product);
        slot.nMaterial = U8(std::abs(aMaterials[i]));
        if (bInput)
            nAcceptMask |= MaterialBit(slot.nMaterial);
    }
}

bool cMaterialStore::LayoutFromWishes(const cMaterial& wishes, std::optional<HeapMasks> heap)
{
    const HeapMasks masks = heap.value_or(HeapMasks{0, MATERIAL_MASK_All});
    // All eight slots are open while goods are placed; the count is cut to a page only afterwards.
    nSlots = STORE_MAX_SLOTS;
    nAcceptMask = MATERIAL_MASK_All;
    Slot = {};

    // One unit above the capacity is what makes a heap's bar look over-full.
    const int nExcess = heap ? 1 : 0;
    // Raised only while the goods are placed. With a capacity of 100, a heap's 500 is capped to
    // 101 in one slot, while a plain load of 250 fills three slots with 100, 100 and 50.
    nCapacity += nExcess;
    const bool bAllShown = PutLargestFirst(WithTokensForLacking(wishes, masks), heap.has_value());
    nCapacity -= nExcess;

    nSlots = U8(CountSlotsToShow(Slot));
    MarkLackingAsInputs(Slots(), masks);
    return bAllShown;
}

bool cMaterialStore::PutLargestFirst(cMaterial wishes, bool bCapAmounts)
{
    while (!wishes.IsEmpty()) {
        const Material nMaterial = wishes.GetLargest();
        const int nAmount = bCapAmounts ? std::min<int>(wishes[nMaterial], +nCapacity) : wishes[nMaterial];
        // A shortfall means that the slots have run out, and smaller amounts are then not tried.
        if (Put(nMaterial, nAmount) < nAmount)
            return false;
        wishes[nMaterial] = 0;
    }
    return true;
}

U32 cMaterialStore::GetFreeMask() const
{
    U32 nMask = 0;
    for (const cStoreSlot& slot : Slots()) {
        // A free slot can take any accepted material, so the other slots no longer matter.
        if (slot.IsFree())
            return nAcceptMask;
        if (HasRoom(slot, nCapacity))
            nMask |= MaterialBit(slot.nMaterial);
    }
    return nMask & nAcceptMask;
}

U32 cMaterialStore::GetWantedMask()
{
    U32 nUrgent = 0;
    for (const cStoreSlot& slot : Slots()) {
        if (slot.Has(SLOT_Urgent) && HasRoom(slot, nCapacity))
            nUrgent |= MaterialBit(slot.nMaterial) & nAcceptMask;
    }
    // Remembered for callers, which is why this method is not const. While an urgent slot has
    // room, the ordinary wishes are held back.
    bUrgent = nUrgent != 0;
    return bUrgent ? nUrgent : GetFreeMask();
}

bool cMaterialStore::TakesGoods(const cStoreSlot& slot, int nMaterial) const
{
    if (slot.nMaterial != nMaterial || !HasRoom(slot, nCapacity))
        return false;
    // With a change pending, nLimit holds a material and must not be read as a percentage.
    // Otherwise a capacity of 200 and a limit of 25 admit goods while there are fewer than 50. The
    // limit only opens or shuts the slot: a delivery of 20 at 49 is stored whole and makes 69.
    return (slot.nLimit & LIMIT_Off) || slot.Has(SLOT_ChangePending) ||
           slot.nAmount < nCapacity * slot.nLimit / 100;
}

bool cMaterialStore::Wants(int nMaterial) const
{
    return std::ranges::any_of(
        Slots(), [&](const cStoreSlot& slot) { return slot.IsFree() || TakesGoods(slot, nMaterial); });
}

bool cMaterialStore::HasAmount(int nMaterial, int nAmount) const
{
    return std::ranges::any_of(Slots(), [&](const cStoreSlot& slot) {
        return slot.nMaterial == nMaterial && slot.nAmount >= nAmount;
    });
}

bool cMaterialStore::HasStockOf(U32 nMask, bool bOutputOnly) const
{
    return std::ranges::any_of(Slots(), [&](const cStoreSlot& slot) {
        return OffersGoods(slot, nMask) && (!bOutputOnly || slot.Has(SLOT_Clearing | SLOT_Product));
    });
}

Material cMaterialStore::PickMaterial(U32 nMask) const
{
    Material nChoice = MATERIAL_None;
    for (const cStoreSlot& slot : Slots()) {
        if (!OffersGoods(slot, nMask))
            continue;
        // Goods of a slot being cleared go before all others, so that it can change over.
        if (slot.Has(SLOT_Clearing))
            return Material(slot.nMaterial);
        // Each later offer replaces the choice on a coin toss, which favours the last slots: of
        // three offers, an even coin picks the last half of the time and the others a quarter
        // each.
        if (nChoice == MATERIAL_None || RandomCoin())
            nChoice = Material(slot.nMaterial);
    }
    return nChoice;
}

int cMaterialStore::Fill(cStoreSlot& slot, int nAmount) const
{
    // Limited by the capacity alone; callers have already made sure that the slot may receive.
    const int nStored = std::min(nCapacity - slot.nAmount, nAmount);
    slot.nAmount += nStored;
    return nStored;
}

int cMaterialStore::Put(int nMaterial, int nAmount)
{
    if (!IsMaterial(nMaterial))
        return 0;

    int nStored = 0;
    // Slots that already hold the material are topped up before a free one is opened, so a
    // material does not spread over more slots than it needs.
    for (cStoreSlot& slot : Slots()) {
        if (nStored >= nAmount || !TakesGoods(slot, nMaterial))
            continue;
        nStored += Fill(slot, nAmount - nStored);
        // Once full, an urgent slot becomes ordinary stock, which Take may hand out.
        if (slot.nAmount == nCapacity && slot.Has(SLOT_Urgent))
            slot.nFlags &= ~(SLOT_Urgent | SLOT_Input);
    }
    for (cStoreSlot& slot : Slots()) {
        if (nStored >= nAmount || !slot.IsFree())
            continue;
        slot.nMaterial = U8(nMaterial);
        nStored += Fill(slot, nAmount - nStored);
    }
    return nStored;
}

int cMaterialStore::Take(int nMaterial, int nAmount, bool bAllowInput, bool bAllOrNothing)
{
    // The whole store is copied, since taking can also change the material, limit and flags of a
    // slot that runs empty.
    const cMaterialStore before = *this;
    const int nTaken = TakeInOrder(nMaterial, nAmount, bAllowInput);
    if (nTaken >= nAmount || !bAllOrNothing)
        return nTaken;

    // What was taken goes back by the rules of Put, to whichever slot takes it. Where Put cannot store all
    // of it, the store is left as it was, so that nothing is lost.
    if (nTaken > 0 && Put(nMaterial, nTaken) < nTaken)
        *this = before;
    return 0;
}

int cMaterialStore::TakeInOrder(int nMaterial, int nAmount, bool bAllowInput)
{
    int nTaken = 0;
    // The first round takes from slots being cleared only, the second from every slot that
    // qualifies.
    for (const bool bClearingOnly : {true, false}) {
        for (cStoreSlot& slot : Slots()) {
            if (nTaken >= nAmount)
                return nTaken;
            if (!MayTakeFrom(slot, nMaterial, bAllowInput) || (bClearingOnly && !slot.Has(SLOT_Clearing)))
                continue;
            const int nPart = std::min<int>(slot.nAmount, nAmount - nTaken);
            slot.nAmount -= nPart;
            nTaken += nPart;
            // This also holds for a slot that was empty beforehand, so asking a cleared slot for
            // its old material is enough to switch it over.
            if (slot.nAmount == 0)
                OnEmptied(slot);
        }
    }
    return nTaken;
}

bool cMaterialStore::PutAll(cMaterial& load)
{
    for (int i = 0; i < MATERIAL_NumOfSorts; ++i) {
        // The accept mask is tested here because Put does not look at it.
        if (nAcceptMask & MaterialBit(i))
            load[i] -= Put(i, load[i]);
    }
    return load.IsEmpty();
}

bool cMaterialStore::Exchange(cMaterial& load)
{
    if (!load.IsEmpty())
        return true;

    for (const cStoreSlot& slot : Slots()) {
        if (!slot.Has(SLOT_Clearing))
            continue;
        // Kept in a copy, because Take may empty the slot and give it its next material. It can be
        // MATERIAL_None, and then nothing is added to the load.
        const int nMaterial = slot.nMaterial;
        const int nTaken = Take(nMaterial, MAX_LOAD, false, false);
        if (IsMaterial(nMaterial))
            load.Add(nMaterial, nTaken);
        // The goods are first offered to the other slots of this store; only what finds no room
        // there stays in the load to be carried away.
        return !PutAll(load);
    }
    return false;
}

bool cMaterialStore::IsValid() const
{
    constexpr int MAX_CAPACITY = 0x7FFF; // amounts are signed
    const auto IsSound = [this](const cStoreSlot& slot) {
        // For these flags nLimit names the next material, so a percentage outside the materials is
        // refused, while MATERIAL_None means that the slot is to become free.
        if (slot.Has(SLOT_Clearing | SLOT_ChangePending) && !IsMaterial(slot.nLimit) &&
            slot.nLimit != MATERIAL_None)
            return false;
        if (slot.IsFree())
            return slot.nAmount == 0;
        return IsMaterial(slot.nMaterial) && slot.nAmount >= 0 && slot.nAmount <= nCapacity;
    };
    // The count is tested first, as Slots() would reach past the array if nSlots were above eight.
    return nSlots <= STORE_MAX_SLOTS && nCapacity <= MAX_CAPACITY && std::ranges::all_of(Slots(), IsSound);
}
