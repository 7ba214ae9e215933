// From the player's clicks to the new workplace, for the kinds that other tests do not build on their way.
#include "colony/places/bridge.h"
#include "colony/places/cave.h"
#include "colony/places/house.h"
#include "colony/places/ladder.h"
#include "colony/places/lift.h"
#include "colony/places/mine.h"
#include "colony/places/plantation.h"
#include "colony/places/post_it.h"
#include "colony/places/sign.h"
#include "core/application.h"
#include "core/modes.h"
#include "support/game.h"
#include "ui/commands.h"
#include "ui/main/palette.h"

namespace {

template <class Place>
const Place& As(const cWorkPlace& place)
{
    // The cast is unchecked. It holds because each row of aOrders pairs its check with the type of
    // place that the test asks for.
    return static_cast<const Place&>(place);
}

// Each of these finds a site and clicks. It returns the cells that it meant.

RECT DragBridgeLeftwards()
{
    // The bridge needs three empty cells in a row, with the ledge at the right end.
    const POINT ptLedge = FindCell([](int x, int y) { return IsEmptyRoom({x - 2, y, x, y}); });
    MapWall(ptLedge.x - 1, ptLedge.y) &= ~SIDE_Down; // the gap
    PickItem(CMD_BUILD_BRIDGE);
    // The drag ends one row lower on purpose: from 50,20 it goes to 48,21, and the bridge must
    // still take 48,20 to 50,20.
    DragCells(ptLedge, ptLedge + POINT{-2, 1}); // it keeps its row
    PickItem(CMD_MATERIAL_WOOD);
    return {ptLedge.x - 2, ptLedge.y, ptLedge.x, ptLedge.y};
}

RECT ClickCaveCorners()
{
    // The cave reaches 3 cells left and 2 up from the first corner, so the clicks go from lower
    // right to upper left. The returned rectangle has its sides in the usual order, and the work
    // cell must be in the column of the first click.
    const auto [x, y] =
        FindCell([](int xCell, int yCell) { return cCavePlace::IsPossible(xCell, yCell, -3, -2, false); });
    PickItem(CMD_BUILD_CAVE);
    ClickCell({x, y});
    ClickCell({x - 3, y - 2});
    return {x - 3, y - 2, x, y};
}

RECT ClickBesideLiftShaft()
{
    BuildHouse(CMD_BUILD_POWER_STATION);
    // The power station brings the first stop of a lift with it, which gives the shaft to build
    // on.
    auto* pFirstStop = static_cast<cLiftPlace*>(NewestPlace(WORKPLACE_Lift));
    if (!pFirstStop)
        return {};
    // Marked as finished by hand, which spares the test the time of building it.
    pFirstStop->bBuilt = true;
    pFirstStop->nState = WORKPLACE_STATE_Complete;
    const int x = pFirstStop->x1;
    const int y = pFirstStop->y1 + 2;
    OpenPassage(x, y, DIR_Left);
    OpenPassage(x, y, DIR_Right);

    PickItem(CMD_BUILD_LIFT);
    // The click lands two cells to the right of the shaft, yet the new stop must be in the shaft's
    // own column.
    ClickCell({x + 2, y});
    return {x, y, x, y};
}

RECT ClickFootOfBerries()
{
    const auto [x, y] = FindCell([](int xCell, int yCell) {
        return cGrowingPlace::IsPossible(MATERIAL_Berries, xCell, yCell, false);
    });
    PickItem(CMD_PLANT_BERRIES);
    // The site is 3 cells wide and 2 high and is found by its upper left cell, while the click
    // goes to the middle of its bottom row.
    ClickCell({x + 1, y + 1});
    return {x, y, x + 2, y + 1};
}

RECT ClickMineAndItsSecondOre()
{
    const auto [x, y] = FindCell([](int xCell, int yCell) {
        // Coal has to rank second here. If it were the best ore, the test would pass even if the
        // choice from the menu were ignored.
        return cMiningPlace::IsPossible(xCell, yCell, false) &&
               cMiningPlace::RankKinds(xCell, yCell)[1] == MATERIAL_Coal;
    });
    PickItem(CMD_BUILD_MINE);
    ClickCell({x, y});
    PickItem(CMD_ORE_COAL);
    return {x, y, x, y};
}

RECT PinNoteUnderStartHouse()
{
    const int x = StartHouse()->x1;
    // The first row below the house, so the note must hang under it and be attached to it.
    const int y = StartHouse()->y2 + 1;
    ClickObject(StartHouse(), MOUSE_Right);
    PickItem(CMD_PIN_NOTE);
    ClickCell({x, y});
    return {x, y, x, y};
}

// No palette has the sign, so its command is sent as an item would send it.
RECT SignOnAFinishedLadder()
{
    constexpr int LADDER_LENGTH = 2;
    // The site is tried both as a mere start and at full length, because the drag begins with the
    // one and ends with the other.
    const POINT ptTop = FindCell([](int x, int y) {
        return cLadderPlace::IsPossible(x, y, 0, false) &&
               cLadderPlace::IsPossible(x, y, LADDER_LENGTH, false);
    });
    const cWorkPlace* pLadder = BuildLadder(ptTop, ptTop + POINT{0, LADDER_LENGTH});
    const auto IsFinished = [=] {
        // Ticks pass while this is asked, and the ladder may be deleted meanwhile, so it must be
        // known to be alive before its state is read.
        return IsLiveInfo(pLadder) && pLadder->nState == WORKPLACE_STATE_Complete;
    };
    if (!PlayUntil(IsFinished, 5000))
        return {};
    // The middle of the three cells that the ladder takes. On a ladder the sign must come out
    // vertical.
    const POINT ptSign = ptTop + POINT{0, 1};
    PostMessageA(hMainWnd, WM_COMMAND, CMD_BUILD_SIGN);
    ClickCell(ptSign);
    return {ptSign.x, ptSign.y, ptSign.x, ptSign.y};
}

// One kind of place with the clicks that order it. Click returns the cells it meant, and
// IsAsOrdered checks what the cells cannot show, such as the material or the direction.
struct Order {
    const char* szName;
    WorkPlaceType nType;
    RECT (*Click)();
    bool (*IsAsOrdered)(const cWorkPlace& place);
};

constexpr Order aOrders[] = {
    {"Bridge", WORKPLACE_Bridge, DragBridgeLeftwards,
     [](const cWorkPlace& place) {
         return place.nDirX < 0 && As<cBridgePlace>(place).nMaterialKind == WAY_Wood;
     }},
    {"Cave", WORKPLACE_Cave, ClickCaveCorners,
     [](const cWorkPlace& place) { return place.xWork == place.x2; }},
    {"Lift", WORKPLACE_Lift, ClickBesideLiftShaft,
     [](const cWorkPlace& place) { return !As<cLiftPlace>(place).pStation; }},
    {"Plantation", WORKPLACE_Growing, ClickFootOfBerries,
     [](const cWorkPlace& place) { return As<cGrowingPlace>(place).nPlantType == MATERIAL_Berries; }},
    {"Mine", WORKPLACE_Mining, ClickMineAndItsSecondOre,
     [](const cWorkPlace& place) { return As<cMiningPlace>(place).nOreKind == MATERIAL_Coal; }},
    {"PinnedNote", WORKPLACE_PostIt, PinNoteUnderStartHouse,
     [](const cWorkPlace& place) {
         return As<cPostIt>(place).pAttached == StartHouse() && As<cPostIt>(place).bBelow;
     }},
    {"Sign", WORKPLACE_Sign, SignOnAFinishedLadder,
     [](const cWorkPlace& place) { return As<cSign>(place).bVertical; }},
};

// GoogleTest finds this by its name and prints the order's name instead of its raw bytes.
void PrintTo(const Order& order, std::ostream* pStream)
{
    *pStream << order.szName;
}

class Building : public cGameTest, public testing::WithParamInterface<Order> {};

TEST_P(Building, ClicksOrderThePlaceWhereAndAsTheyMeantIt)
{
    // Not every kind has its site in the explored cave, or its blueprint from the start.
    bLightOff = bAllCommandsFree = true;

    RECT rcMeant{};
    // The clicks run inside the call, which returns the place they made, so the cells they meant
    // are carried out through rcMeant.
    const cWorkPlace* pPlace = PlaceMadeBy(GetParam().nType, [&] { rcMeant = GetParam().Click(); });
    // Taken before the first assertion, so that there is a picture of a failed order too.
    KeepScreenshot(std::string("building-") + GetParam().szName);
    ASSERT_TRUE(pPlace);
    // A place may be made and still be refused afterwards, so its mere existence proves nothing.
    EXPECT_FALSE(pPlace->IsGone() || pPlace->nState == WORKPLACE_STATE_Halted) << "Its site was refused";
    EXPECT_EQ((RECT{pPlace->x1, pPlace->y1, pPlace->x2, pPlace->y2}), rcMeant);
    EXPECT_TRUE(GetParam().IsAsOrdered(*pPlace));
}

INSTANTIATE_TEST_SUITE_P(Kinds, Building, testing::ValuesIn(aOrders));

} // namespace
