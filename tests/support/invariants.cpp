/*
 * Recounts the world from its object lists and turns each disagreement with a kept value into a
 * line of text. The census of live objects has to come first, because later checks look pointers
 * up in it. Then the dwarfs are walked and add themselves to tallies by place, and only after the
 * last of them are the places compared with those tallies; monsters and map cells follow. A breach
 * doesn't stop the walk, so one call can return several, and an empty result means that none was
 * found.
 */
#include "support/invariants.h"

#include "colony/creatures/dwarf.h"
#include "colony/creatures/monster.h"
#include "colony/places/cave.h"
#include "colony/places/heap.h"
#include "colony/places/house.h"
#include "colony/places/lift.h"
#include "colony/places/post_it.h"
#include "colony/places/way.h"
#include "core/modes.h"
#include "world/grid.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

namespace {

// Good for a single Run: the census, tallies and complaints start empty and are not cleared, so a
// second Run on the same object would count the dwarfs twice.
class cInspection {
public:
    std::vector<std::string> Run();

private:
    // What the dwarfs' own pointers and flags say about one place. The members are plain ints, so
    // a large recount stays exact until ExpectCount narrows it.
    struct Tally {
        int nCommanded = 0;
        int nInside = 0;
        int nInDoor = 0;
        int nResidents = 0;
        int nVisitors = 0;
    };

    std::vector<std::string> asComplaints;
    std::unordered_set<const void*> liveObjects;
    // Null is a key too: dwarfs without a commander, a home or a place around them add to its
    // entry, which CheckPlace doesn't read.
    std::unordered_map<const cWorkPlace*, Tally> tallies;

    void Expect(bool bHolds, const cInfo* pInfo, const char* szBreach);
    void ExpectCount(int nKept, int nCounted, const cInfo* pInfo, const char* szName);
    void ExpectLive(const cInfo* pTarget, const cInfo* pInfo, const char* szBreach);

    void CheckLists();
    void CheckDwarf(const cDwarf* pDwarf);
    void CheckPlace(const cWorkPlace* pPlace);
    void CheckMonster(const cMonster* pMonster);
    void CheckKind(const cWorkPlace* pPlace);
    void CheckCells();
};

// The casts read the object's type at run time, so pInfo must be alive. Whatever is neither a
// dwarf nor a place is called a monster, and is given without its cell.
std::string Describe(const cInfo* pInfo)
{
    const auto Cell = [](int x, int y) { return " at " + std::to_string(x) + "," + std::to_string(y); };
    const std::string sId = std::to_string(pInfo->nId);
    if (const auto* pDwarf = dynamic_cast<const cDwarf*>(pInfo))
        return "dwarf " + sId + Cell(pDwarf->x, pDwarf->y);
    if (const auto* pPlace = dynamic_cast<const cWorkPlace*>(pInfo)) {
        return "place " + sId + " of type " + std::to_string(pPlace->nType) + " in state " +
               std::to_string(pPlace->nState) + Cell(pPlace->x1, pPlace->y1);
    }
    return "monster " + sId;
}

void cInspection::Expect(bool bHolds, const cInfo* pInfo, const char* szBreach)
{
    if (!bHolds)
        asComplaints.push_back(Describe(pInfo) + ": " + szBreach);
}

// The recount is cut to eight bits before the comparison, as a counter kept in a byte would wrap:
// with 258 dwarfs a kept 2 agrees. The complaint still shows the full 258.
void cInspection::ExpectCount(int nKept, int nCounted, const cInfo* pInfo, const char* szName)
{
    if (nKept != U8(nCounted)) {
        asComplaints.push_back(Describe(pInfo) + ": " + szName + " is " + std::to_string(nKept) +
                               ", a recount gives " + std::to_string(nCounted));
    }
}

// Null passes; any other pointer must be in the census that CheckLists took. pTarget is looked up
// by address and not followed, since it may point to freed memory; the complaint describes pInfo,
// the object that holds it.
void cInspection::ExpectLive(const cInfo* pTarget, const cInfo* pInfo, const char* szBreach)
{
    Expect(!pTarget || liveObjects.contains(pTarget), pInfo, szBreach);
}

void cInspection::CheckLists()
{
    // Must keep the element type and dimensions of nInfoCount, because the two tables are compared
    // byte by byte.
    S32 anCounted[INFO_NumOfClasses][INFO_NumOfSubKinds] = {};
    int anOfClass[INFO_NumOfClasses] = {};
    std::unordered_set<U32> ids;
    for (const cInfo* pInfo : cInfo::All()) {
        liveObjects.insert(pInfo);
        ++anCounted[pInfo->nClass][pInfo->nSubKind];
        ++anOfClass[pInfo->nClass];
        // insert reports false for an id that is already there, so of two objects with the same id
        // the later one in the list is named. An id of 0 ends the condition early and is not
        // inserted.
        Expect(pInfo->nId != 0 && ids.insert(pInfo->nId).second, pInfo, "its id is 0 or not its own");
    }
    if (!bJrMode && std::memcmp(anCounted, nInfoCount, sizeof anCounted) != 0)
        asComplaints.push_back("nInfoCount differs from a recount");
    // The text names the variable and not the dwarf, because Describe would have to read a dead
    // object.
    if (pJrSelectedDwarf && !liveObjects.contains(pJrSelectedDwarf))
        asComplaints.push_back("pJrSelectedDwarf is dead");

    // A place in the wrong list is named in the loop; one that is in no type list, or in two,
    // shows up through this sum.
    int nInTypeLists = 0;
    for (int nType = 0; nType < WORKPLACE_NumOfTypes; ++nType) {
        for (const cWorkPlace* pPlace : cWorkPlace::AllOfType(WorkPlaceType(nType))) {
            ++nInTypeLists;
            Expect(pPlace->nType == nType, pPlace, "is in another type's list");
        }
    }
    // Lengths alone are compared here. The places are counted twice, once along their class list
    // and once over the lists by type.
    if (anOfClass[INFO_Dwarf] != cRingList<cDwarf>::Count(cDwarf::pFirst) ||
        anOfClass[INFO_Monster] != cRingList<cMonster>::Count(cMonster::pFirst) ||
        anOfClass[INFO_WorkPlace] != cRingList<cWorkPlace>::Count(cWorkPlace::pFirst) ||
        anOfClass[INFO_WorkPlace] != nInTypeLists)
        asComplaints.push_back("the lists by class differ from the list of all objects");
}

void cInspection::CheckDwarf(const cDwarf* pDwarf)
{
    Expect(pDwarf->x < nMapWidth && IsMapRow(pDwarf->y), pDwarf, "is off the map");
    Expect(pDwarf->nMood >= 0 && pDwarf->nMood <= MOOD_Max, pDwarf, "its mood is out of range");
    Expect(!pDwarf->matLoad.HasNegative(), pDwarf, "carries a negative amount");
    // The lift kind of stay is the exception that may have a null pInside.
    Expect(pDwarf->nAction != ACTION_House || pDwarf->pInside || pDwarf->nStayKind == STAY_Lift, pDwarf,
           "stays inside nothing");
    ExpectLive(pDwarf->pCommander, pDwarf, "pCommander is dead");
    ExpectLive(pDwarf->pInside, pDwarf, "pInside is dead");
    ExpectLive(pDwarf->pHome, pDwarf, "pHome is dead");

    // Each pointer is counted for its own place: a dwarf commanded by A who lives in B adds one to
    // A's nCommanded and one to B's nResidents. The pointers serve as keys only, so even a dead
    // one does no harm here.
    ++tallies[pDwarf->pCommander].nCommanded;
    ++tallies[pDwarf->pHome].nResidents;
    // A visitor is booked with the place that commands him, not with the one he is inside.
    tallies[pDwarf->pCommander].nVisitors += pDwarf->IsVisiting();
    tallies[pDwarf->pInside].nInside += pDwarf->IsCountedInside();
    tallies[pDwarf->pInside].nInDoor += pDwarf->IsInDoor();
}

void cInspection::CheckMonster(const cMonster* pMonster)
{
    Expect(pMonster->x < nMapWidth && IsMapRow(pMonster->y), pMonster, "is off the map");
    Expect(pMonster->nEnergy >= 0 && pMonster->nEnergy <= MONSTER_MAX_ENERGY, pMonster,
           "its energy is out of range");
}

void cInspection::CheckPlace(const cWorkPlace* pPlace)
{
    // A place that no dwarf points to gets a zeroed tally here, so its kept counts must be 0 as
    // well. The reference outlives the lookup in CheckKind, since an unordered_map doesn't move
    // its elements.
    const Tally& tally = tallies[pPlace];
    ExpectCount(pPlace->nCommanded, tally.nCommanded, pPlace, "nCommanded");
    ExpectCount(pPlace->nInside, tally.nInside, pPlace, "nInside");
    // Holds in one direction: a busy door needs a dwarf in it, but a dwarf in the door of a place
    // that isn't marked busy is no breach.
    Expect(!pPlace->bDoorBusy || tally.nInDoor > 0, pPlace, "its door is busy with nobody");
    ExpectLive(pPlace->pLastWorker, pPlace, "pLastWorker is dead");
    CheckKind(pPlace);
}

// The first cast that fits decides which extra fields are checked; a kind without a branch here
// passes with the common checks of CheckPlace.
void cInspection::CheckKind(const cWorkPlace* pPlace)
{
    if (const auto* pHouse = dynamic_cast<const cHousePlace*>(pPlace)) {
        const Tally& tally = tallies[pPlace];
        const bool bDwelling = pHouse->nSubKind == WORKPLACE_SUBKIND_Dwelling;
        // nBooked has two meanings. A dwelling that three dwarfs call home must hold 3, whoever
        // visits; any other house counts the visitors under its command.
        ExpectCount(pHouse->nBooked, bDwelling ? tally.nResidents : tally.nVisitors, pPlace, "nBooked");
        Expect(pHouse->Store.IsValid(), pPlace, "a slot is out of range");
        ExpectLive(pHouse->pBuilder, pPlace, "pBuilder is dead");
    } else if (const auto* pHeap = dynamic_cast<const cHaufenPlace*>(pPlace)) {
        Expect(!pHeap->Contents.HasNegative(), pPlace, "holds a negative amount");
    } else if (const auto* pCave = dynamic_cast<const cCavePlace*>(pPlace)) {
        ExpectLive(pCave->pMyWorker, pPlace, "pMyWorker is dead");
    } else if (const auto* pWay = dynamic_cast<const cWayPlace*>(pPlace)) {
        ExpectLive(pWay->pMyWorker, pPlace, "pMyWorker is dead");
    } else if (const auto* pLift = dynamic_cast<const cLiftPlace*>(pPlace)) {
        ExpectLive(pLift->pStation, pPlace, "pStation is dead");
    } else if (const auto* pNote = dynamic_cast<const cPostIt*>(pPlace)) {
        ExpectLive(pNote->pAttached, pPlace, "pAttached is dead");
    }
}

// The marks on each cell that some object answers for, as passage bits; rage is among them.
constexpr U8 OWNED_Rage = 0x01;

// The result has one byte for each cell, column after column: cell x,y is at x * MAP_HEIGHT + y,
// and CheckCells must index it the same way.
std::vector<U8> MapOwnedMarks()
{
    std::vector<U8> aOwned(nMapWidth * MAP_HEIGHT);
    for (const cWorkPlace* pPlace : cWorkPlace::All()) {
        // The lift bit is granted by lifts alone, so a lift mark left under another kind of place
        // counts as stray.
        const U8 nMarks = PASS_Reserved | PASS_Blocked | (pPlace->nType == WORKPLACE_Lift ? PASS_Lift : 0);
        for (const auto [x, y] : BoxOf(*pPlace)) {
            // The row is tested before it goes into the index, as a box may reach beyond the map's
            // rows. Columns are wrapped instead, for the map closes on itself sideways.
            if (IsMapRow(y) && pPlace->HoldsCell(x, y))
                aOwned[WrapColumn(x) * MAP_HEIGHT + y] |= nMarks;
        }
    }
    for (const cMonster* pMonster : cMonster::All()) {
        if (pMonster->nState == MONSTER_Rage)
            aOwned[pMonster->x * MAP_HEIGHT + pMonster->y] |= OWNED_Rage;
    }
    return aOwned;
}

// Looks for marks without an owner, not for owners without a mark: a place whose cell lacks its
// reservation is not reported.
void cInspection::CheckCells()
{
    const std::vector<U8> aOwned = MapOwnedMarks();
    for (int x = 0; x < nMapWidth; ++x) {
        for (int y = 0; y < MAP_HEIGHT; ++y) {
            if (IsMapBorder(x, y))
                continue;
            // The mask also drops the other passage bits, which frees the low bit for rage.
            U8 nMarks = MapPass(x, y) & (PASS_Reserved | PASS_Blocked | PASS_Lift);
            if (MapCell(x, y, MAP_PLANE_Flags) & MAPFLAG_Rage)
                nMarks |= OWNED_Rage;
            // What remains are the marks that no object answers for. A cell marked reserved and
            // raging that a place holds, with no raging monster on it, leaves just the rage bit.
            if (const U8 nStray = nMarks & ~aOwned[x * MAP_HEIGHT + y]) {
                asComplaints.push_back(
                    "cell " + std::to_string(x) + "," + std::to_string(y) + ": nobody owns its" +
                    (nStray & PASS_Reserved ? " reservation" : "") + (nStray & PASS_Blocked ? " block" : "") +
                    (nStray & PASS_Lift ? " lift" : "") + (nStray & OWNED_Rage ? " rage" : ""));
            }
        }
    }
}

std::vector<std::string> cInspection::Run()
{
    CheckLists();
    for (const cDwarf* pDwarf : cDwarf::All())
        CheckDwarf(pDwarf);
    for (const cWorkPlace* pPlace : cWorkPlace::All())
        CheckPlace(pPlace);
    for (const cMonster* pMonster : cMonster::All())
        CheckMonster(pMonster);

    // A temple's blockers are no workplaces.
    if (!bJrMode)
        CheckCells();
    return asComplaints;
}

} // namespace

std::vector<std::string> FindBrokenInvariants()
{
    return cInspection().Run();
}
