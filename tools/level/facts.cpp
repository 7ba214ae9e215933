/*
 * Turns a running level into a list of hashes and rates how new such a list is. The zones are
 * worked out once, from the plan and its objects; FactsOfLevel then hashes the objects, the
 * counter and the dwarfs' zones through Mix. KeyOf folds the list into one number, while cNovelty
 * holds it against the parent's and remembers what it has met. Rate compares place by place, so
 * the order of the list matters to it, but not to KeyOf.
 */
#include "level/facts.h"

#include "colony/creatures/dwarf.h"
#include "level/visit.h"
#include "temple/script.h"
#include "world/grid.h"

#include <algorithm>
#include <numeric>

namespace {

// No script counts events further than this, or times anything of use beyond that.
constexpr S32 COUNTER_Events = 16;
constexpr S32 COUNTER_Ticks = 110;
constexpr S32 COUNTER_TickGrain = 6;

constexpr U64 FACT_Counter = 1000; // beyond every object's index
constexpr U64 FACT_Dwarf = 1001;

// What tells objects apart beyond their state. Animations count only as running or not, and
// heights in half tiles, since otherwise every frame would make a state of its own.
U64 DetailOf(const cJrObject* pObject)
{
    if (pObject->IsDoor()) {
        const auto* pDoor = static_cast<const cJrDoor*>(pObject);
        return Mix(pDoor->target_x << 8 | pDoor->target_y, pDoor->anim != 0);
    }
    if (pObject->type == JR_Elevator) {
        const auto* pElevator = static_cast<const cJrElevator*>(pObject);
        return Mix(pElevator->stop_row << 1 | pElevator->auto_ride, pElevator->height / (TILE_SIZE / 2));
    }
    if (pObject->IsStone())
        return Mix(static_cast<const cJrStone*>(pObject)->pending, pObject->anim != 0);
    if (pObject->IsBlocker())
        return pObject->anim != 0;
    return pObject->IsBonus() ? static_cast<const cJrBonus*>(pObject)->appear : 0;
}

} // namespace

cZones::cZones(const TemplePlan& plan)
{
    cCellTable<U8> anCutSides;
    for (const cJrObject* pObject : cJrObject::All()) {
        const POINT pt = CellOf(pObject);
        if (pObject->type == JR_WallStone) {
            // Cut on both sides whether the stone is open now or not, as a zone must stay walkable
            // when it moves.
            anCutSides[pt] |= PASS_Right;
            anCutSides[Neighbour(pt, DIR_Right)] |= PASS_Left;
        } else if (pObject->type == JR_Elevator) {
            // The shaft between both stops is marked in any case, and above it every further cell
            // that has no floor.
            for (int y = pObject->tile_y2; y >= pt.y || (plan.PassBits({pt.x, y}) & PASS_NoFloor); --y)
                abSpecial[{pt.x, y}] = true;
        } else if (pObject->IsStone() || pObject->IsStop() || pObject->IsBlocker() || pObject->IsPlate() ||
                   pObject->type == JR_Turnstile) {
            abSpecial[pt] = true;
        }
    }

    const auto IsPlain = [&](POINT pt) {
        return !abSpecial[pt] && !plan.IsRock(pt) && !(plan.PassBits(pt) & PASS_NoFloor);
    };
    const std::function<void(POINT, U16)> Spread = [&](POINT pt, U16 nZone) {
        anZone[pt] = nZone;
        // A special cell spreads to no side and is never spread into, so it stays a zone of one
        // cell.
        const int nSides = IsPlain(pt) ? plan.PassBits(pt) & ~anCutSides[pt] : 0;
        for (Direction nSide : {DIR_Right, DIR_Up, DIR_Left, DIR_Down})
            if (const POINT ptNext = Neighbour(pt, nSide);
                (nSides & SideBit(nSide)) && IsPlain(ptNext) && !anZone[ptNext])
                Spread(ptNext, nZone);
    };
    // Counted up before use, so the first zone is 1 and 0 still means a cell without a zone.
    U16 nZones = 0;
    for (int y = 0; y < PLAN_SIZE; ++y)
        for (int x = 0; x < PLAN_SIZE; ++x)
            if (!anZone[{x, y}] && (abSpecial[{x, y}] || IsPlain({x, y})))
                Spread({x, y}, ++nZones);
}

U64 Mix(U64 nOne, U64 nOther)
{
    // The order of the arguments matters. With the same nOne, two different nOther never collide,
    // because every step can be undone.
    U64 nHash = (nOne + 1) * 0x9E3779B97F4A7C15 + nOther;
    nHash = (nHash ^ nHash >> 30) * 0xBF58476D1CE4E5B9;
    nHash = (nHash ^ nHash >> 27) * 0x94D049BB133111EB;
    return nHash ^ nHash >> 31;
}

Facts FactsOfLevel(const cZones& zones, bool bCounterRuns)
{
    Facts facts;
    for (const cJrObject* pObject : cJrObject::All())
        facts.push_back(Mix(facts.size() << 1 | U64(pObject->state), DetailOf(pObject)));

    // While the counter runs, six ticks share a value: 50 gives 16 + 1 + 50 / 6 = 25, and 108 or
    // more gives 35. Counted events end at 16, so the two ranges never meet.
    const S32 nCount =
        bCounterRuns ? COUNTER_Events + 1 + std::min(nJrScriptCounter, COUNTER_Ticks) / COUNTER_TickGrain
                     : std::min(nJrScriptCounter, COUNTER_Events);
    facts.push_back(Mix(FACT_Counter, nCount));

    // Dwarfs are all alike: a fact says that a zone holds a first one, a second one and so on.
    const std::size_t nFirstDwarf = facts.size();
    for (const cDwarf* pDwarf : cDwarf::All()) {
        U64 nFact = Mix(FACT_Dwarf, zones.Of(CellOf(pDwarf)));
        // Three dwarfs in one zone get h, h + 1 and h + 2, whichever of them comes first.
        while (std::find(facts.begin() + nFirstDwarf, facts.end(), nFact) != facts.end())
            ++nFact;
        facts.push_back(nFact);
    }
    return facts;
}

U64 KeyOf(const Facts& facts)
{
    // The sum wraps around and ignores order, so two dwarfs who swap zones leave the key as it
    // was.
    return std::accumulate(facts.begin(), facts.end(), U64{0});
}

int cNovelty::Rate(const Facts& facts, const Facts& parentFacts, U64 nStage)
{
    bool bNewFact = false;
    bool bNewPair = false;
    for (std::size_t i = 0; i < facts.size(); ++i) {
        // Facts past the end of the parent's list count as changed, so an empty parent makes all
        // of them count.
        if (i < parentFacts.size() && facts[i] == parentFacts[i])
            continue;
        const U64 nFact = Mix(nStage, facts[i]);
        bNewFact |= See(nFact);
        // Adding the two facts gives a pair the same hash from either side. No loop stops early,
        // since all that is met must be marked.
        for (U64 nOther : facts)
            bNewPair |= See(Mix(nStage, facts[i] + nOther));
    }
    return bNewFact ? 1 : bNewPair ? 2 : 3;
}

bool cNovelty::See(U64 nHash)
{
    // This is a reference into the bit table, so the assignment below marks the entry. The mask
    // works only while the size is a power of two.
    auto bSeen = abSeen[nHash & (abSeen.size() - 1)];
    const bool bNew = !bSeen;
    bSeen = true;
    return bNew;
}
