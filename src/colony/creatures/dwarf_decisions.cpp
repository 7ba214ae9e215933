// What a dwarf does when an action is over: it looks to its safety, to its command and to the way ahead,
// and takes the next action from its queue.
#include "colony/creatures/climbers.h"
#include "colony/creatures/dwarf.h"
#include "colony/creatures/monster.h"
#include "colony/events.h"
#include "colony/hooks.h"
#include "colony/places/heap.h"
#include "colony/places/lift.h"
#include "core/fatal.h"
#include "core/modes.h"
#include "core/random.h"
#include "core/trace.h"

#include <algorithm>

namespace {

// When an action ends, Decide() first lets the ground and raging monsters interrupt the dwarf,
// then frees a door it no longer means to use and sets its speed. An empty queue is filled from
// the command, or from free time when no errand is left. The head of ActionFifo is then checked
// against the map and may be replaced. Last, the dwarf either gives way, turns towards the new
// facing with the head still queued, or moves the head into nAction, nDirection and nTimer. The
// steps share the queue, nCommand, nSteerDir and nStayKind, so their order matters.
constexpr int MAX_FALL_DEPTH = 32; // a deeper fall hurts no more

// Beyond the map's rows all is closed.
U8 PassAt(int x, int y)
{
    return IsMapRow(y) ? MapPass(x, y) : 0;
}

// Counts this cell and the open ones below it. With no floor at y + 1 and y + 2 but one at y + 3,
// the depth is 3. Below the last row PassAt() gives 0, which ends the count.
int FallDepth(int x, int y)
{
    int nDepth = 1;
    while (nDepth < MAX_FALL_DEPTH && (PassAt(x, y + nDepth) & PASS_NoFloor))
        ++nDepth;
    return nDepth;
}

// Every other dwarf is a bold one.
bool RefusesHole(const cDwarf& dwarf)
{
    // A climb is never continued into a hole. Otherwise odd numbers refuse one time in three and
    // even numbers four times in five.
    if (dwarf.ActionFifo.Head().nAction == ACTION_Climb)
        return true;
    return dwarf.nId % 2 != 0 ? Random(3) == 0 : Random(5) != 0;
}

// The commands under which a dwarf walks faster than at leisure.
bool HurriesFor(DwarfCommand nCommand)
{
    switch (nCommand) {
    case COMMAND_GoTo:
    case COMMAND_Remove:
    case COMMAND_Work:
    case COMMAND_JrWalk:
    case COMMAND_Flee:
    case COMMAND_Fetch: return true;
    default: return false;
    }
}

} // namespace

void cDwarf::Decide()
{
    ReactToGround();
    FleeFromRagingMonsters();
    DropInterruptedEntry();
    // Set after the flights above, because the command they may have changed counts towards the
    // speed.
    nSpeed = U8(WalkingSpeed());
    if (ActionFifo.IsEmpty() && !FollowCommand())
        return;
    CheckWayAhead();
    UpdateFacings();
    if (!GivesWayOnLadder() && !TurnsFirst())
        TakeNextAction();
}

void cDwarf::ReactToGround()
{
    // A ladder does not stop a fall.
    const U8 nPass = PassHere();
    // A falling dwarf passes through a ladder cell as long as the shaft goes on below, so landing
    // needs a cell without a way down.
    const bool bFallsOn = nAction == ACTION_Fall && ((nPass & PASS_Down) || (PassAt(x, y + 1) & PASS_Up));
    if ((nPass & PASS_NoFloor) || bFallsOn)
        Fall();
    else if (nPass & PASS_Blocked)
        Flee();
}

void cDwarf::Fall()
{
    // The fright may begin with a turn, and when that ends Decide() comes here again over the same
    // hole. The flag keeps one fall from costing mood twice.
    const bool bTurnedForFright =
        nEmotion == EMOTION_Fright && (nAction == ACTION_TurnCw || nAction == ACTION_TurnCcw);
    GiveUpJob();
    nSteerDir = DIR_None;

    if (nAction != ACTION_Fall && nAction != ACTION_Scripted) {
        if (!bTurnedForFright) {
            // A fall of 4 cells at difficulty 100 costs 400 / 60 = 6 mood. The loss is also kept
            // in nStayKind, where CryOut() picks the cry by it and Land() the time on the ground;
            // the upper bound of 255 makes it fit there.
            const int nLoss = int(std::clamp<S64>(S64(FallDepth(x, y)) * nDifficulty / 60, 0, 255));
            ChangeMood(-nLoss, EVENT_Mishap);
            nStayKind = U8(nLoss);
        }
        QueueEmotion(EMOTION_Fright);
    }
    PushAction(ACTION_Fall, DIR_Down);
    nTimer = 0;
}

void cDwarf::Flee()
{
    // Reported while the old command still stands, since the next line replaces it.
    Report(WORKER_GaveUp);
    SetCommand(nullptr, COMMAND_Flee);
    nTimer = 0;
}

void cDwarf::FleeFromRagingMonsters()
{
    if (nAction == ACTION_Scripted || !(MapCell(x, y, MAP_PLANE_Flags) & MAPFLAG_Rage))
        return;
    Flee();
    nSteerDir = DIR_None;
    // The search goes on after a hit, so several raging monsters in one cell all attack.
    for (cMonster* pMonster : cMonster::All()) {
        if (pMonster->nState == MONSTER_Rage && IsAt(pMonster->x, pMonster->y))
            pMonster->AttackDwarf(this);
    }
}

// A dwarf holds a door from the moment it is let in. If a new command has emptied its queue since, it
// will not go through.
void cDwarf::DropInterruptedEntry()
{
    if (!pInside || std::ranges::count(ActionFifo.Entries(), ACTION_House, &ActionEntry::nAction) > 0)
        return;
    // The door must be released before the pointer to its house is dropped, or it would stay busy.
    pInside->bDoorBusy = false;
    pInside = nullptr;
}

int cDwarf::WalkingSpeed() const
{
    // Mood 60 at leisure gives (60 + 29) / 20 = 4. Under COMMAND_GoTo the drive is 60 + 30 + 20 =
    // 110 and the speed 6; in flight it is 150, which gives the top speed of 8.
    int nDrive = nMood;
    if (HurriesFor(nCommand) || nSteerDir)
        nDrive += nMood / 2 + 20;
    if (nCommand == COMMAND_Flee)
        nDrive += 40;

    // 2 up to a drive of 30, and one more for every 20 above.
    return std::clamp((nDrive + 29) / 20, 2, 8);
}

// Fills the empty queue. False if the dwarf is to do nothing at all.
bool cDwarf::FollowCommand()
{
    // A pending emotion goes before the command. Values that are negative as a signed byte mean
    // that there is none.
    if (S8(nEmotion) >= 0) {
        QueueEmotion(nEmotion);
        return true;
    }

    switch (nCommand) {
    case COMMAND_Remove: DebugTrace("Dwarf:COMMAND_Remove "); return false;
    case COMMAND_None:
    case COMMAND_AtHome: SpendFreeTime(); break;
    case COMMAND_GoTo:
    case COMMAND_JrWalk:
    case COMMAND_GoHome:
    case COMMAND_Fetch:
        if (IsAt(xTarget, yTarget))
            Arrive();
        else
            FollowRoute(routFind(x, y, xTarget, yTarget));
        break;
    case COMMAND_Flee:
        // The flight lasts while the dwarf's own cell is blocked; once it is out, the command is
        // released and free time begins.
        if (PassHere() & PASS_Blocked) {
            FollowRoute(routEscape(x, y));
        } else {
            Release();
            SpendFreeTime();
        }
        break;
    case COMMAND_Stay: Stroll(); break;
    case COMMAND_Eat: Eat(); break;
    default: PushAction(ACTION_Wait);
    }
    return true;
}

void cDwarf::Arrive()
{
    if (nCommand == COMMAND_JrWalk) {
        Release();
        JrUseObject(this, x, y, false);
        nStepsLeft = 0;
    } else if (!pCommander) {
        nCommand = COMMAND_None;
    } else if (nCommand == COMMAND_Fetch) {
        cHaufenPlace::ServeFetcher(this);
    } else {
        Report(WORKER_Arrived);
    }

    // The branches above may leave the queue empty, and TakeNextAction() ends the program if it
    // finds it so.
    if (ActionFifo.IsEmpty())
        PushAction(ACTION_Wait, 3);
}

void cDwarf::FollowRoute(Route route)
{
    // No steps, away from the target: its column is not one of the map's.
    if (route && !route->empty()) {
        // Only a route to a target sets nStepsLeft, which TakeNextAction() then counts down. An
        // escape has no target to count towards.
        ActionFifo.SetRoute(*route, nCommand == COMMAND_Flee);
        if (nCommand != COMMAND_Flee)
            nStepsLeft = U8(route->size());
        return;
    }

    Report(WORKER_GaveUp);
    if (bJrMode)
        JrUseObject(this, 0, 0, false);
    Release();
    SpendFreeTime();
}

void cDwarf::CheckWayAhead()
{
    const ActionEntry next = ActionFifo.Head();
    if (!next.IsMove())
        return;
    if (!(PassHere() & SideBit(next.Direction())))
        return RideLiftOrStop();
    // A flight starts in a blocked cell and may have to cross more of them, so the cell ahead is
    // not judged.
    if (nCommand == COMMAND_Flee)
        return;

    // A blocked cell or a refused hole makes the dwarf shy away. A cell with no open side at all,
    // such as one beyond the map, makes it drop its queue and wait 25 to 49 ticks.
    const U8 nAhead = PassAt(x + StepX(next.Direction()), y + StepY(next.Direction()));
    if ((nAhead & PASS_Blocked) || ((nAhead & PASS_NoFloor) && RefusesHole(*this)))
        ShyAway(next.nAction == ACTION_Walk && (nAhead & PASS_NoFloor));
    else if (!(nAhead & (SIDE_All | PASS_NoFloor)))
        ActionFifo.ReplaceAll(ACTION_Wait, 25 + Random(25));
}

void cDwarf::RideLiftOrStop()
{
    ActionEntry& next = ActionFifo.Head();
    if (next.nAction == ACTION_Climb && (PassHere() & PASS_Lift)) {
        // An offset of 0 means there is no ride, and the route is dropped below. Otherwise the
        // climb is overwritten in the queue itself by a stay in the lift.
        nOffsetY = S8(cLiftPlace::RideTarget(x, y, next.Direction(), next.Repeats()));
        if (nOffsetY != 0) {
            next = {ACTION_House};
            nStayKind = STAY_Lift;
            return;
        }
    }
    DebugTrace(" KILLING ROUTE: A:%d D:%d\n", next.nAction, next.nParameter);
    // A length of 0 lets LengthOf() draw one, from 10 to 59 ticks.
    ActionFifo.ReplaceAll(ACTION_Wait, 0);
}

void cDwarf::ShyAway(bool bFromHole)
{
    static constexpr Emotion aReactions[] = {EMOTION_Teeter,  EMOTION_Teeter,  EMOTION_Teeter,
                                             EMOTION_Puzzled, EMOTION_Puzzled, EMOTION_Flinch};
    ActionFifo.Clear();
    // A steered dwarf always reacts to the hole, others one time in three. The steering is cleared
    // only after this test; if it stayed, SpendFreeTime() would send the dwarf at the same hole
    // again.
    if (bFromHole && (nSteerDir || Random(3) == 0))
        QueueEmotion(aReactions[Random(std::size(aReactions))]);
    else
        PushAction(ACTION_Wait, 1);
    nSteerDir = DIR_None;
}

void cDwarf::UpdateFacings()
{
    // GetAnimDir() gives DIR_Up for any stay in a house, which would overwrite the facing of a
    // dwarf that comes out.
    if (nAction != ACTION_House)
        nFacing = U8(GetAnimDir(nAction, nDirection));
    nWantFacing = U8(GetAnimDir(ActionFifo.Head().nAction, ActionFifo.Head().Direction()));
}

bool cDwarf::TurnsFirst()
{
    if (nFacing == DIR_None || nWantFacing == DIR_None || nFacing == nWantFacing)
        return false;
    // A remainder of 1 is a quarter clockwise and 3 a quarter the other way; for 2, about face, a
    // coin decides. The queue is not advanced, so the waiting action is looked at again after the
    // turn.
    const int nQuartersCw = (nFacing - nWantFacing + 4) % 4;
    const bool bClockwise = nQuartersCw == 2 ? RandomCoin() : nQuartersCw == 1;
    nAction = bClockwise ? ACTION_TurnCw : ACTION_TurnCcw;
    nDirection = DIR_None;
    nOffsetX = 0;
    return true;
}

void cDwarf::TakeNextAction()
{
    if (ActionFifo.IsEmpty()) {
        DebugTrace("Command: %d, ~er: %d, Action: %d, Cnt: %d\n", nCommand,
                   pCommander ? int(pCommander->nId) : 0, nAction, nTimer);
        QuitGeneralFailure({"SOURCES\\DWARF", 1362}, "ActionFifo[0]");
    }

    ActionEntry& next = ActionFifo.Head();
    nAction = next.nAction;
    nDirection = U8(next.Direction());
    nFacing = nWantFacing;
    if (next.HasLength()) {
        nTimer = S16(LengthOf(next));
        // The length now lives in nTimer and is cleared from the entry before Advance() handles
        // it. LengthOf() has to read it first.
        next.nParameter = 0;
    }
    ActionFifo.Advance();

    if (HasTravelCommand() && nStepsLeft != 0 && nStepsLeft != STEPS_Unknown)
        --nStepsLeft;
    // These three still need the value set before they began: the mood lost in a fall, or the kind
    // of stay.
    if (nAction != ACTION_Fall && nAction != ACTION_Emotion2 && nAction != ACTION_House)
        nStayKind = 0;
    if (nAction == ACTION_Climb)
        AddClimber(this);
}

// Of a wait or an emotion that is about to start.
int cDwarf::LengthOf(ActionEntry entry)
{
    // EmotionLength() uses the emotion as an index into a table that ends at EMOTION_Last, so a
    // higher one is replaced first.
    if (entry.IsEmotion() && nEmotion > EMOTION_Last) {
        DebugTrace("Warning: Emotion out of bounds! (%d)\n", nEmotion);
        nEmotion = EMOTION_Shuffle;
    }
    if (entry.nParameter != 0)
        return entry.nParameter;
    return entry.IsEmotion() ? EmotionLength(nEmotion) : 10 + Random(50);
}
