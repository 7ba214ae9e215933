// One tick of the running action, and the actions that move the dwarf.
#include "audio/sound.h"
#include "colony/creatures/dwarf.h"
#include "colony/hooks.h"
#include "core/random.h"
#include "world/light.h"

namespace {

// How far a move goes before the dwarf counts as being in the next cell.
constexpr int WALK_CHANGE_At = TILE_SIZE / 2;
constexpr int CLIMB_UP_CHANGE_At = 40;
constexpr int DESCENT_CHANGE_At = 8;

constexpr int FALL_SPEED = 8;
constexpr int TICKS_PER_QUARTER_TURN = 3;

constexpr int SOUND_Vanish = 11119;
constexpr int SOUND_Appear = 11115;

// One tick of a move. True when the dwarf has reached the next cell's centre.
bool Advance(cDwarf& dwarf, int nDirection, int nPixels, int nChangeAt)
{
    // nTimer counts from 0 at the old cell's centre up to nChangeAt, drops by TILE_SIZE as the
    // dwarf changes cells, and comes back up to 0 at the new centre. At 3 pixels a tick, -2
    // becomes 1 and the move is done. The first tick from 0 gives 3, which is not below nPixels,
    // so a move cannot end where it began.
    dwarf.nTimer += nPixels;
    if (dwarf.nTimer >= nChangeAt) {
        dwarf.MoveBy(StepX(nDirection), StepY(nDirection));
        dwarf.nTimer -= TILE_SIZE;
    }
    return dwarf.nTimer >= 0 && dwarf.nTimer < nPixels;
}

} // namespace

cDwarf::Progress cDwarf::StepAction()
{
    const auto DoneIf = [](bool bDone) { return bDone ? STEP_Done : STEP_Running; };
    switch (nAction) {
    case ACTION_Wait: return DoneIf(StepWait());
    case ACTION_Walk: return DoneIf(StepWalk());
    case ACTION_Climb: return DoneIf(StepClimb());
    case ACTION_Fall: return DoneIf(StepFall());
    case ACTION_House: return DoneIf(StepHouse());
    case ACTION_Dig: return DoneIf(StepDig());
    case ACTION_Work: return DoneIf(StepWork());
    case ACTION_Use: return StepUse();
    case ACTION_Teleport: return StepTeleport();
    case ACTION_Emotion: return DoneIf(StepEmotion());
    case ACTION_Emotion2: return DoneIf(StepEmotion2());
    case ACTION_TurnCcw:
    case ACTION_TurnCw: return DoneIf(StepTurn());
    case ACTION_Scripted: nOffsetX = nOffsetY = 0; return STEP_Done;
    default: nTimer = 0; return STEP_Done;
    }
}

void cDwarf::StopAction()
{
    // A wait with nTimer 0 is over on the next tick, and then Decide chooses anew.
    nAction = ACTION_Wait;
    nDirection = DIR_None;
    nTimer = nPhase = 0;
    nStayKind = 0;
    bBusy = false;
}

bool cDwarf::StepWait()
{
    // The wait is cut short when the cell gets blocked or loses its floor, so that Decide can
    // react at once.
    if (--nTimer < 0 || (PassHere() & (PASS_NoFloor | PASS_Blocked)))
        nTimer = 0;
    return nTimer == 0;
}

bool cDwarf::StepWalk()
{
    if (nOffsetX != 0) {
        StepOutAndBack();
        return false;
    }
    if (!Advance(*this, nDirection == DIR_Right ? DIR_Right : DIR_Left, nSpeed, WALK_CHANGE_At))
        return false;
    nTimer = 0;
    return true;
}

// The dwarf stays in its cell: it goes nOffsetX pixels and turns. StepTurn starts the way back.
void cDwarf::StepOutAndBack()
{
    nTimer += nSpeed;
    if (nTimer < nOffsetX)
        return;
    nAction = RandomCoin() ? ACTION_TurnCw : ACTION_TurnCcw;
    nWantFacing = Opposite(nFacing);
    if (nDirection == DIR_Left)
        nOffsetX = -nOffsetX;
    nDirection = DIR_None;
}

int cDwarf::ClimbStep() const
{
    // At speed 6 a dwarf climbs 3 pixels a tick upwards but 4 downwards.
    if (nSpeed <= 3)
        return 2;
    return nSpeed < (nDirection == DIR_Up ? 7 : 6) ? 3 : 4;
}

bool cDwarf::StepClimb()
{
    const bool bDone = nDirection == DIR_Up ? Advance(*this, DIR_Up, ClimbStep(), CLIMB_UP_CHANGE_At)
                                            : Advance(*this, DIR_Down, ClimbStep(), DESCENT_CHANGE_At);
    bBusy = !bDone;
    if (bDone)
        nTimer = 0;
    return bDone;
}

// Every cell ends in a landing, which is dropped again if the fall goes on.
bool cDwarf::StepFall()
{
    if (!Advance(*this, DIR_Down, FALL_SPEED, DESCENT_CHANGE_At))
        return false;
    // Emptied first so that the landing becomes the head entry and nothing planned before the fall
    // runs ahead of it.
    ActionFifo.Clear();
    QueueEmotion(EMOTION_Landing);
    return true;
}

bool cDwarf::StepTurn()
{
    if (++nTimer >= TICKS_PER_QUARTER_TURN) {
        const int nQuarters = nAction == ACTION_TurnCcw ? 1 : 3;
        // The result lies in 1 to 4. From 1, ACTION_TurnCcw gives 2 and ACTION_TurnCw gives 4,
        // since three quarters forward are one quarter back.
        nFacing = U8((nFacing + 3 + nQuarters) % 4 + 1);
        nTimer = 0;
    }
    // Without a wanted facing the turn is over at once.
    if (nFacing != nWantFacing && nWantFacing != DIR_None)
        return false;
    if (nOffsetX == 0)
        return true;

    // StepOutAndBack left the offset negative if the dwarf had gone left, so both ways give a
    // negative nTimer. After 10 pixels out it starts at -10, and StepWalk counts up to the cell's
    // centre.
    nAction = ACTION_Walk;
    nDirection = nFacing;
    nTimer = nDirection == DIR_Left ? -nOffsetX : nOffsetX;
    nOffsetX = 0;
    return false;
}

cDwarf::Progress cDwarf::StepUse()
{
    constexpr int USE_At = 4;
    constexpr int USE_Ticks = 8;

    if (nTimer >= USE_Ticks) {
        nTimer = 0;
        return STEP_Done;
    }
    // The object works at the fourth tick. A false result means that the dwarf is gone, so nothing
    // of it may be touched after that.
    if (++nTimer == USE_At && !JrUseObject(this, x, y, true))
        return STEP_Deleted;
    return STEP_Running;
}

cDwarf::Progress cDwarf::StepTeleport()
{
    constexpr int TELEPORT_At = 6;
    constexpr int TELEPORT_Ticks = 11;

    const bool bThroughDoor = nStayKind == TELEPORT_Door;
    if (bThroughDoor)
        bBusy = true;
    ++nTimer;

    if (nTimer == 1 && !bThroughDoor)
        PostSound(SOUND_Vanish, SOUND_CAT_Work);
    if (nTimer == TELEPORT_At) {
        if (!bThroughDoor)
            AppearAtTarget();
        else if (!JrUseObject(this, x, y, true))
            return STEP_Deleted;
    }
    if (nTimer < TELEPORT_Ticks)
        return STEP_Running;

    // Counted as a finished turn, after which the next action needs none.
    nAction = ACTION_TurnCw;
    nFacing = DIR_Down;
    nTimer = 0;
    nStayKind = 0;
    bBusy = false;
    return STEP_Done;
}

void cDwarf::AppearAtTarget()
{
    // The way is given as a difference so that MoveBy wraps the column and masks the row.
    MoveBy(xTarget - x, yTarget - y);
    nJrShift = 0;
    nOffsetX = nOffsetY = 0;
    lightFlood(x, y, 0);
    PostSound(SOUND_Appear, SOUND_CAT_Work);
}
