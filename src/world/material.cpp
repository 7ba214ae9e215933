/*
 * Does arithmetic on an amount of each sort and answers questions by scanning the array; the
 * indexed Add does the writing for the other Add and for SubtractIfAvailable, so its clamp holds
 * for whole loads too.
 */
#include "world/material.h"

#include <algorithm>
#include <limits>

void cMaterial::Add(int nMaterial, int nAmount)
{
    using Limits = std::numeric_limits<S16>;
    // The sum is formed in int and then clamped, so 32760 plus 20 gives 32767 instead of wrapping
    // to a negative amount.
    aAmount[nMaterial] = S16(std::clamp<int>(aAmount[nMaterial] + nAmount, Limits::min(), Limits::max()));
}

void cMaterial::Add(const cMaterial& other)
{
    for (int i = 0; i < MATERIAL_NumOfSorts; ++i)
        Add(i, other[i]);
}

bool cMaterial::SubtractIfAvailable(const cMaterial& other)
{
    // All sorts are compared before any is changed, so a refusal leaves the amounts untouched.
    if (!std::ranges::equal(aAmount, other.aAmount, std::ranges::greater_equal()))
        return false;
    for (int i = 0; i < MATERIAL_NumOfSorts; ++i)
        Add(i, -other[i]);
    return true;
}

bool cMaterial::IsEmpty() const
{
    // Every search for a worker asks this of every dwarf; without an early exit it is vectorised.
    S16 nLargest = 0;
    for (const S16 nAmount : aAmount)
        nLargest = std::max(nLargest, nAmount);
    return nLargest == 0;
}

bool cMaterial::HasAnyOf(U32 nMask) const
{
    return GetLargest(nMask) != MATERIAL_None;
}

bool cMaterial::HasNegative() const
{
    return std::ranges::min(aAmount) < 0;
}

Material cMaterial::GetLargest(U32 nMask) const
{
    Material nLargest = MATERIAL_None;
    int nMost = 0;
    for (int i = 0; i < MATERIAL_NumOfSorts; ++i) {
        if (aAmount[i] > nMost && (nMask & MaterialBit(i))) {
            nLargest = Material(i);
            nMost = aAmount[i];
        }
    }
    return nLargest;
}
