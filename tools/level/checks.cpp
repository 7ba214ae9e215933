/*
 * Judges a temple plan and its written solution. CheckTemple gathers the faults of the plan
 * itself, plays the solution once for each seed, and then asks whether mere walking would have
 * won. Each cVisit sets up the level in state shared by the whole program, which helpers such as
 * HasObstacles and MarkStroll read. A visit must therefore be alive while they run, even where its
 * variable seems idle.
 */
#include "level/checks.h"

#include "colony/creatures/dwarf.h"
#include "colony/places/entry.h"
#include "core/text.h"
#include "level/player.h"
#include "level/sketch.h"
#include "level/visit.h"
#include "level/ways.h"
#include "plans/tile_choice.h"
#include "temple/script.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int LARGEST_PARTY = 9; // the portrait strip has no more places

// What one visit came to.
struct Outcome {
    std::string sFault;
    U32 nTaken = 0;
    std::vector<POINT> aWinningCells; // where the selected dwarf was when a piece was taken
};

bool IsNeverShown(const TemplePlan& plan, const cJrObject* pObject)
{
    return pObject->IsBonus() && !pObject->state &&
           std::ranges::count(plan.aNeverShown, CellOf(pObject)) != 0;
}

bool HasNoFloor(const TemplePlan& plan, POINT pt)
{
    return plan.PassBits(pt) & PASS_NoFloor;
}

// Null if the object sits well.
const char* FaultOfSeat(const TemplePlan& plan, const cJrObject* pObject)
{
    const POINT ptFirst = CellOf(pObject);
    const POINT ptLast{pObject->tile_x2, pObject->tile_y2};
    for (int y = ptFirst.y; y <= ptLast.y; ++y) {
        for (int x = ptFirst.x; x <= ptLast.x; ++x) {
            if (plan.IsRock({x, y}))
                return "lies in the rock";
            // All rows but the lowest must lack a floor, and the lowest must have one. An elevator
            // over rows 3 to 6 needs air in 3, 4 and 5 and a floor in 6.
            if (pObject->type == JR_Elevator && HasNoFloor(plan, {x, y}) != (y < ptLast.y))
                return "needs a shaft of air over a floor";
        }
    }
    if (pObject->type == JR_Elevator) {
        const Shaft* pShaft = FindShaft(plan.nLevel, ptFirst);
        // The line must also end at the same row as the object.
        return pShaft && pShaft->nFoot == ptLast.y ? nullptr : "needs its line in assets/temple/shafts.table";
    }
    if (pObject->type == JR_WallStone)
        return plan.HasFloor(ptFirst) && plan.HasFloor(ptLast) && !plan.IsClosed(ptFirst, DIR_Right)
                   ? nullptr
                   : "needs two floors with no wall between them";
    if (pObject->IsStone())
        return plan.IsClosed(ptFirst, DIR_Down) ? "needs a ladder through it, or air in its upper cell"
                                                : nullptr;

    // Elevators and stones have returned by now; these tests are for the other kinds.
    const bool bStoodOn = pObject->IsDoor() || pObject->IsBonus() || dynamic_cast<const cJrSwitch*>(pObject);
    if (bStoodOn && !plan.HasFloor(ptFirst))
        return "needs a floor";
    if (pObject->type == JR_Turnstile && !(plan.PassBits(ptFirst) & PASS_Right))
        return "needs a way to the right";
    return nullptr;
}

Outcome PlayVisit(const TemplePlan& plan, const Steps& aSteps, VisitSetup setup)
{
    Outcome outcome;
    const cVisit visit(plan, setup);
    cPlayer player([&] {
        cVisit::Tick();
        // Adds one cell whenever the count of pieces is ahead of the list. Two pieces taken in one
        // tick are thus noted in two, and one taken while no dwarf is selected waits until one is.
        if (pJrSelectedDwarf && visit.pTemple->nGot3 > outcome.aWinningCells.size())
            outcome.aWinningCells.push_back(CellOf(pJrSelectedDwarf));
    });
    outcome.sFault = player.Play(aSteps);
    if (outcome.sFault.empty() && !cVisit::TickToEnd())
        outcome.sFault = "not all the party comes out";
    outcome.nTaken = visit.pTemple->nTakenMask;

    // The light is read at the end of the visit, so a thing may be taken in the dark if light
    // reaches it later. An earlier fault is kept.
    for (const cJrObject* pObject : Countables())
        if (outcome.sFault.empty() && pObject->ever_changed &&
            MapLight(pObject->tile_x, pObject->tile_y) < LIGHT_EXPLORED)
            outcome.sFault = ObjectLabel(pObject) + " is taken unseen: no light ever reaches it";
    return outcome;
}

// Each seed has a mood, and so a speed, of its own, lest a solution hang on one lucky tick.
VisitSetup SetupFor(U32 nSeed, U32 nTakenMask)
{
    constexpr int LOWEST_MOOD = 50, MOODS = 51, STRIDE = 23;
    // Seeds count from 1 and give the moods 50, 73, 96, 68 and so on, all within 50 to 100. As 23
    // and 51 share no factor, 51 seeds pass before a mood returns.
    return {.nSeed = nSeed, .nTakenMask = nTakenMask, .nMood = LOWEST_MOOD + int(nSeed - 1) * STRIDE % MOODS};
}

std::string MissingLabels(const TemplePlan& plan, U32 nMask)
{
    // Needed only for the level it sets up; the visits that PlayVisit made are over by now.
    const cVisit visit(plan);
    return TreasureLabels(nMask);
}

// Empty if every visit ends well and nothing is left behind.
std::string FaultOfSolution(const TemplePlan& plan, const Solution& solution, const Treasures& treasures,
                            U32 nSeed)
{
    U32 nTaken = 0;
    for (std::size_t i = 0; i < solution.aVisits.size(); ++i) {
        // Each visit starts with nothing taken, whatever the visits before it collected.
        const Outcome outcome = PlayVisit(plan, solution.aVisits[i], SetupFor(nSeed, 0));
        if (!outcome.sFault.empty())
            return Format("visit %d: ", int(i) + 1) + outcome.sFault;
        nTaken |= outcome.nTaken;
        // The first visit must take every piece. nTaken only grows, so this can fail on the first
        // round alone, and the text is right to name visit 1. Other treasures may be spread over
        // all visits.
        if (treasures.nPieces & ~nTaken)
            return "visit 1 leaves a piece behind";
    }
    if (treasures.nShown & ~nTaken)
        return "no visit collects" + MissingLabels(plan, treasures.nShown & ~nTaken);

    // Played with everything already taken, to show that the party still gets out.
    if (ChangesOnRevisit(plan.nLevel))
        if (const Outcome outcome = PlayVisit(plan, solution.aRevisit, SetupFor(nSeed, TAKEN_All));
            !outcome.sFault.empty())
            return "revisit: " + outcome.sFault;
    return "";
}

bool HasObstacles()
{
    int nDoors = 0;
    for (const cJrObject* pObject : cJrObject::All()) {
        if (pObject->IsStone() || pObject->IsStop() || pObject->IsBlocker() || pObject->type == JR_Elevator)
            return true;
        nDoors += pObject->IsDoor();
    }
    // One door is the start itself; only a second one is an obstacle.
    return nDoors > 1;
}

// Walking, climbing and falling through the level as it starts, over plates but through no door.
void MarkStroll(POINT ptFrom, cCellTable<bool>& abReached)
{
    const cWays ways(ptFrom);
    for (POINT pt : ways.Cells()) {
        // Marking a cell before going on from it ends the recursion, even where triggers lead to
        // each other in a circle.
        if (std::exchange(abReached[pt], true) || !ways.IsTrigger(pt))
            continue;
        // Falls to the first cell that has a floor and no way down, and strolls on from there.
        if (cWays::IsHole(pt))
            while (MapPass(pt.x, pt.y) & (PASS_NoFloor | PASS_Down))
                ++pt.y;
        MarkStroll(pt, abReached);
    }
}

bool IsWonByStrolling(const TemplePlan& plan, const Steps& aSteps)
{
    const std::vector<POINT> aCells = PlayVisit(plan, aSteps, {}).aWinningCells;
    // Set up after the solution has been played, so that the stroll meets the level as it starts
    // and not as the solution left it.
    const cVisit visit(plan);
    cCellTable<bool> abReached;
    MarkStroll(plan.ptStart, abReached);
    // Without obstacles, walking is all there is, so it does not count as a stroll. An empty list
    // is ruled out because all_of would be true for it.
    return HasObstacles() && !aCells.empty() &&
           std::ranges::all_of(aCells, [&](POINT pt) { return abReached[pt]; });
}

} // namespace

Treasures TreasuresOf(const TemplePlan& plan)
{
    const cVisit visit(plan);
    Treasures treasures;
    // The bit moves on with every countable object, wanted or not, because these masks are
    // compared with nTakenMask: the third object has bit 4.
    U32 nBit = 1;
    for (const cJrObject* pObject : Countables()) {
        treasures.nPieces |= pObject->type == JR_Piece ? nBit : 0;
        treasures.nShown |= IsNeverShown(plan, pObject) ? 0 : nBit;
        nBit <<= 1;
    }
    return treasures;
}

// For these levels alone, FaultOfSolution also plays the solution's aRevisit.
bool ChangesOnRevisit(int nLevel)
{
    return nLevel == 16 || nLevel == 21 || nLevel == 22 || nLevel == 55;
}

Words FindPlanFaults(const TemplePlan& plan)
{
    Words asFaults;
    const cVisit visit(plan);
    const cJrObject* pDoor = JrFindObjectAt(plan.ptStart.x, plan.ptStart.y);
    // A state of 0 is an open door.
    if (!pDoor || !pDoor->IsDoor() || pDoor->state)
        asFaults.push_back("the start, " + CellText(plan.ptStart) + ", is no open door");
    if (plan.nParty < 1 || plan.nParty > LARGEST_PARTY)
        asFaults.push_back(Format("a party has 1 to %d dwarfs", LARGEST_PARTY));
    for (const cJrObject* pObject : cJrObject::All())
        if (const char* szFault = FaultOfSeat(plan, pObject))
            asFaults.push_back(ObjectLabel(pObject) + " " + szFault);
    return asFaults;
}

Verdict CheckTemple(const TemplePlan& plan, const Solution& solution, int nSeeds)
{
    // Faults of the plan do not stop the solution from being played, so one run can report both.
    Verdict verdict{FindPlanFaults(plan)};
    if (solution.aVisits.empty()) {
        verdict.asFaults.push_back("the solution has no visit");
        return verdict;
    }

    const Treasures treasures = TreasuresOf(plan);
    std::string sFirstLoss;
    bool bFirstSeedWon = false;
    // nSeeds must be at least 1, since seed 1 has to be won in any case.
    for (int nSeed = 1; nSeed <= nSeeds; ++nSeed) {
        const std::string sFault = FaultOfSolution(plan, solution, treasures, U32(nSeed));
        verdict.nSeedsWon += sFault.empty();
        bFirstSeedWon |= nSeed == 1 && sFault.empty();
        if (sFirstLoss.empty() && !sFault.empty())
            sFirstLoss = Format("seed %d: ", nSeed) + sFault;
    }
    // A lone dwarf must win with every seed, a larger party with more than half: 6 of 10, or 3 of
    // 5. Only the first loss is reported.
    if (!bFirstSeedWon || verdict.nSeedsWon < (plan.nParty == 1 ? nSeeds : nSeeds / 2 + 1))
        verdict.asFaults.push_back(sFirstLoss);

    // The mark must agree both ways: an unmarked stroll is a fault, and so is a mark on a level
    // that needs more. If the first seed was lost, the cells of the solution prove nothing.
    if (bFirstSeedWon && IsWonByStrolling(plan, solution.aVisits[0]) != plan.bStroll)
        verdict.asFaults.push_back(plan.bStroll
                                       ? "the plan is marked as a stroll, but is none"
                                       : "walking alone from the start reaches the switch that wins");
    return verdict;
}
