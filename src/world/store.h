// cMaterialStore, a workplace's stock: up to eight slots, each of one material.
#pragma once

#include "world/material.h"

#include <initializer_list>
#include <optional>
#include <span>

constexpr U16 SLOT_Urgent = 0x0080;        // to be filled first; when full it stops being an input
constexpr U16 SLOT_Preferred = 0x0100;     // for display: a heap asks for this material
constexpr U16 SLOT_LockedInput = 0x0200;   // for display: shown as an input, and cannot be toggled
constexpr U16 SLOT_Product = 0x0400;       // holds what the workplace makes
constexpr U16 SLOT_ChangePending = 0x0800; // the player has chosen another material, kept in nLimit
constexpr U16 SLOT_Clearing = 0x1000;      // being carried out; then it takes the material in nLimit
constexpr U16 SLOT_Input = 0x2000;         // receives deliveries and hands nothing out
constexpr U16 SLOT_Assigned = 0x4000;      // keeps its material when it runs empty
constexpr U16 SLOT_Fixed = 0x8000;         // laid out by the workplace; keeps its material too

constexpr U8 SLOT_NO_LIMIT = 255; // as is every limit from 128 up
constexpr int STORE_MAX_SLOTS = 8;

struct cStoreSlot {
    U16 nFlags = 0;
    U8 nMaterial = MATERIAL_None;
    U8 nLimit = SLOT_NO_LIMIT; // per cent of the capacity, or the next material
    S16 nAmount = 0;

    bool IsFree() const { return nMaterial == MATERIAL_None; }
    bool Has(U16 nAnyOfFlags) const { return (nFlags & nAnyOfFlags) != 0; }
};

// What LayoutFromWishes must know of a heap whose contents it shows.
struct HeapMasks {
    U32 nWanted;
    U32 nAccepted; // its free mask
};

// Saved as it lies in memory. nAcceptMask is not aligned: bind no reference to it.
#pragma pack(push, 2)
class cMaterialStore {
public:
    U16 nCapacity = 0;   // of each slot
    U32 nAcceptMask = 0; // Put and Wants leave this test to their callers
    U8 nSlots = 0;
    U8 bUrgent = false; // the last answer of GetWantedMask held urgent materials only
    std::array<cStoreSlot, STORE_MAX_SLOTS> Slot;

    std::span<cStoreSlot> Slots() { return {Slot.data(), nSlots}; }
    std::span<const cStoreSlot> Slots() const { return {Slot.data(), nSlots}; }

    // Fixed slots: an entry m is an input, -m a product. The list's first half takes the even slots.
    void Layout(std::span<const int> aMaterials);
    void Layout(std::initializer_list<int> aMaterials) { Layout({aMaterials.begin(), aMaterials.size()}); }

    // Makes this a picture of a load or a heap, for display. Set nCapacity first. True if all found room.
    bool LayoutFromWishes(const cMaterial& wishes, std::optional<HeapMasks> heap = {});

    U32 GetFreeMask() const;
    U32 GetWantedMask();
    bool Wants(int nMaterial) const;
    bool HasAmount(int nMaterial, int nAmount) const; // in one slot
    bool HasStockOf(U32 nMask, bool bOutputOnly) const;
    Material PickMaterial(U32 nMask) const;

    // Both return the amount moved.
    int Put(int nMaterial, int nAmount);
    int Take(int nMaterial, int nAmount, bool bAllowInput, bool bAllOrNothing);

    // Stores what is accepted and fits; true if nothing is left of the load.
    bool PutAll(cMaterial& load);

    // Fills an empty load from a slot that is being cleared; true if the load holds something afterwards.
    bool Exchange(cMaterial& load);

    // For a loaded store: its counts, materials and amounts are in range.
    bool IsValid() const;

private:
    bool TakesGoods(const cStoreSlot& slot, int nMaterial) const;
    int Fill(cStoreSlot& slot, int nAmount) const;
    int TakeInOrder(int nMaterial, int nAmount, bool bAllowInput); // clearing slots first
    bool PutLargestFirst(cMaterial wishes, bool bCapAmounts);
};
#pragma pack(pop)
static_assert(sizeof(cMaterialStore) == 56);
