/*
 * Adds events to the counter whose code equals the sum of code and sub-code. An event without a
 * counter goes to that of EVENT_Mishap, unless its code is 0, in which case it is dropped. Saved
 * counts are tagged by code, so changing a code would lose touch with older saves.
 */
#include "colony/events.h"

#include "storage/blocks.h"

#include <algorithm>
#include <cstdlib>

std::array<EventCounter, 13> EventCounters = {{
    // picture, code
    {5171, 33},
    {5172, 18},
    {5120, 18},
    {5119, 16},
    {5118, 32},
    {5117, 31},
    {5104, 8},
    {5104, 5},
    {3012, 7},
    {3068, 4},
    {3058, 3},
    {3058, 2},
    {3058, 1},
}};

S32 nEventCountMax = 0;

void CountEvent(int nDelta, int nCode, int nSub)
{
    const auto pCounter = std::ranges::find(EventCounters, nCode + nSub, &EventCounter::nCode);
    if (pCounter == EventCounters.end()) {
        if (nCode != 0 && nCode != EVENT_Mishap)
            CountEvent(nDelta, EVENT_Mishap);
        return;
    }

    // A loaded count may be anything.
    constexpr S64 LIMIT = 0x7FFFFFFF;
    // The limits are symmetric because std::abs() cannot take the lowest S32.
    pCounter->nCount = S32(std::clamp(S64(pCounter->nCount) + nDelta, -LIMIT, LIMIT));
    nEventCountMax = std::max(nEventCountMax, std::abs(pCounter->nCount));
}

void ClearEventCounters()
{
    for (EventCounter& counter : EventCounters)
        counter.nCount = 0;
    nEventCountMax = 0;
}

BlockType SerializeEventCounters(bool bSave)
{
    constexpr U32 TAG_CodeZero = 62;

    ioField(bSave, 32, nEventCountMax);
    for (EventCounter& counter : EventCounters)
        ioSharedTagField(bSave, TAG_CodeZero + counter.nCode, counter.nCount);
    return BLOCK_MoodStats;
}
