/*
 * Keeps a dwarf's coming actions in a fixed array that ends at its first all-zero entry. Push and
 * SetRoute fill it, and Advance uses the head up repeat by repeat before the others move down.
 * Equal steps in a row share one entry, so three steps to the right are one walk with 2 repeats.
 */
#include "colony/creatures/actions.h"

#include "world/grid.h"

#include <algorithm>

ActionEntry MoveEntry(int nDirection)
{
    return {StepX(nDirection) != 0 ? ACTION_Walk : ACTION_Climb, U8(nDirection)};
}

std::span<const ActionEntry> cActionFifo::Entries() const
{
    return {aEntries.begin(), std::ranges::find(aEntries, ActionEntry{})};
}

void cActionFifo::ReplaceAll(Action nAction, int nParameter)
{
    Head() = {nAction, U8(nParameter)};
    KeepHeadOnly();
}

void cActionFifo::Push(Action nAction, int nParameter)
{
    const std::size_t nCount = Entries().size();
    if (nCount + 1 < CAPACITY) {
        aEntries[nCount] = {nAction, U8(nParameter)};
        // Clear and KeepHeadOnly leave old entries behind the end, so a new end has to be written.
        aEntries[nCount + 1] = {};
    }
}

void cActionFifo::Advance()
{
    if (Head().Repeats() > 0) {
        Head().SetRepeats(Head().Repeats() - 1);
        return;
    }
    std::shift_left(aEntries.begin(), aEntries.end(), 1);
    aEntries.back() = {};
}

void cActionFifo::SetRoute(std::span<const U8> aSteps, bool bRunOn)
{
    aEntries = {};
    ActionEntry* pLast = nullptr;
    for (const U8 nStep : aSteps) {
        if (pLast && pLast->Direction() == nStep && pLast->Repeats() < MAX_REPEATS) {
            pLast->SetRepeats(pLast->Repeats() + 1);
        } else if (pLast == &aEntries.back()) {
            return;
        } else {
            pLast = pLast ? pLast + 1 : &Head();
            *pLast = MoveEntry(nStep);
        }
    }
    if (pLast && bRunOn)
        pLast->SetRepeats(MAX_REPEATS);
}
