#include "colony/creatures/climbers.h"

#include "colony/creatures/dwarf.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// By column, and within one by list position. It holds a dwarf once at most, so it needs no more room
// than the colony has dwarfs, and it grows only when the colony has doubled.
std::vector<Climber> aClimbers;
int nTurn = 0; // the list position of the dwarf that ticks

auto SortKey(const Climber& climber)
{
    return std::pair(climber.x, climber.nListPosition);
}

} // namespace

void IndexClimbers()
{
    aClimbers.clear();
    if (const std::size_t nDwarfs = cRingList<cDwarf>::Count(cDwarf::pFirst); aClimbers.capacity() < nDwarfs)
        aClimbers.reserve(2 * nDwarfs);

    int nPosition = 0;
    for (const cDwarf* pDwarf : cDwarf::All()) {
        if (pDwarf->nAction == ACTION_Climb)
            aClimbers.push_back({pDwarf->x, nPosition, pDwarf});
        ++nPosition;
    }
    std::ranges::sort(aClimbers, {}, SortKey);
    nTurn = 0;
}

void PassTurnToNextDwarf()
{
    ++nTurn;
}

void AddClimber(const cDwarf* pDwarf)
{
    const Climber climber{pDwarf->x, nTurn, pDwarf};
    const auto pPlace = std::ranges::lower_bound(aClimbers, SortKey(climber), {}, SortKey);
    if (pPlace == aClimbers.end() || pPlace->pDwarf != pDwarf)
        aClimbers.insert(pPlace, climber);
}

std::span<const Climber> ClimbersAround(int x)
{
    const auto column = std::ranges::equal_range(aClimbers, U16(x), {}, &Climber::x);
    return {column.begin(), column.end()};
}
