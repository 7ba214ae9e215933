/*
 * Plays the steps of a solution in the running game as a person would, with selections, keys and
 * clicks. Perform turns a step into input, Finish waits for the selected dwarf to stand still, and
 * Rest waits for the whole level unless the step is in a hurry. All time passes through Tick,
 * which first keeps the other dwarfs in their places. Every wait has a limit, and running into it
 * makes the step fail.
 */
#include "level/player.h"

#include "colony/creatures/dwarf.h"
#include "colony/places/entry.h"
#include "core/text.h"
#include "level/visit.h"
#include "level/ways.h"
#include "temple/barriers.h"
#include "temple/control.h"
#include "temple/driver.h"
#include "temple/elevator.h"

#include <algorithm>

namespace {

// Ticks after which the player gives up.
constexpr int PATIENCE_Entry = 2000;
constexpr int PATIENCE_Cell = 60;
constexpr int PATIENCE_Hole = 1500; // a dwarf shies at a hole up to four times in five
constexpr int PATIENCE_Step = 5000;
constexpr int PATIENCE_Rest = 600;
constexpr int PATIENCE_Change = 300;

constexpr int REST_TICKS = 3; // one rule may set off another in the next tick

// The table follows the order of the directions from DIR_Right on. DIR_None has no entry and must
// not be passed.
void PressKey(Direction nDirection)
{
    constexpr JrCommand anKeys[] = {JRCMD_Right, JRCMD_Up, JRCMD_Left, JRCMD_Down};
    JrOnCommand(anKeys[nDirection - DIR_Right], 0);
}

// A dwarf over a hole or in a blocked cell is not idle, even if he has nothing to do at the
// moment.
bool IsIdle(const cDwarf* pDwarf)
{
    return pDwarf->nAction == ACTION_Wait && pDwarf->nCommand == COMMAND_None &&
           pDwarf->ActionFifo.IsEmpty() && !(MapPass(pDwarf->x, pDwarf->y) & (PASS_NoFloor | PASS_Blocked));
}

// Without a key or a command a dwarf is free to go where he likes, unless he falls or a script
// moves him.
bool IsAboutToWander(const cDwarf* pDwarf)
{
    return pDwarf->nSteerDir == DIR_None && pDwarf->nCommand == COMMAND_None &&
           pDwarf->nAction != ACTION_Fall && pDwarf->nAction != ACTION_Scripted;
}

bool HasDwarfOnPlatform(const cJrElevator* pElevator)
{
    for (const cDwarf* pDwarf : cDwarf::All())
        if (pDwarf->IsAt(pElevator->tile_x, pElevator->PlatformRow()))
            return true;
    return false;
}

// An empty platform that rides by itself counts as resting only once it is ready to leave again.
bool IsResting(const cJrElevator* pElevator)
{
    return pElevator->height == pElevator->TargetHeight() &&
           (!pElevator->auto_ride || pElevator->wait > cJrElevator::AUTO_RIDE_REST ||
            HasDwarfOnPlatform(pElevator));
}

bool IsResting(const cJrObject* pObject)
{
    if (pObject->changed)
        return false;
    if (pObject->type == JR_Elevator)
        return IsResting(static_cast<const cJrElevator*>(pObject));
    if (pObject->IsStone() && static_cast<const cJrStone*>(pObject)->pending)
        return false;
    // Lights and pieces rest whatever their animation does, or they could keep a level from ever
    // coming to rest.
    return pObject->anim == 0 || pObject->IsLight() || pObject->type == JR_Piece;
}

std::vector<S32> ObjectStates()
{
    std::vector<S32> anStates;
    for (const cJrObject* pObject : cJrObject::All())
        anStates.push_back(pObject->state);
    return anStates;
}

} // namespace

Direction HoldingKeyAt(POINT ptCell)
{
    // A stone may open its side later.
    int nOpenSides = MapPass(ptCell.x, ptCell.y);
    // A stone is found from both of its cells. With a wall stone on (4, 7), the right side of that
    // cell counts as open, and so does the left side of (5, 7).
    if (const cJrObject* pObject = JrFindObjectAt(ptCell.x, ptCell.y); pObject && pObject->IsStone()) {
        const Direction nSide = pObject->type == JR_WallStone ? DIR_Right : DIR_Down;
        nOpenSides |= SideBit(CellOf(pObject) == ptCell ? nSide : Opposite(nSide));
    }
    // The first closed side wins, up and down before right and left. If all four are open, no key
    // can hold a dwarf here.
    for (Direction nDirection : {DIR_Up, DIR_Down, DIR_Right, DIR_Left})
        if (!(nOpenSides & SideBit(nDirection)))
            return nDirection;
    return DIR_None;
}

bool AreAllDwarfsIdle()
{
    for (const cDwarf* pDwarf : cDwarf::All())
        if (!IsIdle(pDwarf))
            return false;
    return true;
}

bool IsLevelAtRest()
{
    for (const cJrObject* pObject : cJrObject::All())
        if (!IsResting(pObject))
            return false;
    return AreAllDwarfsIdle();
}

// A platform with a dwarf on it may count as resting and still leave by itself soon, which
// IsLevelAtRest does not tell.
bool IsRideDue()
{
    for (const cJrObject* pObject : cJrObject::All()) {
        if (pObject->type != JR_Elevator)
            continue;
        const auto* pElevator = static_cast<const cJrElevator*>(pObject);
        if (pElevator->auto_ride && HasDwarfOnPlatform(pElevator))
            return true;
    }
    return false;
}

// Places in the party count from 1 in the order of the colony's list. Ids are kept instead of
// pointers, because the dwarfs in the level are other objects than their twins in the colony.
cPlayer::cPlayer(std::function<void()> tick) : tickGame(std::move(tick))
{
    for (const cDwarf* pTwin : cRingList<cDwarf>::Walk(JrLevelState.colony_dwarfs))
        if (JrLevelState.temple->IsInParty(pTwin))
            anPartyIds.push_back(pTwin->nId);
}

// Looked up anew each time, since dwarfs enter and leave. Null stands for a place outside the
// party as well as for a dwarf who is not in the level.
cDwarf* cPlayer::Dwarf(int nPlace) const
{
    if (nPlace < 1 || nPlace > std::ssize(anPartyIds))
        return nullptr;
    for (cDwarf* pDwarf : cDwarf::All())
        if (pDwarf->nId == IdOf(nPlace))
            return pDwarf;
    return nullptr;
}

// Returns an empty text on success, else which step failed, counted from 1, and where the dwarf
// was.
std::string cPlayer::Play(const Steps& aSteps)
{
    for (const Step& step : aSteps) {
        if (Perform(step))
            continue;
        const cDwarf* pDwarf = Dwarf(nSelected);
        return Format("step %d, \"%s\", fails with dwarf %d %s", int(&step - aSteps.data()) + 1,
                      StepText(step).c_str(), nSelected,
                      pDwarf ? ("on " + CellText(CellOf(pDwarf))).c_str() : "not in the level");
    }
    return "";
}

bool cPlayer::Perform(const Step& step)
{
    if (step.nKind == STEP_Select)
        return Select(step.nNumber);
    if (step.nKind == STEP_Wait)
        return Wait(step.nNumber) && (step.bHurry || Rest());
    // Selecting and waiting work without a selected dwarf in the level; all other steps need him.
    if (!Dwarf(nSelected))
        return false;

    if (step.nKind == STEP_Click)
        JrProcessClick(U16(step.ptCell.x), U8(step.ptCell.y));
    else if (!Steer(step.ptCell))
        return false;
    else if (step.nKind == STEP_Use)
        JrOnCommand(JRCMD_Use, 0);
    else
        Halt();
    return Finish() && (step.bHurry || Rest());
}

bool cPlayer::Rest()
{
    int nRested = 0;
    const auto HasRested = [&] {
        // One restless tick starts the count again. A level already at rest is counted before the
        // first tick, so only two ticks pass. With no dwarfs left there is nothing to wait for.
        nRested = IsLevelAtRest() ? nRested + 1 : 0;
        return nRested == REST_TICKS || !cDwarf::pFirst;
    };
    return TickUntil(HasRested, PATIENCE_Rest);
}

void cPlayer::Tick()
{
    // Comes first, so that the keys count in this very tick.
    HoldTheOthers();
    tickGame();
}

bool cPlayer::TickUntil(const std::function<bool()>& isDone, int nMaxTicks)
{
    // The condition is tested before each tick and once more after the last, so a limit of 3 means
    // up to three ticks and four tests.
    for (int nTicks = 0; !isDone(); ++nTicks) {
        if (nTicks == nMaxTicks)
            return false;
        Tick();
    }
    return true;
}

void cPlayer::HoldTheOthers()
{
    cDwarf* pSelected = Dwarf(nSelected);
    for (cDwarf* pDwarf : cDwarf::All()) {
        if (pDwarf == pSelected || !IsAboutToWander(pDwarf))
            continue;
        const Direction nKey = HoldingKeyAt(CellOf(pDwarf));
        // Left alone if no side can hold him, or while he faces straight away from the one that
        // would.
        if (nKey == DIR_None || Opposite(nKey) == pDwarf->nDirection)
            continue;
        // Keys go to the selected dwarf, so the selection changes for a moment. Without the way
        // back, the next key of the step would move the wrong one.
        JrRequestSelect(pDwarf);
        PressKey(nKey);
        if (pSelected)
            JrRequestSelect(pSelected);
    }
}

bool cPlayer::Select(int nPlace)
{
    // A dwarf who has not come in yet is waited for as well.
    const auto IsReady = [&] { return Dwarf(nPlace) && IsIdle(Dwarf(nPlace)); };
    if (!TickUntil(IsReady, PATIENCE_Entry))
        return false;
    nSelected = nPlace;
    JrRequestSelect(Dwarf(nPlace));
    return true;
}

// Returns when the dwarf counts to the target, a little before its centre.
bool cPlayer::Steer(POINT ptTarget)
{
    POINT pt = CellOf(Dwarf(nSelected));
    // The way is found once, before the first step. If the level changes under it, StepInto fails.
    const cWays ways(pt);
    if (!ways.Reaches(ptTarget))
        return false;
    for (Direction nDirection : ways.WayTo(ptTarget)) {
        pt = Neighbour(pt, nDirection);
        if (!StepInto(pt, nDirection))
            return false;
    }
    return true;
}

bool cPlayer::StepInto(POINT ptNext, Direction nDirection)
{
    const cDwarf* pDwarf = Dwarf(nSelected);
    const POINT ptFrom = CellOf(pDwarf);
    const bool bHole = cWays::IsHole(ptNext);
    PressKey(nDirection);
    for (int nTicks = bHole ? PATIENCE_Hole : PATIENCE_Cell; nTicks > 0; --nTicks) {
        Tick();
        // Landing anywhere but on the next cell is a failure too.
        if (CellOf(pDwarf) != ptFrom)
            return CellOf(pDwarf) == ptNext;
        // As long as the key still has its effect, the dwarf is only on his way. Once it is gone,
        // he was stopped, or he shied at a hole and gets the key again.
        if (pDwarf->nSteerDir != DIR_None)
            continue;
        if (!bHole)
            return false;
        PressKey(nDirection);
    }
    return false;
}

// A click on a cell that cannot be reached stops a dwarf where no key does.
void cPlayer::Halt()
{
    const POINT pt = CellOf(Dwarf(nSelected));
    // A key towards a closed side makes him stop where he is.
    if (const Direction nKey = HoldingKeyAt(pt); nKey != DIR_None)
        PressKey(nKey);
    else
        JrProcessClick(U16(pt.x), 0);
}

bool cPlayer::Wait(int nTicks)
{
    // The states are noted before the first tick. Zero ticks means until any object changes its
    // state, and fails if none does in time.
    if (nTicks == 0)
        return TickUntil([anBefore = ObjectStates()] { return ObjectStates() != anBefore; }, PATIENCE_Change);
    for (int i = 0; i < nTicks; ++i)
        Tick();
    return true;
}

bool cPlayer::Finish()
{
    // One tick must pass first, or the dwarf could still look idle from before the command. One
    // who has left the level has finished as well.
    Tick();
    return TickUntil([this] { return !Dwarf(nSelected) || IsIdle(Dwarf(nSelected)); }, PATIENCE_Step);
}
