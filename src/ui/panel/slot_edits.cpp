/*
 * Changes the mode or the material of one slot in a store. A slot with stock keeps its material
 * and only notes the wanted one, while an empty slot changes at once. Fixed slots are left alone.
 */
#include "ui/panel/slot_edits.h"

#include "ui/panel/panel_art.h"
#include "world/store.h"

namespace {

constexpr U16 SLOT_Modes = SLOT_Urgent | SLOT_Clearing | SLOT_Input;

void CallOffChange(cStoreSlot& slot)
{
    // nLimit holds the pending material while SLOT_ChangePending is set, so both must be reset
    // together.
    slot.nFlags &= ~(SLOT_Modes | SLOT_ChangePending);
    slot.nLimit = SLOT_NO_LIMIT;
}

U16 NextMode(const cStoreSlot& slot)
{
    const U16 nMode = slot.nFlags & SLOT_Modes;
    // With stock the modes go from none to clearing, to input and back to none; an empty slot
    // skips clearing. An urgent slot goes back to none.
    if (nMode == 0)
        return slot.nAmount > 0 ? SLOT_Clearing : SLOT_Input;
    return nMode == SLOT_Clearing && slot.nAmount > 0 ? SLOT_Input : 0;
}

bool IsOnOffer(const cMaterialStore& store, int nMaterial)
{
    return (store.nAcceptMask & MaterialBit(nMaterial)) && SmallIconOf(nMaterial) != 0;
}

// Round the materials; coming back to the slot's own calls the change off.
void StepPendingMaterial(const cMaterialStore& store, cStoreSlot& slot, int nStep)
{
    int nMaterial = slot.Has(SLOT_ChangePending) && IsMaterial(slot.nLimit) ? slot.nLimit : slot.nMaterial;
    // The added MATERIAL_NumOfSorts lets a step of -1 from 0 reach the last material. Stopping at
    // the slot's own one ends the round even when nothing else is on offer.
    do
        nMaterial = (nMaterial + nStep + MATERIAL_NumOfSorts) % MATERIAL_NumOfSorts;
    while (nMaterial != slot.nMaterial && !IsOnOffer(store, nMaterial));

    CallOffChange(slot);
    if (nMaterial != slot.nMaterial) {
        slot.nFlags |= SLOT_Clearing | SLOT_ChangePending;
        slot.nLimit = U8(nMaterial);
    }
}

// Through the materials, with the free slot at either end.
void StepEmptySlot(const cMaterialStore& store, cStoreSlot& slot, int nStep)
{
    // Running past either end leaves no valid material, which the assignment after the loop turns
    // into MATERIAL_None.
    int nMaterial = !slot.IsFree() ? slot.nMaterial + nStep : nStep > 0 ? 0 : MATERIAL_NumOfSorts - 1;
    while (IsMaterial(nMaterial) && !IsOnOffer(store, nMaterial))
        nMaterial += nStep;

    slot.nMaterial = IsMaterial(nMaterial) ? U8(nMaterial) : U8(MATERIAL_None);
    slot.nFlags = slot.IsFree() ? slot.nFlags & ~SLOT_Assigned : slot.nFlags | SLOT_Assigned;
    if (nStep > 0 && slot.nLimit == slot.nMaterial)
        slot.nFlags &= ~(SLOT_Modes | SLOT_ChangePending);
}

} // namespace

void ToggleSlotMode(cMaterialStore& store, int nSlot)
{
    cStoreSlot& slot = store.Slot[nSlot];
    if (slot.IsFree() || slot.Has(SLOT_Fixed))
        return;
    if (slot.Has(SLOT_ChangePending))
        CallOffChange(slot);
    else
        slot.nFlags = (slot.nFlags & ~SLOT_Modes) | NextMode(slot);

    // A slot left without a mode leaves the mask as it was. Clearing takes the material off offer
    // for the other slots too, as IsOnOffer reads this mask.
    if (slot.Has(SLOT_Input))
        store.nAcceptMask |= MaterialBit(slot.nMaterial);
    else if (slot.Has(SLOT_Clearing))
        store.nAcceptMask &= ~MaterialBit(slot.nMaterial);
}

void StepSlotMaterial(cMaterialStore& store, int nSlot, int nStep)
{
    cStoreSlot& slot = store.Slot[nSlot];
    if (slot.Has(SLOT_Fixed))
        return;
    if (slot.nAmount > 0)
        StepPendingMaterial(store, slot, nStep);
    else
        StepEmptySlot(store, slot, nStep);
}
