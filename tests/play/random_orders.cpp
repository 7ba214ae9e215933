/*
 * Draws one kind of order by weight and carries it out at once on the colony's own objects. Orders
 * for new works go through Place, which takes a random dwarf, gathers the cells that can be
 * reached from there and tries some of them against the workplace's own IsPossible. The other
 * orders pick an existing object with Every and command it or change its fields. All choices come
 * from the dice that the owner lends, so the order of the draws is part of what makes a run
 * repeatable. An order that finds no site or object simply ends.
 */
#include "random_orders.h"

#include "colony/creatures/dwarf.h"
#include "colony/events.h"
#include "colony/places/bridge.h"
#include "colony/places/cave.h"
#include "colony/places/dig.h"
#include "colony/places/heap.h"
#include "colony/places/house.h"
#include "colony/places/ladder.h"
#include "colony/places/lift.h"
#include "colony/places/mine.h"
#include "colony/places/plantation.h"
#include "colony/places/post_it.h"
#include "colony/places/sign.h"
#include "ui/panel/slot_edits.h"

#include <gtest/gtest.h>

namespace {

// Cells are drawn with repeats, so a site may be missed: a lone good cell among 500 is found about
// one time in four.
constexpr int SITE_TRIES = 150;
// Limits the cells whose neighbours are looked at. The list itself can grow a little longer.
constexpr std::size_t MAX_REACH = 500;    // cells
constexpr std::size_t MAX_OPEN_WORKS = 4; // of one type; more would only share out the same dwarfs
constexpr int SPARE_BEDS = 40;
constexpr int MAX_BEDS = 250;
constexpr int MAX_OF_A_SORT = 3;
constexpr int MAX_NOTES = 20;
constexpr S16 SUPPLY = 40; // units of each material

constexpr Material aWayMaterials[] = {MATERIAL_Bamboo, MATERIAL_Logs, MATERIAL_SteelGirders};
constexpr Material aCrops[] = {MATERIAL_Bamboo, MATERIAL_Logs, MATERIAL_Mushrooms, MATERIAL_Grain,
                               MATERIAL_Berries};

// Goes by dynamic_cast, so a base class also finds what is derived from it, and Every() alone
// gives all workplaces. The result is a list of its own, so a caller may add or remove objects
// while holding it, but a pointer lasts only as long as its object.
template <class T = cWorkPlace>
std::vector<T*> Every(bool (*Suits)(const T*) = nullptr)
{
    std::vector<T*> apFound;
    for (cInfo* pInfo : cInfo::All()) {
        if (T* pObject = dynamic_cast<T*>(pInfo); pObject && (!Suits || Suits(pObject)))
            apFound.push_back(pObject);
    }
    return apFound;
}

// Tells what counts against MAX_OPEN_WORKS. Tunnels and caves count for as long as they exist, a
// plantation only while it is halted, and the types not named here do not count at all.
bool IsOpenWork(const cWorkPlace* pPlace)
{
    // The casts below rest on nType matching the class of the object.
    switch (pPlace->nType) {
    case WORKPLACE_DigHorz:
    case WORKPLACE_Cave: return true;
    case WORKPLACE_Ladder:
    case WORKPLACE_Bridge: return pPlace->nState != WORKPLACE_STATE_Complete;
    case WORKPLACE_House: return !static_cast<const cHousePlace*>(pPlace)->IsComplete();
    case WORKPLACE_Mining: return !static_cast<const cMiningPlace*>(pPlace)->bBuilt;
    case WORKPLACE_Growing: return pPlace->nState == WORKPLACE_STATE_Halted;
    case WORKPLACE_Lift: return !static_cast<const cLiftPlace*>(pPlace)->bBuilt;
    default: return false;
    }
}

// Where a dwarf can get on foot from there, nearest first.
std::vector<POINT> CellsInReach(POINT ptStart)
{
    // A breadth-first search in which the list is both the queue and the result; that is why
    // nearer cells come first.
    std::vector<POINT> aCells = {ptStart};
    std::vector<bool> abSeen(nMapWidth * MAP_HEIGHT);
    for (std::size_t nNext = 0; nNext < aCells.size() && nNext < MAX_REACH; ++nNext) {
        // A copy, not a reference, because push_back below may move the whole list.
        const POINT ptFrom = aCells[nNext];
        for (const Direction nSide : {DIR_Right, DIR_Up, DIR_Left, DIR_Down}) {
            // Columns wrap round the map but rows do not, so the row must be checked before it
            // goes into the index of abSeen.
            const auto [x, y] = POINT{WrapColumn(ptFrom.x + StepX(nSide)), ptFrom.y + StepY(nSide)};
            if ((MapPass(ptFrom.x, ptFrom.y) & SideBit(nSide)) && IsMapRow(y) &&
                !abSeen[x * MAP_HEIGHT + y]) {
                // Marked when queued, not when visited, or a cell with two neighbours in the queue
                // would be added twice.
                abSeen[x * MAP_HEIGHT + y] = true;
                aCells.push_back({x, y});
            }
        }
    }
    return aCells;
}

// Goes by one cell only, in the column x1 and the row y2.
bool IsInSight(const cWorkPlace* pPlace)
{
    return IsKnownCell(pPlace->x1, pPlace->y2);
}

// A box that leaves the map counts as having a ladder, so callers that want none refuse it too.
bool HasLadder(const CellBox& box)
{
    return !box.IsOnMap() || box.HasAnyPass(PASS_Vertical);
}

// The query must come first, since carrying out the order can change what the place would answer.
// Both answers have to agree.
void Order(cInfo* pInfo, int nOrder)
{
    const int nPromised = pInfo->Command(WORKPLACE_CMD_Query + nOrder);
    EXPECT_EQ(pInfo->Command(nOrder), nPromised) << "sub-kind " << pInfo->nSubKind << ", order " << nOrder;
}

} // namespace

// The weights add up to 77, so a dwelling is tried in 12 of 77 draws, about one in six. Many draws
// change nothing, because the chosen method has further conditions of its own.
void cRandomOrders::GiveOne()
{
    static constexpr struct {
        int nWeight;
        void (cRandomOrders::*pfnGive)();
    } aKinds[] = {
        {4, &cRandomOrders::DigTunnel},       {6, &cRandomOrders::DigCave},
        {2, &cRandomOrders::BuildLadder},     {1, &cRandomOrders::BuildBridge},
        {1, &cRandomOrders::BuildMine},       {3, &cRandomOrders::BuildLiftStop},
        {12, &cRandomOrders::BuildDwelling},  {12, &cRandomOrders::BuildAnyHouse},
        {1, &cRandomOrders::Plant},           {1, &cRandomOrders::PutUpSign},
        {1, &cRandomOrders::PinNote},         {8, &cRandomOrders::OrderPlace},
        {3, &cRandomOrders::OrderDwarf},      {4, &cRandomOrders::SetWorkers},
        {4, &cRandomOrders::EditSlot},        {3, &cRandomOrders::FlipSwitch},
        {2, &cRandomOrders::DropGift},        {5, &cRandomOrders::SupplyHouse},
        {2, &cRandomOrders::CheerUp},         {1, &cRandomOrders::SendFamilyHome},
        {1, &cRandomOrders::WelcomeStranger},
    };
    (this->*dice.ByWeight(aKinds).pfnGive)();
}

// Sites

// Anywhere, and often at the map's edges or just beyond them.
POINT cRandomOrders::WildCell()
{
    // For a size of 100, half the draws fall on 0 to 99, and the others within two cells of 0 or
    // of 99, so 101 is possible.
    const auto Across = [&](int nSize) {
        const int nEdge = dice.OneIn(2) ? 0 : nSize - 1;
        return dice.OneIn(2) ? dice.Below(nSize) : nEdge + dice.Between(-2, 2);
    };
    // Braces fix the order of evaluation: the column is drawn before the row, which keeps runs
    // repeatable.
    return {Across(nMapWidth), Across(MAP_HEIGHT)};
}

// Where there are enough open works of the type, it may give up the oldest, which is probably stuck.
bool cRandomOrders::HasEnoughWork(WorkPlaceType nType)
{
    // Gathered before anything is ordered, so a removal cannot disturb the walk through the list.
    std::vector<cWorkPlace*> apOpen;
    for (cWorkPlace* pPlace : cWorkPlace::AllOfType(nType)) {
        if (IsOpenWork(pPlace))
            apOpen.push_back(pPlace);
    }
    if (apOpen.size() < MAX_OPEN_WORKS)
        return false;
    // A halted work goes at once; one that merely has nobody under its command gets a chance of
    // one in 30 per call. The list holds at least four entries here, so the first one exists.
    if (apOpen[0]->nState == WORKPLACE_STATE_Halted || (apOpen[0]->nCommanded == 0 && dice.OneIn(30)))
        Order(apOpen[0], WORKPLACE_CMD_Remove);
    // True even after a removal, so the room that became free is left to a later order.
    return true;
}

// Looks for a cell that suits. Now and then it takes one unseen, which the workplace itself must refuse.
template <class Suits, class Make>
void cRandomOrders::Place(WorkPlaceType nType, Suits suits, Make make)
{
    // Without a dwarf there would be no scout to start from. This is asked first because
    // HasEnoughWork may remove a workplace.
    if (!cDwarf::pFirst || HasEnoughWork(nType))
        return;
    const cDwarf* pScout = dice.OneOf(Every<cDwarf>());
    const std::vector<POINT> aCells = CellsInReach({pScout->x, pScout->y});
    // Half of these shots go to a WildCell, so make has to cope with cells outside the map.
    if (dice.OneIn(20)) {
        const auto [x, y] = dice.OneIn(2) ? WildCell() : dice.OneOf(aCells);
        return make(x, y);
    }
    // Drawing at random instead of taking the nearest good cell spreads the works out. If no try
    // suits, nothing is built.
    for (int nTry = 0; nTry < SITE_TRIES; ++nTry) {
        if (const auto [x, y] = dice.OneOf(aCells); suits(x, y))
            return make(x, y);
    }
}

void cRandomOrders::DigTunnel()
{
    // Drawn once and captured by value, so the length that was checked is also the one that is
    // dug.
    const int nLength = dice.OneIn(10) ? dice.Between(-30, 30) : dice.EitherWay(6, 18);
    Place(
        WORKPLACE_DigHorz,
        [=](int x, int y) {
            // The start must be possible by itself, with type 0 and length 0, and then the whole
            // tunnel as well.
            return cDigPlace::IsPossible(0, x, y, 0, false) &&
                   cDigPlace::IsPossible(WORKPLACE_DigHorz, x, y, nLength, false);
        },
        [=](int x, int y) { new cDigPlace(WORKPLACE_DigHorz, x, y, nLength); });
}

void cRandomOrders::DigCave()
{
    // Rows count downwards, so a negative dy makes the cave rise from its start.
    const int dx = dice.EitherWay(dice.OneIn(10) ? 0 : 3, 8);
    const int dy = dice.OneIn(10) ? dice.Between(-12, 3) : dice.Between(-3, -1);
    const bool bCareless = dice.OneIn(10);
    Place(
        WORKPLACE_Cave,
        [=](int x, int y) {
            // From (20, 50) with dx 6 and dy -3 the box covers columns 20 to 26 and rows 47 to 50.
            // Unless careless, it must hold no ladder, and the middle cell of the starting row,
            // (23, 50), must have a wall above it.
            const CellBox cave = CellBox::Between({x, y}, {x + dx, y + dy});
            return cCavePlace::IsPossible(x, y, 0, 0, false) && cCavePlace::IsPossible(x, y, dx, dy, false) &&
                   (bCareless || (!HasLadder(cave) && (MapWall(x + dx / 2, y) & SIDE_Up)));
        },
        [=](int x, int y) { new cCavePlace(x, y, dx, dy); });
}

void cRandomOrders::BuildLadder()
{
    const int nLength = dice.OneIn(10) ? dice.Between(-30, 30) : dice.EitherWay(4, 6);
    // With 10, a ladder at column 30 needs columns 20 to 40 free of ladders over its whole length.
    // With 0, only its own column counts.
    const int nRoom = dice.OneIn(30) ? 0 : 10; // columns kept free of other ladders, for houses
    Place(
        WORKPLACE_Ladder,
        [=](int x, int y) {
            return cLadderPlace::IsPossible(x, y, 0, false) &&
                   cLadderPlace::IsPossible(x, y, nLength, false) &&
                   !HasLadder(CellBox::Between({x - nRoom, y}, {x + nRoom, y + nLength}));
        },
        [&](int x, int y) { new cLadderPlace(x, y, y + nLength, dice.OneOf(aWayMaterials)); });
}

void cRandomOrders::BuildBridge()
{
    // Zero and negative lengths are meant to occur: -4 from column 20 gives the ends 20 and 16.
    const int nLength = dice.Between(-9, 9);
    Place(
        WORKPLACE_Bridge,
        [=](int x, int y) {
            return cBridgePlace::IsPossible(x, y, 0, false) && cBridgePlace::IsPossible(x, y, nLength, false);
        },
        [&](int x, int y) { new cBridgePlace(x, x + nLength, y, dice.OneOf(aWayMaterials)); });
}

void cRandomOrders::BuildMine()
{
    // The number of the mine is always a multiple of MINE_NumOfVariants: if there were three
    // variants, ore 2 would give 6.
    if (dice.OneIn(4))
        Place(
            WORKPLACE_Mining, [](int x, int y) { return cMiningPlace::IsPossible(x, y, false); },
            [&](int x, int y) { new cMiningPlace(dice.Below(ORE_NumOfKinds) * MINE_NumOfVariants, x, y); });
}

// Under a stop that is there already, if there is one.
void cRandomOrders::BuildLiftStop()
{
    if (const cLiftPlace* pStop = dice.OneOf(Every<cLiftPlace>()); pStop && !HasEnoughWork(WORKPLACE_Lift)) {
        // A stop with y1 at row 10 and a draw of 3 starts the search at row 13, and the first
        // possible row below takes the new stop.
        for (int y = pStop->y1 + dice.Between(1, 4); y < MAP_HEIGHT; ++y) {
            if (cLiftPlace::IsPossible(pStop->x1, y, false, false)) {
                new cLiftPlace(pStop->x1, y, nullptr);
                return;
            }
        }
    }
    // No cell ever suits here, so only the unseen shot in Place can set a stop, one time in
    // twenty. That is how the first one comes about.
    Place(
        WORKPLACE_Lift, [](int, int) { return false; }, [](int x, int y) { new cLiftPlace(x, y, nullptr); });
}

void cRandomOrders::BuildDwelling()
{
    // Children are born only into beds that stay empty.
    int nBeds = 0;
    // Dwellings still being built count too, so beds already on order are not ordered again.
    for (const cHousePlace* pHouse : Every<cHousePlace>())
        nBeds += pHouse->IsDwelling() ? pHouse->nCapacity : 0;
    // With 30 dwarfs it builds until there are 70 beds; from 210 dwarfs on, the limit of 250 takes
    // over.
    if (nBeds < std::min(cRingList<cDwarf>::Count(cDwarf::pFirst) + SPARE_BEDS, MAX_BEDS))
        BuildHouse(dice.Between(HOUSE_TinyDwelling, HOUSE_HugeDwelling));
}

void cRandomOrders::BuildAnyHouse()
{
    // The small sorts would take all the room.
    const int nSort = dice.OneIn(8) ? HOUSE_PowerStation : dice.Between(HOUSE_SmallStore, HOUSE_FunFair);
    // Counts unfinished houses as well, so three sites of a sort are enough to stop a fourth.
    if (std::ranges::count(Every<cHousePlace>(), nSort, &cHousePlace::SortOfHouse) < MAX_OF_A_SORT)
        BuildHouse(nSort);
}

void cRandomOrders::BuildHouse(int nSort)
{
    const SIZE size = GetHouseSize(nSort);
    Place(
        WORKPLACE_House,
        [=](int x, int y) {
            // The cell found is the bottom left corner. A house 5 wide and 3 high at (10, 20)
            // covers columns 10 to 14 and rows 18 to 20, and is made from its top left corner,
            // (10, 18).
            return cHousePlace::IsPossible(x, y - size.cy + 1, x + size.cx - 1, y, nSort, false);
        },
        [=](int x, int y) { new cHousePlace(nSort, x, y - size.cy + 1); });
}

// How high a crop grows is its own affair, so the site's top row is found by trying.
void cRandomOrders::Plant()
{
    const Material nCrop = dice.OneOf(aCrops);
    // One guess, of 0 to 2 rows, serves for all tries of this call; if it does not fit the crop, a
    // later call guesses again.
    const int nAbove = dice.Below(3);
    if (dice.OneIn(2))
        Place(
            WORKPLACE_Growing,
            [=](int x, int y) { return cGrowingPlace::IsPossible(nCrop, x, y - nAbove, false); },
            [=](int x, int y) { new cGrowingPlace(nCrop, x, y - nAbove); });
}

void cRandomOrders::PutUpSign()
{
    if (dice.OneIn(3))
        Place(
            WORKPLACE_Sign, [](int x, int y) { return cSign::IsPossible(x, y, false); },
            [](int x, int y) { new cSign(x, y); });
}

void cRandomOrders::PinNote()
{
    // At the limit a note is taken down instead of another being put up.
    if (const auto apNotes = Every<cPostIt>(); apNotes.size() >= MAX_NOTES)
        return Order(dice.OneOf(apNotes), WORKPLACE_CMD_Remove);
    // Without any workplace this is null as well, and the note hangs free. No site is checked for
    // notes.
    cWorkPlace* pHost = dice.OneIn(3) ? nullptr : dice.OneOf(Every());
    const POINT ptCell =
        pHost ? POINT{pHost->x1 + dice.Between(-2, 1), pHost->y1 + dice.Between(-2, 2)} : WildCell();
    (new cPostIt(ptCell.x, ptCell.y, pHost))->nAlarm = dice.Below(2000);
}

// What stands already

void cRandomOrders::OrderPlace()
{
    // Wake stands twice to make it half of the mild orders.
    constexpr int aMildOrders[] = {WORKPLACE_CMD_Wake, WORKPLACE_CMD_Wake, WORKPLACE_CMD_Reverse,
                                   DWARF_CMD_GoHome};
    if (cWorkPlace* pPlace = dice.OneOf(Every<cWorkPlace>(dice.OneIn(3) ? IsOpenWork : IsInSight))) {
        // Kept rare, or works would be torn down before they could be finished.
        const bool bHarsh = dice.OneIn(20);
        Order(pPlace,
              bHarsh ? dice.Between(WORKPLACE_CMD_Remove, WORKPLACE_CMD_Cancel) : dice.OneOf(aMildOrders));
    }
}

void cRandomOrders::OrderDwarf()
{
    // Calls Command directly, so unlike Order it does not compare the answer with a query.
    if (cDwarf* pDwarf = dice.OneOf(Every<cDwarf>()))
        pDwarf->Command(dice.Between(WORKPLACE_CMD_Remove, DWARF_CMD_Deliver));
}

// Two at home make a birth possible.
void cRandomOrders::SendFamilyHome()
{
    // Null if there are no dwarfs, but then the loop below has no turn that would use it. If the
    // elder has no home, all the homeless are sent.
    const cDwarf* pElder = dice.OneOf(Every<cDwarf>());
    for (cDwarf* pDwarf : cDwarf::All()) {
        if (pDwarf->pHome == pElder->pHome)
            pDwarf->Command(DWARF_CMD_GoHome);
    }
}

void cRandomOrders::SetWorkers()
{
    constexpr auto HasWorkerMarker = [](const cWorkPlace* pPlace) {
        const WorkPlaceType nType = pPlace->nType;
        return nType != WORKPLACE_DigHorz && nType != WORKPLACE_Cave && nType != WORKPLACE_Lift &&
               nType != WORKPLACE_PostIt && nType != WORKPLACE_Sign && IsInSight(pPlace);
    };
    // Mostly 0 to 2 workers, so that one place does not bind the whole colony; one time in eight
    // up to 8.
    if (cWorkPlace* pPlace = dice.OneOf(Every<cWorkPlace>(HasWorkerMarker)))
        pPlace->nWorkersWanted = U8(dice.Below(dice.OneIn(8) ? 9 : 3));
}

void cRandomOrders::EditSlot()
{
    cHousePlace* pHouse = dice.OneOf(Every<cHousePlace>());
    // A store without slots must be left out before a slot is drawn, as there is no number below
    // zero to draw.
    if (!pHouse || pHouse->Store.nSlots == 0)
        return;
    const int nSlot = dice.Below(pHouse->Store.nSlots);
    if (dice.OneIn(2))
        ToggleSlotMode(pHouse->Store, nSlot);
    else
        StepSlotMaterial(pHouse->Store, nSlot, dice.OneIn(2) ? 1 : -1);
}

void cRandomOrders::FlipSwitch()
{
    // The switch is kept in nRemovePhase, so a house under demolition must be left out before that
    // field is written.
    constexpr auto HasSwitch = [](const cHousePlace* pHouse) {
        return pHouse->IsComplete() && !pHouse->IsBeingDemolished() &&
               pHouse->nSubKind == WORKPLACE_SUBKIND_Machine;
    };
    if (cHousePlace* pHouse = dice.OneOf(Every<cHousePlace>(HasSwitch)))
        pHouse->nRemovePhase = dice.OneIn(5) ? HOUSE_PHASE_SwitchedOff : HOUSE_PHASE_Normal;
}

// Luck, without which so aimless a colony would soon starve

void cRandomOrders::DropGift()
{
    const cDwarf* pFinder = dice.OneOf(Every<cDwarf>());
    // The pass must be floor and nothing else, so a cell that also has a ladder gets no heap.
    if (!pFinder || MapPass(pFinder->x, pFinder->y) != PASS_Floor)
        return;
    cMaterial gift;
    const int nMaterial = dice.OneIn(2) ? dice.OneOf(aWayMaterials) : dice.Below(MATERIAL_NumOfSorts);
    gift.Add(nMaterial, dice.Between(1, 200));
    cHaufenPlace::DropLoad(pFinder->x, pFinder->y, gift);
}

// What its next steps need, on the nearest free floor.
void cRandomOrders::SupplyHouse()
{
    constexpr auto IsSite = [](const cHousePlace* pHouse) { return !pHouse->IsComplete(); };
    // The plus turns the lambda into a plain function pointer, which gives both branches a common
    // type.
    cHousePlace* pHouse = dice.OneOf(Every<cHousePlace>(dice.OneIn(2) ? +IsSite : nullptr));
    if (!pHouse || pHouse->IsGone())
        return;
    // A finished house gets what its store asks for, a site what its sort costs. Three materials
    // in the mask make a heap of 120 units.
    const U32 nWanted =
        pHouse->IsComplete() ? pHouse->Store.GetWantedMask() : HouseSortCostMask[pHouse->SortOfHouse];
    cMaterial gift;
    for (int nMaterial = 0; nMaterial < MATERIAL_NumOfSorts; ++nMaterial)
        gift[nMaterial] = nWanted & MaterialBit(nMaterial) ? SUPPLY : 0;
    // The search starts at the door, in the bottom row, and its order makes the first plain floor
    // cell the nearest.
    for (const POINT ptCell : CellsInReach({pHouse->xDoor, pHouse->y2})) {
        if (MapPass(ptCell.x, ptCell.y) == PASS_Floor && !gift.IsEmpty())
            return void(cHaufenPlace::DropLoad(ptCell.x, ptCell.y, gift));
    }
}

void cRandomOrders::CheerUp()
{
    for (cDwarf* pDwarf : cDwarf::All()) {
        if (dice.OneIn(2))
            pDwarf->ChangeMood(dice.Below(40), EVENT_Mishap);
    }
}

void cRandomOrders::WelcomeStranger()
{
    const std::vector<cDwarf*> apDwarfs = Every<cDwarf>();
    const cDwarf* pHost = dice.OneOf(apDwarfs);
    // Strangers stop coming at 125 dwarfs.
    if (pHost && apDwarfs.size() < MAX_BEDS / 2 && IsStandingCell(pHost->x, pHost->y))
        new cDwarf(dice.Below(PROFESSION_NumOfSorts), pHost->x, pHost->y);
}
