// What a dwarf does with no errand: wandering, idling, looking for a home, strolling and eating.
#include "colony/creatures/dwarf.h"
#include "colony/events.h"
#include "colony/places/heap.h"
#include "colony/places/house.h"
#include "core/modes.h"
#include "core/random.h"
#include "core/trace.h"

#include <algorithm>
#include <bit>

namespace {

// Read from the top: the first row whose threshold the dwarf's spirits reach.
struct EmotionStep {
    int nFrom;
    Emotion nEmotion;
};

// The thresholds must fall from row to row, since the first match wins: spirits of 100 pass over
// 110 and take the row of 95.
constexpr EmotionStep aIdleEmotions[] = {
    {172, EMOTION_Cheer},    {150, EMOTION_Merry},   {140, EMOTION_Playful}, {135, EMOTION_Glad},
    {130, EMOTION_Daydream}, {110, EMOTION_Content}, {95, EMOTION_Breather}, {73, EMOTION_Puzzled},
    {60, EMOTION_Bored},     {40, EMOTION_Grumble},  {20, EMOTION_Nap},      {7, EMOTION_Angry},
    {6, EMOTION_Sulk},       {0, EMOTION_Despair},
};
constexpr int SPIRITS_TooHighToNap = 110; // while the colony rests, all below this nap

constexpr EmotionStep aStrollEmotions[] = {
    {180, EMOTION_Cheer}, {150, EMOTION_Glad},   {120, EMOTION_Content}, {90, EMOTION_Breather},
    {45, EMOTION_Bored},  {20, EMOTION_Grumble}, {0, EMOTION_Angry},
};

struct Treat {
    Material nMaterial;
    int nRange; // it cheers if a draw from this range lies above the difficulty
    int nEventSub;
};
constexpr Treat aTreats[] = {{MATERIAL_Pizza, 140, EVENT_SUB_Pizza},
                             {MATERIAL_IceCream, 120, EVENT_SUB_IceCream}};

Emotion PickEmotion(std::span<const EmotionStep> aSteps, int nSpirits)
{
    // The result is used without a test for the end, so a table has to close with a row for 0 and
    // the spirits must not be negative.
    return std::ranges::find_if(aSteps, [=](EmotionStep step) { return nSpirits >= step.nFrom; })->nEmotion;
}

Emotion PickStrollEmotion(int nSpirits)
{
    // The remainders mix the outcomes: 90 is a multiple of 3 and takes its emotion from the table,
    // 92 gives EMOTION_Stay1, 88 EMOTION_Stay2 and 74 EMOTION_Stay3.
    if (nSpirits % 3 == 0 || nSpirits <= 50)
        return PickEmotion(aStrollEmotions, nSpirits);
    if (nSpirits % 7 < 2)
        return EMOTION_Stay1;
    return nSpirits % 5 < 4 ? EMOTION_Stay2 : EMOTION_Stay3;
}

// The cells from here to the shaft's next side exit; 0 if it has none in reach.
int DistanceToExit(int x, int y, int nDirection)
{
    // One cell more than MAX_REPEATS, because the first step is not a repeat. The search also ends
    // at the map's edge and where the shaft is closed in this direction.
    for (int nCells = 1; nCells <= MAX_REPEATS + 1; ++nCells) {
        y += StepY(nDirection);
        if (!IsMapRow(y))
            break;
        if (MapPass(x, y) & PASS_Floor)
            return nCells;
        if (!(MapPass(x, y) & SideBit(nDirection)))
            break;
    }
    return 0;
}

} // namespace

void cDwarf::SpendFreeTime()
{
    // Steering comes first: if its way is closed the dwarf waits rather than choosing another.
    // Only a dwarf that is neither steered nor selected wanders by itself.
    const U8 nWays = PassHere() & SIDE_All;
    if (nWays & SideBit(nSteerDir))
        PushAction(MoveEntry(nSteerDir).nAction, nSteerDir);
    else if (nSteerDir)
        PushAction(ACTION_Wait, 30 + Random(30));
    else if (this == pJrSelectedDwarf)
        PushAction(ACTION_Wait, 100 + Random(100));
    else if (nWays == 0)
        EscapeFromClosedCell();
    else
        Wander(nWays);
}

void cDwarf::EscapeFromClosedCell()
{
    DebugTrace("NO EXIT: Dwarf at Pos %d, %d has no way out.\n", x, y);
    GiveUpJob();
    PushAction(ACTION_Wait, 30 + Random(30));

    // With an open cell above, the dwarf stays where it is, as does one without a home. The wait
    // is queued in either case.
    const bool bOpenAbove = y > 0 && (MapPass(x, y - 1) & PASS_NoFloor);
    if (pHome && !bOpenAbove) {
        DebugTrace("-> Warp Home\n");
        MoveBy(pHome->xDoor - x, pHome->y2 - y);
    }
}

void cDwarf::Wander(U8 nWays)
{
    // A climber does not turn back while there is another way; if the way back is the only one, it
    // is kept.
    if (nAction == ACTION_Climb && !std::has_single_bit(nWays))
        nWays &= ~SideBit(Opposite(nDirection));

    // A walk goes on three times in four and a climb seven times in eight. Otherwise the dwarf
    // chooses anew, and idling is left for when neither walk nor climb was picked.
    const bool bWayOn = nWays & SideBit(nDirection);
    if (bWayOn && nAction == ACTION_Walk && Random(4) != 0)
        PushAction(ACTION_Walk, nDirection);
    else if (bWayOn && nAction == ACTION_Climb && Random(8) != 0)
        QueueClimb(nDirection);
    else if ((nWays & PASS_Floor) && Random(3) != 0)
        QueueWalk(nWays);
    else if ((nWays & PASS_Up) && (RandomCoin() || !(nWays & PASS_Down)))
        QueueClimb(DIR_Up);
    else if (nWays & PASS_Down)
        QueueClimb(DIR_Down);
    else if (Random(matLoad.IsEmpty() ? 2 : 5) == 0)
        QueueWalk(nWays);
    else
        Idle();
}

void cDwarf::QueueWalk(U8 nWays)
{
    // With both sides open a coin decides; with one open, that one is taken.
    const bool bLeft = ((nWays & PASS_Left) && RandomCoin()) || !(nWays & PASS_Right);
    PushAction(ACTION_Walk, bLeft ? DIR_Left : DIR_Right);
}

void cDwarf::QueueClimb(int nClimbDirection)
{
    // The first cell is the step itself, so an exit 3 cells away is a climb with 2 repeats.
    if (const int nCells = DistanceToExit(x, y, nClimbDirection))
        PushAction(ACTION_Climb, MoveParameter(nClimbDirection, nCells - 1));
    else
        PushAction(ACTION_Wait);
}

void cDwarf::Idle()
{
    // Read before the load is dropped, so a dwarf that has just put it down still only waits this
    // time and does not look for a home.
    const bool bCarrying = !matLoad.IsEmpty();
    if (bCarrying && cHaufenPlace::IsFloorCell(x, y))
        cHaufenPlace::DropLoad(x, y, matLoad);
    if (!bCarrying && nCommand == COMMAND_None && Random(3) == 0)
        LookForHome();

    const int nSpirits = Random(100) + nMood;
    // Odd spirits from 51 to 183 mean a plain wait. It is shorter in a good mood: 6 to 45 ticks at
    // mood 40.
    if (bCarrying || (nSpirits % 2 != 0 && nSpirits > 50 && nSpirits < 185))
        PushAction(ACTION_Wait, 6 + Random(60 - nMood / 2));
    else if (nIdleState == IDLE_Resting && nSpirits < SPIRITS_TooHighToNap)
        QueueEmotion(EMOTION_Nap);
    else
        QueueEmotion(PickEmotion(aIdleEmotions, nSpirits));
}

void cDwarf::LookForHome()
{
    // The colony's dwellings are not for a dwarf in a temple.
    const bool bSearches = !bJrMode && (!pHome || (pHome->nBooked == pHome->nCapacity && RandomPercent(5)));
    // A full home is given up only once another is found, and its booking is cancelled before the
    // pointer changes.
    if (cHousePlace* pNewHome = bSearches ? cWorkPlace::FindFreeDwelling(x, y) : nullptr) {
        if (pHome)
            pHome->CancelBooking();
        pHome = pNewHome;
    }

    // The draw runs from 25 to 84, so being homeless costs no mood up to difficulty 25 and always
    // does from 85 on.
    if (pHome)
        GoHome();
    else if (25 + Random(60) < nDifficulty)
        ChangeMood(-1, EVENT_Homeless);
}

void cDwarf::Stroll()
{
    // For a stroll yTarget is a width, not a row: with xTarget 10 and yTarget 4 the dwarf keeps to
    // columns 10 to 14.
    U8 nWays = PassHere();
    if (x <= xTarget)
        nWays &= ~PASS_Left;
    if (x >= xTarget + yTarget)
        nWays &= ~PASS_Right;

    if ((nWays & SideBit(nDirection)) && Random(3) != 0)
        PushAction(nAction, nDirection);
    else if ((nWays & PASS_Floor) && RandomCoin())
        QueueWalk(nWays);
    else
        QueueEmotion(PickStrollEmotion(Random(66) + nMood * 4 / 3));
}

void cDwarf::Eat()
{
    const U8 nWays = PassHere();
    if ((nWays & SideBit(nDirection)) && RandomCoin())
        return PushAction(nAction, nDirection);
    if ((nWays & PASS_Floor) && Random(3) == 0)
        return QueueWalk(nWays);

    const Treat* pTreat =
        std::ranges::find_if(aTreats, [this](Treat treat) { return matLoad[treat.nMaterial] > 0; });
    // With no treat left the command ends, but the wait below is still queued.
    if (pTreat == std::end(aTreats)) {
        Release();
    } else {
        --matLoad[pTreat->nMaterial];
        // At difficulty 100 a pizza cheers for 39 draws of 140 and an ice cream for 19 of 120.
        if (Random(pTreat->nRange) > nDifficulty)
            ChangeMood(1, EVENT_Leisure, pTreat->nEventSub);
    }
    PushAction(ACTION_Wait, 10 + Random(10));
}
