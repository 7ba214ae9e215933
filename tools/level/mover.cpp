/*
 * Lists and makes the moves of a search through the states of a level. ListMoves offers uses,
 * walks and waits for the dwarfs; Make carries one out up to the moment the dwarf stands still,
 * and Settle lets the level come to rest and takes what is harmless to take. Every step goes
 * through Perform, which records it, so that a saved Position holds both the state and the way to
 * it. Much depends on IsTimeless: only then may a dwarf be moved without playing his walk.
 */
#include "level/mover.h"

#include "colony/creatures/dwarf.h"
#include "level/ways.h"
#include "temple/script.h"

#include <algorithm>
#include <set>
#include <utility>

namespace {

constexpr int SHORT_WAIT = 8; // ticks: as long as a stone moves

// A light can be lit while its state is 0, a bonus taken while its state is not.
bool CanBePickedUp(const cJrObject* pObject)
{
    return pObject->IsLight() ? !pObject->state : pObject->IsBonus() && pObject->state;
}

// Doors whose state is set are never worth it, an exit only if the search may leave now, and any
// other door only if it leads to a cell other than its own.
bool IsWorthUsing(const cJrObject* pObject, bool bMayLeave)
{
    if (!pObject->IsDoor())
        return pObject->IsLever() || CanBePickedUp(pObject);
    const auto* pDoor = static_cast<const cJrDoor*>(pObject);
    if (pDoor->state || pDoor->IsExit())
        return !pDoor->state && bMayLeave;
    return POINT{pDoor->target_x, pDoor->target_y} != CellOf(pDoor);
}

bool IsPlaceToStand(POINT pt)
{
    const cJrObject* pObject = JrFindObjectAt(pt.x, pt.y);
    return !pObject || !(pObject->IsStop() || pObject->IsBlocker());
}

} // namespace

// Members are built in the order of their declaration, and here that matters: the visit must be
// running before the player looks up the party and the zones go through the objects. The plan and
// the coverage are kept as references and must outlive the mover.
cMover::cMover(const TemplePlan& templePlan, U32 nTakenMask, Coverage& searchCoverage)
    : plan(templePlan), coverage(searchCoverage), visit(plan, {.nTakenMask = nTakenMask}),
      player([this] { Tick(); }), zones(plan)
{
}

void cMover::Tick()
{
    const S32 nCounterBefore = nJrScriptCounter;
    cVisit::Tick();
    // Judged anew in each tick, so it tells only whether the last one moved the counter.
    bCounterRuns = nJrScriptCounter != nCounterBefore;
    ++nTicksRun;
}

bool cMover::Gather()
{
    for (int nPlace = 1; nPlace < plan.nParty; ++nPlace) {
        if (!Perform({.nKind = STEP_Select, .nNumber = nPlace}))
            return false;
        const cWays ways(plan.ptStart);
        // The place must have a closed side for the dwarf to be held against, or he would wander
        // off while others are steered. The start itself has to stay free for the next one.
        const auto pAside = std::ranges::find_if(ways.Cells(), [&](POINT pt) {
            return pt != plan.ptStart && !zones.IsSpecial(pt) && !cWays::IsHole(pt) &&
                   HoldingKeyAt(pt) != DIR_None;
        });
        if (pAside == ways.Cells().end() || !Perform({STEP_Go, *pAside}))
            return false;
    }
    // The wait of one tick is there for the rest that follows it.
    return Perform({.nKind = STEP_Select, .nNumber = plan.nParty}) &&
           (IsLevelAtRest() || Perform({.nKind = STEP_Wait, .nNumber = 1}));
}

Position cMover::Save() const
{
    return {TakeSnapshot(player, plan.nParty), aSteps, bCounterRuns};
}

void cMover::Restore(const Position& position)
{
    RestoreSnapshot(position.snapshot, player, plan.nParty);
    // The snapshot is stored without this flag, so it has to be put back by hand. The ticks run so
    // far are not taken back, as they measure the work done.
    bCounterRuns = position.bCounterRuns;
    aSteps.clear();
}

// Nothing happens unless a dwarf makes it happen.
bool cMover::IsTimeless() const
{
    return !bCounterRuns && IsLevelAtRest() && !IsRideDue();
}

std::vector<Move> cMover::ListMoves(bool bMayLeave, const std::vector<Condition>& aConditions)
{
    for (const cJrObject* pObject : cJrObject::All())
        coverage.abChanged[CellOf(pObject)] |= pObject->ever_changed;

    std::vector<Move> aMoves;
    std::set<int> zonesDone;
    // Place 0 stands for the selected dwarf, who thus comes first. If 1 and 2 share a zone and 2
    // is selected, only 2 gets moves. Places whose dwarf is not in the level are passed over.
    for (int i = 0; i <= plan.nParty; ++i) {
        const int nDwarf = i == 0 ? player.nSelected : i; // of two in one zone, the selected one goes on
        const cDwarf* pDwarf = player.Dwarf(nDwarf);
        if (!pDwarf || !zonesDone.insert(zones.Of(CellOf(pDwarf))).second)
            continue;
        const cWays ways(CellOf(pDwarf));
        for (POINT pt : ways.Cells())
            coverage.abReached[pt] = true;
        AddUses(nDwarf, ways, bMayLeave, aMoves);
        AddWalks(nDwarf, ways, aMoves);
        // Special cells are left out because AddWalks deals with them.
        for (const Condition& condition : aConditions)
            if (!condition.nState && !zones.IsSpecial(condition.ptCell) && ways.Reaches(condition.ptCell))
                aMoves.push_back(MoveTo(nDwarf, STEP_Go, condition.ptCell, ways));
    }

    // A level in motion gets a short wait, one at rest with something still due a wait until an
    // object changes its state. In a timeless level waiting would lead nowhere, so none is
    // offered.
    if (!IsLevelAtRest())
        aMoves.push_back({player.nSelected, {.nKind = STEP_Wait, .nNumber = SHORT_WAIT}});
    else if (!IsTimeless())
        aMoves.push_back({player.nSelected, {.nKind = STEP_Wait}});
    return aMoves;
}

// From a switch a dwarf only steps down, since that changes the level under the ways beyond.
void cMover::AddUses(int nDwarf, const cWays& ways, bool bMayLeave, std::vector<Move>& aMoves) const
{
    if (ways.IsTrigger(ways.Cells().front()))
        return;
    // A click leaves the way to the game, which will do only if nothing can happen on it.
    // Otherwise the player steers along the way found here.
    const StepKind nKind = IsTimeless() && !ways.HasTraps() ? STEP_Click : STEP_Use;
    for (const cJrObject* pObject : cJrObject::All())
        if (ways.Reaches(CellOf(pObject)) && IsWorthUsing(pObject, bMayLeave))
            aMoves.push_back(MoveTo(nDwarf, nKind, CellOf(pObject), ways));
}

// To every trigger and platform, and for a party also to some cell of every zone, to be there in time.
void cMover::AddWalks(int nDwarf, const cWays& ways, std::vector<Move>& aMoves) const
{
    const POINT ptFrom = ways.Cells().front();
    std::set<int> zonesDone = {zones.Of(ptFrom)};
    for (POINT pt : std::span(ways.Cells()).subspan(1)) {
        bool bWorthIt = false;
        // Only the cells one step away, for the reason given at AddUses.
        if (ways.IsTrigger(ptFrom))
            bWorthIt = ways.CellBefore(pt) == ptFrom;
        else if (ways.IsTrigger(pt) || zones.IsSpecial(pt))
            bWorthIt = IsPlaceToStand(pt);
        else if (!zonesDone.contains(zones.Of(pt)) && (plan.nParty > 1 || !IsTimeless()))
            bWorthIt = HoldingKeyAt(pt) != DIR_None && zonesDone.insert(zones.Of(pt)).second;
        if (bWorthIt)
            aMoves.push_back(MoveTo(nDwarf, STEP_Go, pt, ways));
    }
}

Move cMover::MoveTo(int nDwarf, StepKind nKind, POINT ptCell, const cWays& ways) const
{
    Move move{nDwarf, {nKind, ptCell}};
    // The last step onto a trigger must really be walked to set it off. With a trigger on (7, 4)
    // reached from (6, 4), the dwarf is put on (6, 4).
    if (IsTimeless() && !ways.IsTrigger(ways.Cells().front()))
        move.ptShortcut = ways.IsTrigger(ptCell) ? ways.CellBefore(ptCell) : ptCell;
    return move;
}

bool cMover::Perform(const Step& step)
{
    // Recorded before it is tried, so a failed step is in the list as well.
    aSteps.push_back(step);
    return player.Perform(step);
}

bool cMover::Make(const Move& move)
{
    if (move.nDwarf != player.nSelected && !Perform({.nKind = STEP_Select, .nNumber = move.nDwarf}))
        return false;
    if (cDwarf* pDwarf = player.Dwarf(move.nDwarf); move.ptShortcut) {
        // The skipped walk is still charged, at eight ticks a cell: from (2, 5) to (6, 4) that is
        // 4 + 1 cells, or 40 ticks.
        nTicksRun += SHORT_WAIT *
                     (std::abs(move.ptShortcut->x - pDwarf->x) + std::abs(move.ptShortcut->y - pDwarf->y));
        pDwarf->x = U16(move.ptShortcut->x);
        pDwarf->y = U8(move.ptShortcut->y);
    }
    Step step = move.step;
    step.bHurry = true;
    return Perform(step);
}

bool cMover::Settle()
{
    // The step is now followed by a rest, and a replay has to do the same. At least one step must
    // have been made since the last Restore.
    aSteps.back().bHurry = false;
    if (!player.Rest())
        return false;
    // Each round looks at the level afresh, since taking one thing changes what is left to take.
    while (IsTimeless() && PickUpOne()) {
    }
    return true;
}

// Taking bonuses and lighting lights at once spares the search all the orders in which that could be done.
bool cMover::PickUpOne()
{
    const cDwarf* pDwarf = player.Dwarf(player.nSelected);
    if (!pDwarf || zones.IsSpecial(CellOf(pDwarf)))
        return false;
    const cWays ways(CellOf(pDwarf));
    std::vector<std::pair<std::ptrdiff_t, cJrObject*>> aByDistance;
    for (cJrObject* pObject : cJrObject::All())
        if (CanBePickedUp(pObject) && ways.Reaches(CellOf(pObject)))
            aByDistance.emplace_back(std::ranges::find(ways.Cells(), CellOf(pObject)) - ways.Cells().begin(),
                                     pObject);
    std::ranges::sort(aByDistance);

    // Ends with the first success. After a failure the state has been restored, so the ways found
    // above still hold for the next candidate.
    return std::ranges::any_of(aByDistance, [&](const auto& candidate) {
        const Move move =
            MoveTo(player.nSelected, ways.HasTraps() ? STEP_Use : STEP_Click, CellOf(candidate.second), ways);
        return PickUpIfHarmless(move, cJrObject::IndexOf(cJrObject::pFirst, candidate.second));
    });
}

// What sets a rule off is left to the search.
bool cMover::PickUpIfHarmless(const Move& move, std::size_t nObject)
{
    const Position before = Save();
    Facts expected = CurrentFacts();
    if (Make(move) && player.Rest()) {
        aSteps.back().bHurry = false;
        const Facts facts = CurrentFacts();
        // Puts the object's new fact among the expected ones and compares the old one with it. If
        // object 4 alone has changed, the lists now agree; if door 9 has moved too, they differ
        // and the move is undone.
        const bool bTaken = std::exchange(expected[nObject], facts[nObject]) != facts[nObject];
        // Only the objects' facts are compared, as the dwarf may well have changed his zone.
        if (bTaken &&
            std::equal(facts.begin(), facts.begin() + cJrObject::Count(cJrObject::pFirst), expected.begin()))
            return true;
    }
    Restore(before);
    // Restore has emptied the list, but the steps made before this attempt still count.
    aSteps = before.aSteps;
    return false;
}
