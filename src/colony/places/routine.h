// Steps that workplaces take alike: answering orders, and picking up again after a load.
#pragma once

#include "colony/places/workplace.h"

// The two halves of a code given to Command.
constexpr int OrderOf(int nCode)
{
    return nCode & ~WORKPLACE_CMD_Query;
}

constexpr bool IsQuery(int nCode)
{
    return nCode & WORKPLACE_CMD_Query;
}

// Answers an order that removes the place, and carries it out unless it is a query.
bool RemoveOnOrder(cWorkPlace& place, int nCode, bool bAllowed);

// Neither gone nor about to go.
bool IsRemovable(const cWorkPlace& place);

// One tick of a pending reversal. True when the tick of delay, which erases the waiting icon, is over.
bool IsReversalDue(cWorkPlace& place);

// Answers an order to turn a waiting place round. The order itself only makes the reversal pending; the
// place calls again once it is due, and that call turns it.
template <class CanTurn, class Turn>
bool ReverseOnOrder(cWorkPlace& place, bool bDo, CanTurn CanTurnNow, Turn TurnRound)
{
    if (place.nState != WORKPLACE_STATE_Waiting && place.nState != WORKPLACE_STATE_Reverse)
        return false;
    if (!CanTurnNow())
        return false;
    if (!bDo)
        return true;

    if (place.nState == WORKPLACE_STATE_Waiting) {
        place.nCountdown = 1;
        place.nState = WORKPLACE_STATE_Reverse;
    } else {
        TurnRound();
        place.nState = WORKPLACE_STATE_Waiting;
    }
    return true;
}

// Frees a dwarf, who then stands for so many ticks; for a while of its own choice with 0.
void Dismiss(cDwarf* pDwarf, int nWaitTicks);

// After a load. A place that counts on a worker who was not loaded goes back to waiting.
void ForgetLostWorkers(cWorkPlace& place);

// The same for a place that poses its worker on the spot.
void ForgetLostWorkers(cWorkPlace& place, cDwarf*& pPosedWorker);
