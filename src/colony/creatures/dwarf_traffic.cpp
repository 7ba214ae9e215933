// Who goes first on a ladder. The rules for climbing up mirror those for climbing down, so rows and
// pixels are counted from the dwarf in the direction it wants to go.
#include "colony/creatures/climbers.h"
#include "colony/creatures/dwarf.h"
#include "core/random.h"

#include <algorithm>

namespace {

constexpr int GAP_Least = 40;   // pixels to the one ahead
constexpr int GAP_Follows = 88; // nearer than this, a dwarf keeps the other's pace

} // namespace

bool cDwarf::GivesWayOnLadder()
{
    if (ActionFifo.Head().nAction != ACTION_Climb)
        return false;
    const int nTicks = CheckLadderTraffic();
    if (nTicks == 0)
        return false;

    // In the middle of a shaft the action just finished runs again; a dig cannot.
    const U8 nWays = PassHere() & SIDE_All;
    if (nWays == (PASS_Up | PASS_Down) && nAction != ACTION_Dig)
        return true;

    if ((nWays & PASS_Floor) && nTicks >= 15 + Random(20)) {
        StepAside(nTicks);
    } else {
        nAction = ACTION_Wait;
        nDirection = DIR_None;
        nTimer = S16(nTicks);
    }
    return true;
}

// The ticks to wait before the climb at the head of the queue; 0 when the way is clear.
U8 cDwarf::CheckLadderTraffic()
{
    const int nHeading = ActionFifo.Head().Direction();
    const bool bFresh = nAction != ACTION_Climb || nDirection != nHeading;
    const bool bCanGiveWay = bFresh || (PassHere() & PASS_Floor);

    for (const Climber& climber : ClimbersAround(x)) {
        const cDwarf& other = *climber.pDwarf;
        if (&other == this || other.x != x || other.nAction != ACTION_Climb)
            continue;

        std::optional<int> nTicks;
        if (other.nDirection == nHeading)
            nTicks = KeepDistanceTo(other, bFresh);
        else if (bCanGiveWay)
            nTicks = TimeToLetPass(other);
        if (nTicks)
            return U8(*nTicks);
    }
    return 0;
}

// The other climbs the same way.
std::optional<int> cDwarf::KeepDistanceTo(const cDwarf& other, bool bFresh)
{
    const int nForwards = StepY(other.nDirection);
    const int nRowsAhead = (other.y - y) * nForwards;
    if (nRowsAhead < -1 || nRowsAhead > 2)
        return std::nullopt;

    const int nGap = (other.GetPos().y - CellCentre(x, y).y) * nForwards;
    if (bFresh && nGap >= -TILE_SIZE && nGap < GAP_Least)
        return (GAP_Least - nGap) / other.ClimbStep() + 1;
    if (nGap > 0 && nGap < GAP_Follows && nSpeed > other.nSpeed)
        nSpeed = other.nSpeed;
    return std::nullopt;
}

// The other climbs the opposite way.
std::optional<int> cDwarf::TimeToLetPass(const cDwarf& other) const
{
    const ActionEntry otherNext = other.ActionFifo.Head();
    const int nForwards = StepY(ActionFifo.Head().Direction());
    const int nOwnEnd = ActionFifo.Head().Repeats() + 1;
    const int nOtherRow = (other.y - y) * nForwards;
    const int nOtherCells = 1 + (otherNext.nAction == ACTION_Climb ? otherNext.Repeats() + 1 : 0);
    const int nOtherEnd = nOtherRow - nOtherCells;

    // The two tests are not quite the same both ways.
    const bool bDown = nForwards > 0;
    const bool bPathsOverlap = nOtherRow >= (bDown ? 0 : -1) && nOtherEnd <= nOwnEnd;
    const int nOwnCells = bDown ? nOwnEnd : nOwnEnd - nOtherRow;
    const bool bThereAtOnce = 2 * nOwnCells >= nOtherRow - nOwnEnd - 2 && 2 * nOtherCells >= nOtherEnd - 1;
    if (!bPathsOverlap || !bThereAtOnce)
        return std::nullopt;

    const int nClearRow = std::max(nOtherEnd, -1);
    return (TILE_SIZE * (nOtherRow - nClearRow) - TILE_SIZE / 2 * (nClearRow - 1)) / other.ClimbStep() + 3;
}

// Out of the other's way and back, in about that many ticks.
void cDwarf::StepAside(int nTicks)
{
    const U8 nWays = PassHere();
    const bool bRight = !(nWays & PASS_Left) || ((nWays & PASS_Right) && RandomCoin());
    nAction = ACTION_Walk;
    nTimer = 0;
    nFacing = nDirection = bRight ? DIR_Right : DIR_Left;
    nSpeed = nSpeed > 6 ? 4 : nSpeed > 4 ? 3 : 2;

    const int nFarthest = 35 + Random(10);
    nOffsetX = S8((nTicks - 5) * nSpeed / 2);
    if (nOffsetX > nFarthest || nOffsetX < 1)
        nOffsetX = S8(nFarthest);
}
