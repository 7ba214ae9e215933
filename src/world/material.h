// The 26 materials, and cMaterial, an amount of each: a load, a heap's contents, a list of costs.
#pragma once

#include "platform/types.h"

#include <array>

enum Material : U8 {
    MATERIAL_IronOre,
    MATERIAL_Gold,
    MATERIAL_Coal,
    MATERIAL_Crystals,
    MATERIAL_Mystrium,
    MATERIAL_Stones,
    MATERIAL_WorkedStones,
    MATERIAL_Bamboo,
    MATERIAL_Logs,
    MATERIAL_Boards,
    MATERIAL_SteelGirders,
    MATERIAL_Gears,
    MATERIAL_EnergyCrystals,
    MATERIAL_Dynamite,
    MATERIAL_WateringCans,
    MATERIAL_Pickaxes,
    MATERIAL_Grain,
    MATERIAL_Berries,
    MATERIAL_Mushrooms,
    MATERIAL_Bread,
    MATERIAL_BerrySyrup,
    MATERIAL_MushroomRagout,
    MATERIAL_Medicine,
    MATERIAL_Pizza,
    MATERIAL_IceCream,
    MATERIAL_Water,
    MATERIAL_NumOfSorts,
    MATERIAL_None = 255,
};

constexpr U32 MATERIAL_MASK_All = 0xFFFFFFFF;

constexpr int MAX_LOAD = 20; // what a dwarf picks up at a time

constexpr bool IsMaterial(int nMaterial)
{
    return nMaterial >= 0 && nMaterial < MATERIAL_NumOfSorts;
}

// A material's bit in a mask. MATERIAL_None is in no mask.
constexpr U32 MaterialBit(int nMaterial)
{
    return IsMaterial(nMaterial) ? 1u << nMaterial : 0;
}

// In the string table. It is also the picture id of the material's small icon.
inline constexpr std::array<U16, MATERIAL_NumOfSorts> aMaterialNameId = {
    30067, 30068, 30069, 30070, 30072, 30073, 30062, 30061, 30065, 30064, 30063, 30075, 30074,
    30079, 30083, 30082, 30078, 30077, 30071, 30066, 30080, 30081, 30076, 30084, 30085, 3044,
};

// Saved as it lies in memory.
class cMaterial {
public:
    std::array<S16, MATERIAL_NumOfSorts> aAmount{};

    S16& operator[](int nMaterial) { return aAmount[nMaterial]; }
    S16 operator[](int nMaterial) const { return aAmount[nMaterial]; }
    bool operator==(const cMaterial&) const = default;

    void Clear() { aAmount = {}; }

    // Amounts stop at the largest that they can hold.
    void Add(int nMaterial, int nAmount);
    void Add(const cMaterial& other);
    bool SubtractIfAvailable(const cMaterial& other);

    bool IsEmpty() const; // no amount is positive
    bool HasAnyOf(U32 nMask) const;
    bool HasNegative() const;

    // Of equal amounts the lowest number; MATERIAL_None when none is positive.
    Material GetLargest(U32 nMask = MATERIAL_MASK_All) const;
};
static_assert(sizeof(cMaterial) == 52);
