/*
 * Gives workplaces their shared steps for removal orders, reversals and letting dwarfs go, and
 * puts a place back to waiting when the workers its state relies on are missing.
 */
#include "colony/places/routine.h"

#include "colony/creatures/dwarf.h"

#include <utility>

namespace {

bool PosesWorker(WorkPlaceState nState)
{
    return nState == WORKPLACE_STATE_Busy || nState == WORKPLACE_STATE_Climbing ||
           nState == WORKPLACE_STATE_Cancelling;
}

bool NeedsWorker(WorkPlaceState nState)
{
    return PosesWorker(nState) || nState == WORKPLACE_STATE_Called || nState == WORKPLACE_STATE_Working ||
           nState == WORKPLACE_STATE_Pending;
}

} // namespace

bool RemoveOnOrder(cWorkPlace& place, int nCode, bool bAllowed)
{
    if (bAllowed && !IsQuery(nCode))
        place.Remove();
    return bAllowed;
}

bool IsRemovable(const cWorkPlace& place)
{
    return !place.IsGone() && place.nState != WORKPLACE_STATE_Cancelling;
}

bool IsReversalDue(cWorkPlace& place)
{
    // ReverseOnOrder sets nCountdown to 1, so the first call takes it to 0 and answers false, and
    // the second answers true.
    return std::exchange(place.nCountdown, 0) == 0;
}

void Dismiss(cDwarf* pDwarf, int nWaitTicks)
{
    pDwarf->Release();
    pDwarf->PushAction(ACTION_Wait, nWaitTicks);
}

void ForgetLostWorkers(cWorkPlace& place)
{
    if (place.nCommanded == 0 && NeedsWorker(place.nState))
        place.nState = WORKPLACE_STATE_Waiting;
}

void ForgetLostWorkers(cWorkPlace& place, cDwarf*& pPosedWorker)
{
    ForgetLostWorkers(place);
    if (pPosedWorker && pPosedWorker->pCommander != &place)
        pPosedWorker = nullptr;
    // Other dwarfs may still be assigned although none is posed. Each Recall has to take its dwarf
    // off the place, or GetWorker would keep finding him and the loop would not end.
    if (!pPosedWorker && PosesWorker(place.nState)) {
        while (cDwarf* pStray = place.GetWorker())
            pStray->Recall();
        place.nState = WORKPLACE_STATE_Waiting;
    }
}
