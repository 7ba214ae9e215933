// The colony's figures, counted every few seconds so that no window has to walk the lists.
#pragma once

#include "platform/types.h"

#include <array>

constexpr int MOOD_BUCKETS = 8;
using MaterialTotals = std::array<S32, 32>;

extern S32 nDwarfCount;
extern S32 nDwarfsOnDuty;
extern S32 nDwarfsGoingHome;
extern S32 nCensusWalkers;
extern S32 nSitesUnderConstruction;
extern MaterialTotals aCarriedTotals;
extern MaterialTotals aStoredTotals;
extern std::array<S32, MOOD_BUCKETS> aMoodBuckets; // tenths of the colony; they add up to 10
extern S32 nMoodBucketMean;                        // -1 before the first census
extern S32 nMeanMood;
constexpr S32 MOOD_Neutral = 50; // nMeanMood before the first census

constexpr int MoodBucket(int nMood)
{
    return nMood * MOOD_BUCKETS / 101;
}

void TakeCensus();
