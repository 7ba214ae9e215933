// The event counters: what made the colony's mood rise and fall, and what else is worth a tally.
#pragma once

#include "storage/map_format.h"

#include <array>

// An event is counted under the sum of its code and its sub-code.
enum EventCode : U8 {
    EVENT_Birth = 0,
    EVENT_Mishap = 1, // falls and monsters, and every event without a counter of its own
    EVENT_Toil = 2,   // digging, mining, delivering
    EVENT_Work = 3,
    EVENT_Farming = 4,
    EVENT_Contentment = 5,
    EVENT_Homeless = 7,
    EVENT_Leisure = 8,
};
constexpr int EVENT_SUB_Pizza = 8;
constexpr int EVENT_SUB_IceCream = 10;

struct EventCounter {
    S32 nPicture;
    S32 nCode;
    S32 nCount = 0;
};

extern std::array<EventCounter, 13> EventCounters;
extern S32 nEventCountMax; // the largest size that any count has reached

void CountEvent(int nDelta, int nCode, int nSub = 0);
void ClearEventCounters();
BlockType SerializeEventCounters(bool bSave);
