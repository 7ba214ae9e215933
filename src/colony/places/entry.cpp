/*
 * Watches a temple's entrance and keeps the number of dwarfs called to it in line with
 * nWorkersWanted. Until the cell is lit enough, each countdown ends in another look; from then on
 * it ends in Gather, which calls one dwarf or sends surplus ones off. nWorkersCalled covers dwarfs
 * on their way as well as those inside, and it falls only when one is released on the way, gives
 * up or reports that its stay is done.
 */
#include "colony/places/entry.h"

#include "colony/creatures/dwarf.h"
#include "colony/hooks.h"
#include "colony/places/heap.h"
#include "core/random.h"
#include "storage/blocks.h"
#include "world/grid.h"

#include <algorithm>

namespace {

constexpr U8 LOOK_TICKS = 7;
constexpr U8 DISMISS_TICKS = 15;
// None or one missing gives 58 ticks, four or more give 11, so a large gap is filled faster.
constexpr std::array<U8, 5> aGatherTicks = {58, 58, 37, 18, 11}; // by the number of dwarfs missing

constexpr S16 REST_TIMER_End = 1000; // beyond the longest rest

} // namespace

// The level follows from the place's number and stays within 1 to 62: an nId of 130 gives 130 % 62
// + 1 = 7.
cEntryPlace::cEntryPlace(int x, int y)
    : cWorkPlace(WORKPLACE_Entry, WORKPLACE_SUBKIND_Temple, x, y), nLevel(nId % TEMPLE_NumOfLevels + 1)
{
    nState = WORKPLACE_STATE_Complete;
}

cEntryPlace::cEntryPlace(FromBlock) : cWorkPlace(FromBlock{}, WORKPLACE_Entry)
{
    cEntryPlace::Serialize(false);
    ioExpect(nLevel >= 1 && nLevel <= TEMPLE_NumOfLevels && Contains(xWork, yWork));
}

BlockType cEntryPlace::Serialize(bool bSave)
{
    if (bSave)
        cWorkPlace::Serialize(true);
    ioField(bSave, 64, nLevel);
    ioField(bSave, 65, nTakenMask);
    ioField(bSave, 70, bFound);
    ioField(bSave, 67, nGot1);
    ioField(bSave, 68, nGot2);
    ioField(bSave, 69, nGot3);
    ioField(bSave, 71, bDismiss);
    return BLOCK_EntryPlace;
}

bool cEntryPlace::IsInParty(const cDwarf* pDwarf) const
{
    // A dwarf still walking here or still passing the door does not count, though it has this
    // commander.
    return pDwarf->pCommander == this && pDwarf->nCommand != COMMAND_GoTo &&
           pDwarf->nAction == ACTION_House && pDwarf->nTimer >= DOOR_TICKS;
}

void cEntryPlace::EveryTickProcess()
{
    if (!CountDown())
        return;
    if (bFound)
        Gather();
    else
        LookForExplorers();
}

void cEntryPlace::LookForExplorers()
{
    nCountdown = LOOK_TICKS;
    if (MapLight(x1, y1) < LIGHT_EXPLORED)
        return;
    // bFound is saved with the place, so the discovery is announced once, not again after loading.
    bFound = true;
    AddTalkRequest(TOPIC_EntranceFound, this);
}

void cEntryPlace::Gather()
{
    const int nMissing = nWorkersWanted - nWorkersCalled;
    // A surplus makes nMissing negative, and the clamp turns it into index 0.
    nCountdown =
        bDismiss ? DISMISS_TICKS : aGatherTicks[std::clamp<int>(nMissing, 0, aGatherTicks.size() - 1)];
    // The dismissal lasts until nobody is left on the count. Only then are new dwarfs called,
    // which can happen in this same pass.
    if (nWorkersCalled == 0)
        bDismiss = false;
    if (!bDismiss && nMissing > 0 && CallWorker(CALL_AnyProfession, x1, y1, COMMAND_GoTo))
        ++nWorkersCalled;
    SendSurplusAway();
}

// One at a time, unless the whole party is dismissed. Those inside are counted off when they come out.
void cEntryPlace::SendSurplusAway()
{
    for (cDwarf* pDwarf : cDwarf::All()) {
        // The count sets the limit even in a dismissal: dwarfs leave only while more are called
        // than wanted.
        if (nWorkersCalled <= nWorkersWanted)
            return;
        if (IsInParty(pDwarf)) {
            // Running out the rest timer lets the dwarf leave by itself. The count stays as it is
            // until WorkerEvent hears that it is done.
            pDwarf->nTimer = REST_TIMER_End;
        } else if (pDwarf->pCommander == this && pDwarf->nCommand != COMMAND_Work) {
            pDwarf->Release();
            ForgetCalledWorker();
        } else {
            continue;
        }
        if (!bDismiss)
            return;
    }
}

void cEntryPlace::WorkerEvent(cDwarf* pDwarf, WorkerReport nCode)
{
    switch (nCode) {
    case WORKER_Arrived: Receive(pDwarf); break;
    case WORKER_Done:
    // A dwarf that gave up is only counted off, while one whose stay has ended must be released
    // too.
    case WORKER_DoneUnhappy: pDwarf->Release(); [[fallthrough]];
    case WORKER_GaveUp: ForgetCalledWorker(); break;
    case WORKER_Entered:
    case WORKER_Left: break;
    }
}

void cEntryPlace::Receive(cDwarf* pDwarf)
{
    cHaufenPlace::DropLoad(x1, y1, pDwarf->matLoad);
    if (bDoorBusy) {
        // The dwarf keeps its command while it waits 10 to 29 ticks, so SendSurplusAway can still
        // release it at the door.
        pDwarf->PushAction(ACTION_Wait, 10 + Random(20));
        return;
    }
    pDwarf->SetCommand(this, COMMAND_Work);
    pDwarf->Enter(this, STAY_Rest);
}
