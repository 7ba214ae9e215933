// The actions that a dwarf does for a workplace: digging, work cycles, and stays inside.
#include "colony/creatures/dwarf.h"
#include "colony/events.h"
#include "colony/places/heap.h"
#include "colony/places/mine.h"
#include "core/fatal.h"
#include "core/modes.h"
#include "core/random.h"

#include <algorithm>

namespace {

constexpr int DIG_PIXELS = 4; // of one good blow

// The pick's animation loops back to this frame.
constexpr int SWING_LoopStart = 5;

// Marks on the course of nTimer. A swing downwards that fails at 10 goes back by 5 and strikes
// again 5 ticks later; a good blow runs on to 21, and at 25 the swing loops to SWING_LoopStart.
struct Swing {
    int nFirstBlow;
    int nSecondBlow;
    int nEnd;     // up and down only: sideways, every good blow starts the swing anew
    int nSetback; // up and down only: after a blow that fails
    int nCheckLine;
};
constexpr Swing SWING_Sideways = {10, 15, 0, 0, 590};
constexpr Swing SWING_Down = {10, 21, 25, 5, 623};
constexpr Swing SWING_Up = {8, 13, 15, 4, 655};

constexpr int WORK_StepTicks = 10;
constexpr int WORK_StepBeforePause = 6;
constexpr int WORK_Steps = 13;
constexpr int WORK_CheckLine = 690;

constexpr int LIFT_RIDE_Ticks = 18;

// A blow succeeds if a draw from this range lies above the ground layer.
int DiggingRange()
{
    // On ground layer 2, a range of 8 lets the draws 3 to 7 succeed, five in eight; a range of 5
    // leaves only 3 and 4.
    if (nDifficulty < DIFFICULTY_Easy)
        return 8;
    return nDifficulty < DIFFICULTY_Hard ? 6 : 5;
}

void MaybeFindStones(int x, int y)
{
    if (TilePattern(x, y) != 1 || (MapPass(x, y) & PASS_NoFloor))
        return;
    const int nLayer = GroundLayer(x, y);
    if (Random(5) > nLayer + 1)
        return;
    cMaterial stones;
    stones.Add(MATERIAL_Stones, 10 * nLayer + Random(20));
    cHaufenPlace::DropLoad(x, y, stones);
}

void GatherOre(cDwarf& miner, cMiningPlace& mine)
{
    // With a mood of 50 the half load comes at 80 and the full one at 210, before StepStay() ends
    // the stay at 300. The full load replaces the half, and only the full one counts in nOreMined.
    const int nHalfLoadAt = 130 - miner.nMood;
    const int nFullLoadAt = 360 - 3 * miner.nMood;
    if (miner.nTimer == nHalfLoadAt)
        miner.matLoad[mine.nOreKind] = mine.nRichness / 2;
    if (miner.nTimer == nFullLoadAt) {
        miner.matLoad[mine.nOreKind] = mine.nRichness;
        mine.nOreMined = S16(std::min<int>(mine.nOreMined + mine.nRichness, INT16_MAX));
    }
}

} // namespace

// False means that the action has been stopped, so the caller must return at once.
bool cDwarf::HasCommanderOrStops(int nCheckLine)
{
    if (Verify(pCommander, {"SOURCES\\DWARF", nCheckLine}, "pCommander"))
        return true;
    StopAction();
    return false;
}

bool cDwarf::StepDig()
{
    const bool bSideways = StepY(nDirection) == 0;
    const Swing& swing = bSideways ? SWING_Sideways : nDirection == DIR_Up ? SWING_Up : SWING_Down;
    if (!HasCommanderOrStops(swing.nCheckLine))
        return true;

    ++nTimer;
    if (bSideways) {
        // A miss at 10 lets the swing run on to 15, and a miss there goes back to 5, so misses
        // come 5 ticks apart. A hit starts from 0 and costs 10 ticks.
        if (nTimer == swing.nFirstBlow || nTimer >= swing.nSecondBlow) {
            if (TryToDig())
                nTimer = 0;
            else if (nTimer > swing.nFirstBlow)
                nTimer = SWING_LoopStart;
        }
    } else if (nTimer >= swing.nEnd) {
        nTimer = SWING_LoopStart;
    } else if ((nTimer == swing.nFirstBlow || nTimer == swing.nSecondBlow) && !TryToDig()) {
        nTimer -= swing.nSetback;
    }

    if (nPhase < TILE_SIZE)
        return false;
    nPhase = 0;
    EnterDugCell();
    return true;
}

bool cDwarf::TryToDig()
{
    MaybeTire(EVENT_Toil);
    if (Random(DiggingRange()) <= GroundLayer(x, y))
        return false;
    ReportWorkStep(nPhase);
    nPhase += DIG_PIXELS;
    return true;
}

void cDwarf::EnterDugCell()
{
    if (nDirection == DIR_Up) {
        Report(WORKER_Done);
        MoveBy(0, -1);
        return;
    }
    MoveBy(StepX(nDirection), StepY(nDirection));
    if (nDirection != DIR_Down)
        MaybeFindStones(x, y);
    Report(WORKER_Done);
}

bool cDwarf::StepWork()
{
    bBusy = true;
    if (nStayKind == WORK_Pause) {
        if (--nTimer <= 0) {
            nStayKind = WORK_AfterPause;
            ReportWorkStep(++nPhase);
        }
        return false;
    }

    if (++nTimer < WORK_StepTicks)
        return false;
    nTimer = 0;
    if (!HasCommanderOrStops(WORK_CheckLine))
        return true;
    // With a mood of 50: six steps of 10 ticks, a pause of 150 that ends with step 7, and six more
    // steps, 270 ticks in all.
    if (++nPhase == WORK_StepBeforePause) {
        nStayKind = WORK_Pause;
        nTimer = S16(200 - nMood);
    }
    if (nPhase < WORK_Steps) {
        ReportWorkStep(nPhase);
        return false;
    }

    nStayKind = WORK_BeforePause;
    nPhase = 0;
    Report(WORKER_Done);
    bBusy = false;
    MaybeTire(EVENT_Work);
    return true;
}

// A lift is no house: a ride has no pInside, and so neither door nor count nor reports.
bool cDwarf::StepHouse()
{
    // nTimer counts DOOR_TICKS twice: on the way in, and from 0 again on the way out, where
    // IsLeavingHouse() leads to LeaveHouse() and not to another stay.
    bBusy = true;
    if (++nTimer < DOOR_TICKS)
        return false;
    if (IsLeavingHouse()) {
        LeaveHouse();
        return true;
    }

    if (nTimer == DOOR_TICKS && pInside)
        PassDoorInwards();
    // Must run before nTimer is compared, because StepStay() may move it forward, and after the
    // test for DOOR_TICKS, which such a jump could miss.
    const int nLength = StepStay();
    if (nTimer <= nLength)
        return false;

    if (pInside && pInside->bDoorBusy) {
        // Someone else has the door: the stay goes back by 12 to 51 ticks.
        nTimer = S16(nLength - 12 - Random(40));
        return false;
    }
    if (pInside)
        pInside->bDoorBusy = true;
    nTimer = 0;
    nFacing = DIR_Down;
    return false;
}

void cDwarf::PassDoorInwards()
{
    // The door was held on the way in. nInside rises here and falls in LeaveHouse(), so the two
    // must stay paired.
    cWorkPlace* pHouse = pInside;
    pHouse->bDoorBusy = false;
    if (nStayKind >= STAY_DoorRight)
        pHouse->WorkerEvent(this, WORKER_Entered);
    ++pHouse->nInside;
}

// Returns the nTimer at which the stay ends.
int cDwarf::StepStay()
{
    switch (nStayKind) {
    case STAY_Mine:
        if (pInside && pInside->nType == WORKPLACE_Mining)
            GatherOre(*this, static_cast<cMiningPlace&>(*pInside));
        return 500 - 4 * nMood;
    case STAY_Rest: return RestEnd();
    case STAY_Lift:
        // Here nOffsetY holds the row to arrive at, not pixels. It is cleared at once, so the ride
        // moves the dwarf a single time.
        if (nOffsetY > 0)
            y = U8(nOffsetY);
        nOffsetY = 0;
        return LIFT_RIDE_Ticks;
    default:
        if (nCommand != COMMAND_None && IsAtHome())
            nTimer = std::max<S16>(nTimer, STAY_TIMER_Shower);
        return STAY_TIMER_End;
    }
}

void cDwarf::LeaveHouse()
{
    nTimer = 0;
    if (cWorkPlace* pHouse = pInside) {
        if (pCommander == pHouse)
            Report(WORKER_Left);
        pHouse->bDoorBusy = false;
        --pHouse->nInside;
        pInside = nullptr;
    }

    if (nStayKind < STAY_DoorRight) {
        MaybeTire(EVENT_Toil);
        // A mood of 15 or less is always unhappy, one of 35 or more never; at 25 it is ten draws
        // in twenty.
        if (pCommander)
            Report(15 + Random(20) >= nMood ? WORKER_DoneUnhappy : WORKER_Done);
    }
    bBusy = false;
    nStayKind = 0;
}
