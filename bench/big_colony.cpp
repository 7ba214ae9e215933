/*
 * Draws a text map of ten equal districts, fills it with houses and dwarfs, and plays it until it
 * is a working colony that can be saved. FoundBigColony sets the order: houses go up complete, a
 * founding crew builds ladders and lifts in real ticks, and then come the remaining dwarfs and the
 * open orders. All steps work on the one global world that LoadColony has replaced. Helpers that
 * take xLeft are run through ForEachDistrict and place things by column within a district. A
 * refused site or a founding that takes too long ends the program through Require.
 */
#include "big_colony.h"

#include "colony/creatures/dwarf.h"
#include "colony/creatures/monster.h"
#include "colony/places/bridge.h"
#include "colony/places/cave.h"
#include "colony/places/dig.h"
#include "colony/places/entry.h"
#include "colony/places/heap.h"
#include "colony/places/house.h"
#include "colony/places/ladder.h"
#include "colony/places/lift.h"
#include "colony/places/mine.h"
#include "colony/places/plantation.h"
#include "colony/places/post_it.h"
#include "colony/places/sign.h"
#include "core/modes.h"
#include "figures.h"
#include "game/save_blocks.h"
#include "game/world.h"
#include "platform/threads.h"
#include "storage/map_file.h"
#include "support/text_map.h"

#include <algorithm>

namespace {

constexpr int MAP_WIDTH = 2048;
constexpr int DISTRICTS = 10;
constexpr int DISTRICT_WIDTH = 64;
constexpr int COLONY_WIDTH = DISTRICTS * DISTRICT_WIDTH;
// 640 columns centred on column 1000: the colony runs from column 680 to 1319.
constexpr int COLONY_LEFT = BIG_COLONY_MIDDLE.x - COLONY_WIDTH / 2;

// The storeys run through all districts. Below them each district has a short gallery of its own.
constexpr int STOREY_HEIGHT = 4;
constexpr int FLOOR_Homes = 20;
constexpr int FLOOR_Trades = 26;
constexpr int FLOOR_Fields = 32;
constexpr int FLOOR_Gallery = 37;
// DrawMap, LayInStock and AddDwarfs go by this list. A floor added here gets its hollow, heaps and
// dwarfs, but no houses or ladders.
constexpr int aStoreyFloors[] = {FLOOR_Homes, FLOOR_Trades, FLOOR_Fields};

// Columns within a district.
constexpr int COLUMN_LongLadder = 2;
constexpr int COLUMN_Heaps = 4;
constexpr int COLUMN_Lift = 12;
constexpr int COLUMN_Houses = 15;
constexpr int COLUMN_ShortLadder = 60;
constexpr CellBox GALLERY{0, FLOOR_Gallery, 30, FLOOR_Gallery};
// One row deep and eight columns wide, in the gallery's floor. GiveOrders has it bridged.
constexpr CellBox PIT{20, FLOOR_Gallery + 1, 27, FLOOR_Gallery + 1};

constexpr int TRADES_PER_DISTRICT = 5;
constexpr int FOUNDERS = 300;         // the others come when the ways stand
constexpr int FOUNDING_LIMIT = 20000; // ticks
constexpr int TICKS_TO_GET_GOING = 300;

template <class Visit>
void ForEachDistrict(Visit visit)
{
    for (int nDistrict = 0; nDistrict < DISTRICTS; ++nDistrict)
        visit(COLONY_LEFT + nDistrict * DISTRICT_WIDTH, nDistrict);
}

TextMap DrawMap()
{
    // Rows 0 to 38, the last being the pit's. All is solid until the hollows are cut.
    TextMap map{.asRows = std::vector(PIT.y2 + 1, std::string(MAP_WIDTH, '#')), .nWidth = MAP_WIDTH};
    ForEachDistrict([&](int xLeft, int) {
        std::vector aHollows = {GALLERY, PIT};
        // A storey's four rows end on its floor, so floor 20 gives rows 17 to 20. These boxes are
        // as wide as the district and join up with the neighbours', whereas a gallery stops at
        // column 30.
        for (const int yFloor : aStoreyFloors)
            aHollows.push_back({0, yFloor + 1 - STOREY_HEIGHT, DISTRICT_WIDTH - 1, yFloor});
        for (const CellBox& hollow : aHollows)
            for (const auto [x, y] : hollow)
                map.asRows[y][xLeft + x] = '.';
    });
    return map;
}

cHousePlace* OrderHouse(int nSort, int x, int yFloor)
{
    // The place wants its top row: a house four cells high on floor 20 starts in row 17.
    return new cHousePlace(nSort, x, yFloor + 1 - GetHouseSize(nSort).cy);
}

// Complete at once. Returns the column for the next house.
int ErectHouse(int nSort, int x, int yFloor)
{
    // The flag is global, so it is on for this one house only. Left on, it would still hold for
    // the sites that the dwarfs are meant to build.
    bInstantBuild = true;
    const cHousePlace* pHouse = OrderHouse(nSort, x, yFloor);
    bInstantBuild = false;
    // Leaves a gap of one column: after a house with x2 = 20 the next starts at 22.
    return pHouse->x2 + 2;
}

// Half full: the houses run, and still call for more.
void StockHouses()
{
    for (cWorkPlace* pPlace : cWorkPlace::AllOfType(WORKPLACE_House)) {
        cMaterialStore& store = AsHouse(pPlace)->Store;
        for (cStoreSlot& slot : store.Slots()) {
            if (slot.Has(SLOT_Input) && !slot.IsFree())
                slot.nAmount = store.nCapacity / 2;
        }
    }
}

// The sorts take turns, so that the colony has every one of them.
int TradeAt(int nIndex)
{
    // Leaves out the power station, which ErectHouses sets beside the lift. The remainder has one
    // value fewer than there are numbers below HOUSE_StartHouse, and those from HOUSE_PowerStation
    // on move up by one. Were that 3, the remainders 2, 3 and 4 would give 2, 4 and 5.
    const int nSort = nIndex % (HOUSE_StartHouse - 1);
    return nSort + (nSort >= HOUSE_PowerStation);
}

void ErectHouses(int xLeft, int nDistrict)
{
    // Whatever its width, it ends just left of the lift's column.
    ErectHouse(HOUSE_PowerStation, xLeft + COLUMN_Lift - GetHouseSize(HOUSE_PowerStation).cx, FLOOR_Homes);
    int x = xLeft + COLUMN_Houses;
    for (const HouseSort nSort :
         {HOUSE_HugeDwelling, HOUSE_HugeDwelling, HOUSE_LargeStore, HOUSE_HugeDwelling})
        x = ErectHouse(nSort, x, FLOOR_Homes);
    x = xLeft + COLUMN_Houses;
    // District 0 takes the indices 0 to 4, district 1 takes 5 to 9, so the turn of the sorts
    // carries on from one district to the next.
    for (int i = 0; i < TRADES_PER_DISTRICT; ++i)
        x = ErectHouse(TradeAt(nDistrict * TRADES_PER_DISTRICT + i), x, FLOOR_Trades);
}

// Enough of every material that work does not stop for want of it.
void LayInStock(int xLeft, int)
{
    constexpr S16 AMOUNT = 400;
    for (const int yFloor : aStoreyFloors) {
        cMaterial stock;
        stock.aAmount.fill(AMOUNT);
        cHaufenPlace::DropLoad(xLeft + COLUMN_Heaps, yFloor, stock);
    }
}

void AddDwarfs(int nDwarfs)
{
    constexpr int MOOD = 80;
    constexpr Profession aProfessions[] = {PROFESSION_None, PROFESSION_Digger, PROFESSION_None,
                                           PROFESSION_Digger, PROFESSION_Farmer};
    for (int i = 0; i < nDwarfs; ++i) {
        // Spreads them evenly: of 300 dwarfs, number 150 stands at 680 + 150 * 640 / 300 = 1000.
        // Five professions and three floors have no common factor, so in fifteen dwarfs each
        // profession meets each floor. With nDwarfs at zero or below the loop does not run, nor
        // does the division.
        const int x = COLONY_LEFT + i * COLONY_WIDTH / nDwarfs;
        (new cDwarf(aProfessions[i % std::size(aProfessions)], x,
                    aStoreyFloors[i % std::size(aStoreyFloors)]))
            ->nMood = MOOD;
    }
}

void OrderLadders(int xLeft, int)
{
    new cLadderPlace(xLeft + COLUMN_LongLadder, FLOOR_Homes, FLOOR_Gallery, MATERIAL_SteelGirders);
    new cLadderPlace(xLeft + COLUMN_ShortLadder, FLOOR_Homes, FLOOR_Fields, MATERIAL_SteelGirders);
}

void OrderLiftStops(int xLeft, int)
{
    for (const int yFloor : {FLOOR_Trades, FLOOR_Fields})
        new cLiftPlace(xLeft + COLUMN_Lift, yFloor, nullptr);
}

void TickUntilComplete(WorkPlaceType nType)
{
    const auto IsComplete = [=] {
        // With no place of this type the answer is true at once, so a wait means something only
        // when such a site exists.
        for (const cWorkPlace* pPlace : cWorkPlace::AllOfType(nType))
            if (pPlace->nState != WORKPLACE_STATE_Complete)
                return false;
        return true;
    };
    for (int nTick = 0; !IsComplete(); ++nTick) {
        // Each call has a limit of its own: 20000 ticks may run, and if work is still open then,
        // the program ends.
        Require(nTick < FOUNDING_LIMIT, "the dwarfs do not finish their ladders and lifts");
        TickObjects();
    }
}

cMiningPlace* OrderMine(Material nOre, int x)
{
    constexpr int MINERS = 4;
    // A multiple of the number of variants leaves the variant itself at zero.
    auto* pMine = new cMiningPlace(nOre * MINE_NumOfVariants, x, FLOOR_Gallery);
    pMine->nWorkersWanted = MINERS;
    return pMine;
}

void RequireSitesAccepted()
{
    // Heaps are exempt. Any other place that is gone or halted stops the benchmark, as the figures
    // would then describe a different colony.
    for (const cWorkPlace* pPlace : cWorkPlace::All())
        Require(pPlace->nType == WORKPLACE_Haufen ||
                    (!pPlace->IsGone() && pPlace->nState != WORKPLACE_STATE_Halted),
                "a site is refused in column " + std::to_string(pPlace->x1));
}

void GiveOrders(int xLeft, int nDistrict)
{
    // bInstantBuild is off here, so the house stays a site for the dwarfs to work on.
    OrderHouse(HOUSE_LargeDwelling, xLeft + 45, FLOOR_Homes);
    new cLadderPlace(xLeft + 56, FLOOR_Fields, FLOOR_Homes, MATERIAL_Bamboo);
    new cGrowingPlace(MATERIAL_Bamboo, xLeft + 16, FLOOR_Fields - 1);
    new cGrowingPlace(MATERIAL_Mushrooms, xLeft + 28, FLOOR_Fields);
    new cDigPlace(WORKPLACE_DigHorz, xLeft + GALLERY.x2, FLOOR_Gallery, MAX_DRAG_CELLS);
    new cCavePlace(xLeft + 11, FLOOR_Gallery, 6, -2);
    // Columns 19 to 28: one cell of firm floor on either side of the pit's 20 to 27.
    new cBridgePlace(xLeft + PIT.x1 - 1, xLeft + PIT.x2 + 1, FLOOR_Gallery, MATERIAL_Boards);
    OrderMine(MATERIAL_IronOre, xLeft + 5);
    cMiningPlace* pMine = OrderMine(MATERIAL_Coal, xLeft + 8);
    // Even and odd districts get different extras, five districts each, so the saved game holds
    // all four kinds.
    if (nDistrict % 2 == 0) {
        new cPostIt(pMine->x1, pMine->y1, pMine);
        new cSign(xLeft + COLUMN_ShortLadder, FLOOR_Homes + 1);
    } else {
        new cEntryPlace(xLeft + 50, FLOOR_Fields);
        new cMonster(0, xLeft + 45, FLOOR_Fields);
    }
}

} // namespace

void LoadColony(const std::vector<U8>& aFile)
{
    DeleteWorld();
    Require(AdoptMapImage(aFile), "the colony does not load");
    BuildWorld(false);
    // Comes last, so that the ticks after any load start from the same point of the random
    // sequence.
    SeedThreadRandom(1);
}

std::vector<U8> FoundBigColony(int nDwarfs)
{
    LoadColony(ComposeTextMap(DrawMap()));
    ForEachDistrict(ErectHouses);
    RequireSitesAccepted();
    ForEachDistrict(LayInStock);
    AddDwarfs(FOUNDERS);

    ForEachDistrict(OrderLadders);
    TickUntilComplete(WORKPLACE_Lift); // further stops need a built one above them
    ForEachDistrict(OrderLiftStops);
    TickUntilComplete(WORKPLACE_Lift);
    TickUntilComplete(WORKPLACE_Ladder);

    StockHouses();
    ForEachDistrict(LayInStock);
    // Tops up to nDwarfs, counting those who are there now. If they are already enough, the
    // difference is zero or less and nobody is added.
    AddDwarfs(nDwarfs - cRingList<cDwarf>::Count(cDwarf::pFirst));
    ForEachDistrict(GiveOrders);
    RequireSitesAccepted();
    for (int nTick = 0; nTick < TICKS_TO_GET_GOING; ++nTick)
        TickObjects();
    return ComposeSavedGame();
}
