#include "colony/creatures/climbers.h"

#include "colony/creatures/dwarf.h"

#include <algorithm>
#include <vector>

namespace {

// A prime, since players space their ladders evenly.
std::array<std::vector<Climber>, 251> aBuckets;
int nTurn = 0; // the list position of the dwarf that ticks

std::vector<Climber>& BucketOf(int x)
{
    return aBuckets[x % aBuckets.size()];
}

} // namespace

void IndexClimbers()
{
    for (std::vector<Climber>& aBucket : aBuckets)
        aBucket.clear();

    int nPosition = 0;
    for (const cDwarf* pDwarf : cDwarf::All()) {
        if (pDwarf->nAction == ACTION_Climb)
            BucketOf(pDwarf->x).push_back({nPosition, pDwarf});
        ++nPosition;
    }
    nTurn = 0;
}

void PassTurnToNextDwarf()
{
    ++nTurn;
}

void AddClimber(const cDwarf* pDwarf)
{
    std::vector<Climber>& aBucket = BucketOf(pDwarf->x);
    const auto pPlace = std::ranges::lower_bound(aBucket, nTurn, {}, &Climber::nListPosition);
    if (pPlace == aBucket.end() || pPlace->pDwarf != pDwarf)
        aBucket.insert(pPlace, {nTurn, pDwarf});
}

std::span<const Climber> ClimbersAround(int x)
{
    return BucketOf(x);
}
