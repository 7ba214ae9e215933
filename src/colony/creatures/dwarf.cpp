// A dwarf's life and its commands.
#include "colony/creatures/dwarf.h"

#include "colony/creatures/climbers.h"
#include "colony/events.h"
#include "colony/places/heap.h"
#include "colony/places/house.h"
#include "core/fatal.h"
#include "core/modes.h"
#include "core/random.h"
#include "core/trace.h"
#include "world/hooks.h"

#include <algorithm>

cDwarf* cDwarf::pFirst = nullptr;
cDwarf* pJrSelectedDwarf = nullptr;
U8 nDwarfBlink = 0;

cDwarf::cDwarf(int nOwnProfession, int xCell, int yCell)
    : cInfo(INFO_Dwarf, U16(nOwnProfession)), nProfession(U8(nOwnProfession)), y(U8(yCell)),
      x(U16(WrapColumn(xCell)))
{
    cRingList<cDwarf>::Append(pFirst, this);
    NotifyInfoCreated(this);
}

cDwarf::cDwarf(FromBlock) : cInfo(FromBlock{}, INFO_Dwarf)
{
    cRingList<cDwarf>::Append(pFirst, this);
    cDwarf::Serialize(false);
}

cDwarf::~cDwarf()
{
    DebugTrace("cDwarf::~cDwarf()\n");
    cRingList<cDwarf>::Unlink(pFirst, this);
    AnnounceDeletion();
    if (pJrSelectedDwarf == this)
        pJrSelectedDwarf = nullptr;
}

void dwarfTickAll()
{
    nDwarfBlink = (nDwarfBlink + 1) % 16;
    IndexClimbers();
    for (cDwarf* pDwarf : cDwarf::All()) {
        pDwarf->Tick();
        // Counts one list position for each dwarf that had its tick, even one that was deleted in
        // it, so that the turn keeps to the positions given by IndexClimbers.
        PassTurnToNextDwarf();
    }
}

void cDwarf::Tick()
{
    // Decide is called just for STEP_Done: after STEP_Deleted the object is gone and none of its
    // members may be touched.
    if (!bFrozen && StepAction() == STEP_Done)
        Decide();
}

void cDwarf::SetCommand(cWorkPlace* pPlace, DwarfCommand nNewCommand, int xCell, int yCell)
{
    if (pPlace && pCommander && pCommander != pPlace) {
        QuitWithMessage("SetCommand Conflict!", {"SOURCES\\DWARF", 107});
        Report(WORKER_GaveUp);
    }
    // The old place's count goes down before the new one's goes up, so a new command from the same
    // place leaves nCommanded as it was.
    if (pCommander) {
        --pCommander->nCommanded;
        pCommander->pLastWorker = this;
    }
    pCommander = pPlace;
    if (pCommander) {
        ++pCommander->nCommanded;
        pCommander->pLastWorker = this;
    }

    nCommand = nNewCommand;
    xTarget = U16(xCell);
    yTarget = U8(yCell);
    // A wait with nTimer 0 ends on the dwarf's next tick, so the new command is taken up without
    // sitting out the rest.
    if (nAction == ACTION_Wait)
        nTimer = 0;

    const bool bFinishesClimb = nAction == ACTION_Climb && ActionFifo.Head().nAction == ACTION_Climb &&
                                !bJrMode && nCommand != COMMAND_Flee;
    // A pose may have its follow-up action in the head entry, which a new command leaves in place.
    // Digging and work are the exception when no commander is left, since they cannot run without
    // one.
    const bool bLosesWork = !pCommander && NeedsCommander(ActionFifo.Head().nAction);
    if (bFinishesClimb || (nAction == ACTION_Scripted && !bLosesWork))
        ActionFifo.KeepHeadOnly();
    else
        ActionFifo.Clear();

    if (nCommand != COMMAND_None && nMoodBoosts > 0)
        --nMoodBoosts;
    if (HasTravelCommand())
        nStepsLeft = STEPS_Unknown;
}

void cDwarf::Recall()
{
    // This comes before Release, which would leave the running dig or work in nAction without a
    // commander to report to.
    if (NeedsCommander(nAction))
        StopAction();
    Release();
}

void cDwarf::GiveUpJob()
{
    Report(WORKER_GaveUp);
    Release();
}

bool cDwarf::DoCommand(int nCode)
{
    // An order of 4096 + 7 asks whether the dwarf could go home: it is tested like order 7 but
    // changes nothing.
    const bool bQuery = nCode >= DWARF_CMD_Query;
    switch (bQuery ? nCode - DWARF_CMD_Query : nCode) {
    case DWARF_CMD_GoHome:
        if (!pHome || pInside || (nCommand != COMMAND_None && nCommand != COMMAND_GoTo))
            return false;
        if (!bQuery) {
            // The old commander is told and let go first, because SetCommand treats a move
            // straight from one place to another as a conflict.
            Report(WORKER_GaveUp);
            Recall();
            GoHome();
        }
        return true;
    case DWARF_CMD_Deliver:
        if (nCommand != COMMAND_None || matLoad.IsEmpty())
            return false;
        if (!bQuery)
            Deliver();
        return true;
    default: return false;
    }
}

void cDwarf::GoHome()
{
    SetCommand(pHome, COMMAND_GoHome, pHome->xDoor, pHome->y2);
}

void cDwarf::Deliver()
{
    cWorkPlace* pTarget = cWorkPlace::FindMaterialTarget(matLoad.GetLargest(), x, y);
    if (!pTarget)
        return;
    const cHousePlace* pHouse = AsHouse(pTarget);
    ++pTarget->nWorkersCalled;
    SetCommand(pTarget, COMMAND_GoTo, pHouse ? pHouse->xDoor : pTarget->x1, pTarget->y2);
    ChangeMood(-1, EVENT_Toil);
}

void cDwarf::SetScripted(U32 nSprite, int nFrame, int dx, int dy, Action nThen, int nParameter, int nNewTimer,
                         bool bDropCommand)
{
    if (bDropCommand) {
        GiveUpJob();
        // Being released may have kept the head entry. The queue is emptied here so that nThen
        // comes next.
        ActionFifo.Clear();
        nSteerDir = DIR_None;
    }
    nAction = ACTION_Scripted;
    if (nThen != ACTION_None)
        PushAction(nThen, nParameter);
    nTimer = S16(nNewTimer);
    nScriptSprite = nSprite;
    nScriptFrame = U8(nFrame);
    nOffsetX = S8(dx);
    nOffsetY = S8(dy);
}

void cDwarf::Freeze(bool bFreeze)
{
    // A falling or scripted dwarf cannot be frozen, but a call with false thaws it in any state.
    bFrozen = bFreeze && nAction != ACTION_Fall && nAction != ACTION_Scripted;
}

void cDwarf::MoveBy(int dx, int dy)
{
    x = U16(WrapColumn(x + dx));
    y = U8((y + dy) & nMapYMask);
}

void cDwarf::ChangeMood(int nDelta, int nEventCode, int nEventSub)
{
    // Counts what was really changed: at a mood of 98, a delta of 5 raises it to 100 and is
    // counted as 2.
    const int nChange = std::clamp(nMood + nDelta, 0, MOOD_Max) - nMood;
    nMood += nChange;
    CountEvent(nChange, nEventCode, nEventSub);
}

void cDwarf::Enter(cWorkPlace* pPlace, U8 nKindOfStay)
{
    PushAction(ACTION_House);
    nStayKind = nKindOfStay;
    pInside = pPlace;
    pInside->bDoorBusy = true;
}

void cDwarf::TurnBackAtDoor()
{
    pInside->bDoorBusy = false;
    pInside = nullptr;
    ActionFifo.Clear();
    if (nAction == ACTION_House)
        StopAction();
}

bool cDwarf::IsOutOfSight() const
{
    return nAction == ACTION_None || (nAction == ACTION_House && (nTimer < 0 || nTimer >= DOOR_TICKS)) ||
           (nAction == ACTION_Work && nStayKind == WORK_Pause);
}

bool cDwarf::IsCountedInside() const
{
    return pInside && nAction == ACTION_House && (IsLeavingHouse() || nTimer >= DOOR_TICKS);
}

bool cDwarf::IsInDoor() const
{
    // On the way in, while nTimer is 0 to 5, the dwarf holds the door but is not counted. From 6
    // on it is counted and no longer holds the door, and on the way out it does both.
    return pInside && (!IsCountedInside() || IsLeavingHouse());
}

bool cDwarf::IsAtHome() const
{
    return pHome && pInside == pHome;
}

bool cDwarf::HasTravelCommand() const
{
    return nCommand == COMMAND_GoTo || nCommand == COMMAND_GoHome || nCommand == COMMAND_Fetch;
}

// Any report may end the job, so each looks at pCommander anew.
void cDwarf::Report(WorkerReport nCode)
{
    if (pCommander)
        pCommander->WorkerEvent(this, nCode);
}

void cDwarf::ReportWorkStep(int nValue)
{
    if (pCommander)
        pCommander->WorkStep(this, nValue);
}

void cDwarf::MaybeTire(int nEventCode)
{
    if (RandomPercent(nDifficulty))
        ChangeMood(-1, nEventCode);
}

void cDwarf::DropLoadIfOnFloor()
{
    if (PassHere() & PASS_Floor)
        cHaufenPlace::DropLoad(x, y, matLoad);
}

void cDwarf::QueueEmotion(int nNewEmotion)
{
    nEmotion = U8(nNewEmotion);
    PushAction(nEmotion >= EMOTION_Fright ? ACTION_Emotion2 : ACTION_Emotion);
}

// Whatever the map says, no way leads out of its first and last row.
U8 cDwarf::PassHere() const
{
    U8 nPass = MapPass(x, y);
    if (y == 0)
        nPass &= ~PASS_Up;
    // The bottom row loses PASS_NoFloor as well, or a dwarf there would count as having nothing
    // under it.
    if (y == MAP_HEIGHT - 1)
        nPass &= ~(PASS_Down | PASS_NoFloor);
    return nPass;
}
