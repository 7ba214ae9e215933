/*
 * Recounts the colony's dwarfs, moods, materials and building sites into global totals. TakeCensus
 * holds the game state lock throughout, as the totals are zeroed first and are only right again at
 * the end. CountDwarfs gathers the moods in a tally, which ShareOutMoods turns into tenths of the
 * colony for each bucket.
 */
#include "colony/census.h"

#include "colony/creatures/dwarf.h"
#include "colony/places/house.h"
#include "colony/places/mine.h"
#include "core/locks.h"
#include "core/modes.h"

#include <algorithm>

S32 nDwarfCount = 0;
S32 nDwarfsOnDuty = 0;
S32 nDwarfsGoingHome = 0;
S32 nCensusWalkers = 0;
S32 nSitesUnderConstruction = 0;
MaterialTotals aCarriedTotals{};
MaterialTotals aStoredTotals{};
std::array<S32, MOOD_BUCKETS> aMoodBuckets{};
// Stays at -1 until a census has found a dwarf.
S32 nMoodBucketMean = -1;
S32 nMeanMood = MOOD_Neutral;

namespace {

constexpr int TENTHS = 10;

struct MoodTally {
    int nSum = 0;
    std::array<int, MOOD_BUCKETS> anTenths{}; // ten for each dwarf in the bucket
};

MoodTally CountDwarfs()
{
    nDwarfCount = nDwarfsOnDuty = nDwarfsGoingHome = nCensusWalkers = 0;
    aCarriedTotals.fill(0);

    MoodTally moods;
    for (const cDwarf* pDwarf : cDwarf::All()) {
        // In disaster mode all dwarfs count with mood 1, whatever their own; nMood itself is not
        // changed.
        const int nMood = bDisasterMode ? 1 : pDwarf->nMood;
        moods.nSum += nMood;
        moods.anTenths[MoodBucket(nMood)] += TENTHS;

        ++nDwarfCount;
        // A dwarf on the way home is not on duty, even if it has a commander.
        if (pDwarf->nCommand == COMMAND_GoHome)
            ++nDwarfsGoingHome;
        else if (pDwarf->pCommander)
            ++nDwarfsOnDuty;
        if (pDwarf->nAction == ACTION_Walk && pDwarf->nOffsetX != 0)
            ++nCensusWalkers;
        for (int nMaterial = 0; nMaterial < MATERIAL_NumOfSorts; ++nMaterial)
            aCarriedTotals[nMaterial] += pDwarf->matLoad[nMaterial];
    }
    return moods;
}

// A machine's inputs are as good as used, so they are not stock.
void CountStock(const cHousePlace& house)
{
    for (const cStoreSlot& slot : house.Store.Slots()) {
        const bool bStock =
            house.nSubKind == WORKPLACE_SUBKIND_Store ||
            (house.nSubKind == WORKPLACE_SUBKIND_Machine && slot.Has(SLOT_Product | SLOT_Clearing));
        if (bStock && !slot.IsFree())
            aStoredTotals[slot.nMaterial] += slot.nAmount;
    }
}

void CountPlaces()
{
    nSitesUnderConstruction = 0;
    aStoredTotals.fill(0);
    for (cWorkPlace* pPlace : cWorkPlace::All()) {
        // Only houses and mines count as sites here, and each has its own test for being finished.
        if (const cHousePlace* pHouse = AsHouse(pPlace)) {
            CountStock(*pHouse);
            nSitesUnderConstruction += !pHouse->IsComplete();
        } else if (pPlace->nType == WORKPLACE_Mining) {
            nSitesUnderConstruction += !static_cast<cMiningPlace*>(pPlace)->bBuilt;
        }
    }
}

// Rounds every bucket down to whole tenths of the colony, then hands out the tenths that this has lost.
void ShareOutMoods(const MoodTally& moods)
{
    // With two dwarfs in one bucket and one in another, the tenths are 20 and 10. Divided by 3
    // they give 6 and 3, remainders 2 and 1, so one tenth is missing.
    std::array<int, MOOD_BUCKETS> anRemainders{};
    int nWeighted = 0;
    int nShared = 0;
    for (int nBucket = 0; nBucket < MOOD_BUCKETS; ++nBucket) {
        nWeighted += nBucket * moods.anTenths[nBucket];
        aMoodBuckets[nBucket] = moods.anTenths[nBucket] / nDwarfCount;
        anRemainders[nBucket] = moods.anTenths[nBucket] % nDwarfCount;
        nShared += aMoodBuckets[nBucket];
    }

    // A pass gives out at most one tenth, to the lowest bucket whose remainder has reached ten,
    // then raises all remainders by one, so the loop must end. In the example the 2 gets to ten
    // first, and the shares become 7 and 3.
    while (nShared < TENTHS) {
        const auto ripe =
            std::ranges::find_if(anRemainders, [](int nRemainder) { return nRemainder >= TENTHS; });
        if (ripe != anRemainders.end()) {
            *ripe -= TENTHS;
            ++aMoodBuckets[ripe - anRemainders.begin()];
            ++nShared;
        }
        for (int& nRemainder : anRemainders)
            ++nRemainder;
    }

    // Adding half a dwarf count rounds to the nearest bucket: for buckets 2, 3 and 3, (15 + 80) /
    // 10 / 3 = 3. The mean mood below is cut off instead.
    nMoodBucketMean = (TENTHS / 2 * nDwarfCount + nWeighted) / TENTHS / nDwarfCount;
    nMeanMood = moods.nSum / nDwarfCount;
}

} // namespace

void TakeCensus()
{
    const cLockGuard lock(GameStateLock);
    const MoodTally moods = CountDwarfs();
    CountPlaces();
    // Guards the divisions by nDwarfCount. In an empty colony the mood figures keep their last
    // values, while the counts drop to zero.
    if (nDwarfCount > 0)
        ShareOutMoods(moods);
}
