/*
 * Sets up the game's global state for one temple level, runs it tick by tick and takes it down
 * again. The constructor loads the level, makes the party in the entrance and starts the level
 * with it; the destructor undoes this in an order that the shared dwarf list depends on. The
 * functions at the end give other code cells and treasure numbers.
 */
#include "level/visit.h"

#include "colony/creatures/dwarf.h"
#include "colony/places/entry.h"
#include "core/modes.h"
#include "plans/level_file.h"
#include "platform/threads.h"
#include "storage/map_file.h"
#include "temple/driver.h"
#include "temple/object.h"
#include "temple/pieces.h"
#include "world/orders.h"

#include <utility>

namespace {

constexpr POINT ptEntrance = {1, 1};
constexpr int END_TICKS = 30;

cDwarf* AddPartyMember(cEntryPlace* pTemple, int nMood)
{
    cDwarf* pDwarf = new cDwarf(PROFESSION_None, ptEntrance.x, ptEntrance.y);
    pDwarf->SetCommand(pTemple, COMMAND_Work);
    pDwarf->nMood = S8(nMood);
    pDwarf->pInside = pTemple;
    pDwarf->nAction = ACTION_House;
    pDwarf->nStayKind = STAY_Rest;
    pDwarf->nTimer = DOOR_TICKS;
    ++pTemple->nInside;
    return pDwarf;
}

} // namespace

cVisit::cVisit(const TemplePlan& plan, VisitSetup setup)
{
    if (!AdoptJrLevelImage(MakeLevelFile(plan, setup.pTiles)))
        Fail("the game rejects the level's file");
    SeedThreadRandom(setup.nSeed);
    // Has to be set before the party is made. Seed 1 gives 2 and seed 2 gives 1.
    nNextInfoId = 1 + setup.nSeed % 2; // odd and even dwarfs differ in how they shy at holes

    pTemple = new cEntryPlace(ptEntrance.x, ptEntrance.y);
    pTemple->nLevel = plan.nLevel;
    pTemple->nTakenMask = setup.nTakenMask;
    for (int i = 0; i < plan.nParty; ++i)
        apParty.push_back(AddPartyMember(pTemple, setup.nMood));

    bJrMode = true;
    bLeaveJrMode = false;
    qwSavedPiecesFound = qwPiecesFound;
    // Hands over the party's list and leaves the global one empty for the dwarfs that enter the
    // level. apParty still holds the twins for the destructor.
    JrStartLevel(U8(plan.nLevel), U16(plan.ptStart.x), U8(plan.ptStart.y), pTemple,
                 std::exchange(cDwarf::pFirst, nullptr));
}

cVisit::~cVisit()
{
    ClearOrders();
    JrCloseLevel();
    // The twins become the global list again before they are deleted.
    cDwarf::pFirst = apParty.empty() ? nullptr : apParty.front();
    delete pTemple;
    for (cDwarf* pDwarf : apParty)
        delete pDwarf;
    qwPiecesFound = qwSavedPiecesFound = 0;
    bJrMode = bLeaveJrMode = false;
    UnmapJrLevelFile();
}

void cVisit::Tick()
{
    RunWorldChanges();
    dwarfTickAll();
    JrTick();
}

bool cVisit::TickToEnd()
{
    // Does not tick at all if the level is already over.
    for (int i = 0; i < END_TICKS && !bLeaveJrMode; ++i)
        Tick();
    return bLeaveJrMode;
}

POINT CellOf(const cDwarf* pDwarf)
{
    return {pDwarf->x, pDwarf->y};
}

POINT CellOf(const cJrObject* pObject)
{
    return {pObject->tile_x, pObject->tile_y};
}

// The order of All gives the bit numbers, so masks can be compared between visits only while the
// level lists its objects alike.
std::vector<cJrObject*> Countables()
{
    std::vector<cJrObject*> apObjects;
    for (cJrObject* pObject : cJrObject::All())
        if (pObject->IsCountable())
            apObjects.push_back(pObject);
    return apObjects;
}
