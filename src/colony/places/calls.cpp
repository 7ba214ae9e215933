// The searches by which places find workers, materials, takers and homes. Each thins its candidates out
// by random draws, marks the rest, and lets one route search pick the nearest.
#include "colony/creatures/dwarf.h"
#include "colony/places/heap.h"
#include "colony/places/house.h"
#include "core/modes.h"
#include "core/random.h"
#include "world/route.h"

#include <cstdlib>

namespace {

// How far away a candidate may be. Columns do not wrap.
struct Reach {
    // Both limits are inclusive and measured from the start cell to either side.
    int nColumns;
    int nRows = MAP_HEIGHT;
};
constexpr Reach REACH_Short{23, 11};
constexpr Reach REACH_Medium{63, 31};
constexpr Reach REACH_Long{127, 63};
// With no row limit given, the full map height applies, so only columns restrict this reach and
// the next.
constexpr Reach REACH_Worker{126};
constexpr Reach REACH_Dwelling{62};

// One search for the nearest of many cells.
class cSearch {
public:
    // The route functions take no handle to a search, so one search is finished before the next
    // begins. FindMaterialSource has its answer before CallWorker opens a search of its own.
    cSearch(int xFrom, int yFrom) : ptFrom{xFrom, yFrom} { routBeginSearch(xFrom, yFrom); }

    bool StartsAt(int x, int y) const { return ptFrom == POINT{x, y}; }
    // Columns plus rows, not the length of a walkable route; the route search judges that later.
    int Distance(int x, int y) const { return std::abs(x - ptFrom.x) + std::abs(y - ptFrom.y); }
    bool Reaches(Reach reach, int x, int y) const
    {
        return std::abs(x - ptFrom.x) <= reach.nColumns && std::abs(y - ptFrom.y) <= reach.nRows;
    }

    void Mark(int x, int y, RoutMark nMark = ROUT_Place)
    {
        routMarkTarget(x, y, nMark);
        bMarked = true;
    }

    // With nothing marked the route search is spared and the hit is empty.
    RoutHit FindNearest() const { return bMarked ? routFindNearest() : RoutHit{}; }

private:
    POINT ptFrom;
    bool bMarked = false;
};

bool ThreeInFour()
{
    return Random(4) != 0;
}

bool IsFree(const cDwarf& dwarf, U8 nProfession)
{
    return dwarf.nCommand == COMMAND_None &&
           (nProfession == CALL_AnyProfession || dwarf.nProfession == nProfession);
}

// Only the largest part of the load counts: with 5 of one material and 3 of another, the dwarf is
// a carrier of the first.
bool Carries(const cDwarf& dwarf, U32 nMask)
{
    return MaterialBit(dwarf.matLoad.GetLargest()) & nMask;
}

// Work appeals to the cheerful and near. A visit appeals to those whose mood is close to the target.
bool AcceptsCall(const cDwarf& dwarf, int nDistance, int nMoodTarget)
{
    // A target of 0 means work. With mood 60 at distance 40 the draw must stay below 40, which
    // happens in 40 of 75 cases.
    if (nMoodTarget == 0)
        return Random(75) + nDistance / 2 < dwarf.nMood;
    // For a visit, distance 10 counts as near in 21 of 32 cases. That lifts the tolerance from 0
    // to 49 up to 25 to 74, and the gap between mood and target must be smaller. Dwarfs inside
    // something are not called for visits.
    const bool bNear = Random(32) > nDistance;
    const int nTolerance = Random(50) + (bNear ? 25 : 0);
    return nTolerance > std::abs(dwarf.nMood - nMoodTarget) && !dwarf.pInside;
}

// A route hit names only a cell, and several dwarfs may stand there, so the condition is tested
// again. The first match in list order is returned.
template <class Condition>
cDwarf* FindDwarfAt(int x, int y, Condition condition)
{
    for (cDwarf* pDwarf : cDwarf::All()) {
        if (pDwarf->IsAt(x, y) && condition(*pDwarf))
            return pDwarf;
    }
    return nullptr;
}

// Finds a free dwarf with empty hands. bForce overrides a refusal, but neither the reach nor the
// conditions of IsCandidate.
cDwarf* FindWorker(U8 nProfession, int x, int y, int nMoodTarget, bool bForce)
{
    const auto IsCandidate = [=](const cDwarf& dwarf) {
        return IsFree(dwarf, nProfession) && dwarf.matLoad.IsEmpty();
    };
    cSearch search(x, y);
    for (cDwarf* pDwarf : cDwarf::All()) {
        if (!search.Reaches(REACH_Worker, pDwarf->x, pDwarf->y) || !IsCandidate(*pDwarf))
            continue;
        if (!AcceptsCall(*pDwarf, search.Distance(pDwarf->x, pDwarf->y), nMoodTarget) && !bForce)
            continue;
        // A willing dwarf already on the cell is taken at once, without a route search.
        if (pDwarf->IsAt(x, y))
            return pDwarf;
        search.Mark(pDwarf->x, pDwarf->y);
    }
    const RoutHit hit = search.FindNearest();
    // The mood draw is not repeated here, so of two candidates on the cell the one who had refused
    // may be returned.
    return hit ? FindDwarfAt(hit.x, hit.y, IsCandidate) : nullptr;
}

// The casts to cHousePlace in this file rely on places of these two sub-kinds being houses.
bool KeepsStock(const cWorkPlace& place)
{
    return place.nSubKind == WORKPLACE_SUBKIND_Store || place.nSubKind == WORKPLACE_SUBKIND_Machine;
}

// Stores do not fill up from one another's ordinary stock, or goods would only go to and fro.
bool TakesOutputOnly(const cWorkPlace& asker, const cHousePlace& source)
{
    // The restriction applies between two stores only. A store that is urgent or being demolished
    // may draw on the ordinary stock of another store too.
    if (asker.nSubKind != WORKPLACE_SUBKIND_Store || source.nSubKind != WORKPLACE_SUBKIND_Store)
        return false;
    const auto& store = static_cast<const cHousePlace&>(asker);
    return !store.IsBeingDemolished() && !store.Store.bUrgent;
}

// True, with the marking left unfinished, when a heap lies on the start cell itself.
bool MarkSourcePlaces(cSearch& search, const cWorkPlace& asker, U32 nMask)
{
    // Places that keep stock look further: 63 columns for heaps and 127 for houses, against 23 and
    // 63 for the others.
    const Reach heapReach = KeepsStock(asker) ? REACH_Medium : REACH_Short;
    const Reach houseReach = KeepsStock(asker) ? REACH_Long : REACH_Medium;
    for (const cWorkPlace* pPlace : cWorkPlace::All()) {
        if (pPlace == &asker)
            continue;
        if (pPlace->nType == WORKPLACE_Haufen) {
            const auto& heap = static_cast<const cHaufenPlace&>(*pPlace);
            // A heap takes part in half of the searches and a house in three of four, so the
            // nearest source is not the choice each time.
            if (!search.Reaches(heapReach, heap.x1, heap.y1) || !RandomCoin() ||
                !heap.Contents.HasAnyOf(nMask & heap.nFreeMask))
                continue;
            if (search.StartsAt(heap.x1, heap.y1))
                return true;
            search.Mark(heap.x1, heap.y1);
        } else if (KeepsStock(*pPlace)) {
            const auto& house = static_cast<const cHousePlace&>(*pPlace);
            // A house is marked at its door, in its bottom row, since that is the cell a dwarf has
            // to reach.
            if (search.Reaches(houseReach, house.xDoor, house.y2) && ThreeInFour() &&
                house.Store.HasStockOf(nMask, TakesOutputOnly(asker, house)))
                search.Mark(house.xDoor, house.y2);
        }
    }
    return false;
}

// The same for dwarfs that carry the material.
bool MarkCarriers(cSearch& search, Reach reach, U32 nMask, U8 nProfession)
{
    for (const cDwarf* pDwarf : cDwarf::All()) {
        // The happier the carrier, the likelier he takes part: mood 75 passes in 76 of 150 draws.
        if (!search.Reaches(reach, pDwarf->x, pDwarf->y) || !IsFree(*pDwarf, nProfession) ||
            !Carries(*pDwarf, nMask) || Random(150) > pDwarf->nMood)
            continue;
        if (search.StartsAt(pDwarf->x, pDwarf->y))
            return true;
        // The separate mark lets the caller tell a dwarf from a place when the route search
        // returns its hit.
        search.Mark(pDwarf->x, pDwarf->y, ROUT_Dwarf);
    }
    return false;
}

// Where the place would take the material in, if it is a candidate at all. bDraw thins the candidates out.
std::optional<POINT> GetIntake(cWorkPlace& place, const cSearch& search, U32 nBit, bool bDraw)
{
    // A place with more workers called than wanted takes nothing in; with equal numbers it remains
    // a candidate.
    if (place.nWorkersWanted < place.nWorkersCalled)
        return std::nullopt;
    if (place.nType == WORKPLACE_Haufen) {
        const auto& heap = static_cast<const cHaufenPlace&>(place);
        if (search.Reaches(REACH_Medium, heap.x1, heap.y1) && (heap.nWantedMask & nBit) &&
            (!bDraw || RandomCoin()))
            return POINT{heap.x1, heap.y1};
    } else if (const cHousePlace* pHouse = AsHouse(&place)) {
        // The house must be finished, have room for this material and be neither a dwelling nor
        // under demolition.
        if (pHouse->IsComplete() && !pHouse->IsDwelling() && !pHouse->IsBeingDemolished() &&
            search.Reaches(REACH_Long, pHouse->xDoor, pHouse->y2) && (!bDraw || ThreeInFour()) &&
            (pHouse->Store.GetFreeMask() & nBit))
            return POINT{pHouse->xDoor, pHouse->y2};
    }
    return std::nullopt;
}

// Booked places count as taken before anyone has moved in; FindFreeDwelling raises that number.
bool HasRoom(const cHousePlace& dwelling)
{
    return dwelling.nBooked < dwelling.nCapacity && dwelling.IsRunning() && dwelling.IsComplete() &&
           !dwelling.IsBeingDemolished();
}

} // namespace

cDwarf* cWorkPlace::CallWorker(U8 nProfession, int x, int y, DwarfCommand nCommand, int nMoodTarget,
                               bool bForce)
{
    // An idle place calls nobody, and the caller gets null just as when no dwarf is found.
    if (nIdleState != IDLE_None)
        return nullptr;
    cDwarf* pWorker = FindWorker(nProfession, x, y, nMoodTarget, bForce);
    if (pWorker)
        pWorker->SetCommand(this, nCommand, x, y);
    return pWorker;
}

MaterialSource cWorkPlace::FindMaterialSource(U32 nMask, int x, int y, POINT& ptSource, U8 nProfession) const
{
    cSearch search(x, y);
    // Set in advance for the two early returns below, where the source lies on the start cell
    // itself.
    ptSource = {x, y};
    if (MarkSourcePlaces(search, *this, nMask))
        return SOURCE_Place;
    // Carriers join the places in the same search, so the nearer of both kinds wins.
    // CALL_PlacesOnly leaves them out.
    if (nProfession != CALL_PlacesOnly &&
        MarkCarriers(search, KeepsStock(*this) ? REACH_Long : REACH_Medium, nMask, nProfession))
        return SOURCE_Dwarf;

    const RoutHit hit = search.FindNearest();
    if (!hit)
        return SOURCE_None;
    ptSource = {hit.x, hit.y};
    return hit.nMark == ROUT_Place ? SOURCE_Place : SOURCE_Dwarf;
}

cDwarf* cWorkPlace::CallWorkerWithMaterial(U32 nMask, U8 nProfession, int x, int y)
{
    POINT ptSource;
    cDwarf* pCarrier = nullptr;
    switch (FindMaterialSource(nMask, x, y, ptSource, nProfession)) {
    case SOURCE_None: break;
    // The worker is sought around the source, not around this place, because he has to go there
    // first.
    case SOURCE_Place: pCarrier = CallWorker(nProfession, ptSource.x, ptSource.y, COMMAND_Fetch); break;
    case SOURCE_Dwarf:
        // The carrier already holds the goods and is sent straight to the place's cell.
        pCarrier = FindDwarfAt(ptSource.x, ptSource.y, [=](const cDwarf& dwarf) {
            return IsFree(dwarf, CALL_AnyProfession) && Carries(dwarf, nMask);
        });
        if (pCarrier)
            pCarrier->SetCommand(this, COMMAND_GoTo, x, y);
        break;
    }
    // Even with a source found there may be no willing worker; then null is returned and nothing
    // is noted.
    if (pCarrier)
        pCarrier->nFetchMask = nMask;
    return pCarrier;
}

cWorkPlace* cWorkPlace::FindMaterialTarget(int nMaterial, int x, int y)
{
    const U32 nBit = MaterialBit(nMaterial);
    cSearch search(x, y);
    for (cWorkPlace* pPlace : All()) {
        if (const std::optional<POINT> ptIntake = GetIntake(*pPlace, search, nBit, true)) {
            if (search.StartsAt(ptIntake->x, ptIntake->y))
                return pPlace;
            search.Mark(ptIntake->x, ptIntake->y);
        }
    }

    // A heap may lie on a door's cell, so the cell alone does not say which place was meant.
    if (const RoutHit hit = search.FindNearest()) {
        // The draws are left out this time, as new ones could reject the very place that was
        // marked. The first place in the list with its intake on this cell is returned.
        for (cWorkPlace* pPlace : All()) {
            if (GetIntake(*pPlace, search, nBit, false) == POINT{hit.x, hit.y})
                return pPlace;
        }
    }
    return nullptr;
}

cHousePlace* cWorkPlace::FindFreeDwelling(int x, int y)
{
    cSearch search(x, y);
    for (cWorkPlace* pPlace : AllOfType(WORKPLACE_House)) {
        const cHousePlace& house = *AsHouse(pPlace);
        if (house.IsDwelling() && search.Reaches(REACH_Dwelling, house.xDoor, house.y2) && ThreeInFour() &&
            HasRoom(house))
            search.Mark(house.xDoor, house.y2);
    }
    const RoutHit hit = search.FindNearest();
    cHousePlace* pDwelling = hit ? cHousePlace::FindByDoor(hit.x, hit.y) : nullptr;
    // Booked at once, so that the next search sees it: a dwelling for 4 with 3 booked is full
    // after this call.
    if (pDwelling)
        ++pDwelling->nBooked;
    return pDwelling;
}
