/*
 * Lays out one fixed, busy world on a map of its own. FullColonyMap carves three boxes out of
 * solid rock, and SettleFullColony then places objects by the same boxes, so the drawing and the
 * coordinates here must be changed together. Settling works on the current map through
 * constructors and passage calls, which is why the map has to be loaded first.
 */
#include "support/full_colony.h"

#include "colony/creatures/dwarf.h"
#include "colony/creatures/monster.h"
#include "colony/places/bridge.h"
#include "colony/places/cave.h"
#include "colony/places/dig.h"
#include "colony/places/entry.h"
#include "colony/places/heap.h"
#include "colony/places/house.h"
#include "colony/places/ladder.h"
#include "colony/places/mine.h"
#include "colony/places/plantation.h"
#include "colony/places/post_it.h"
#include "colony/places/sign.h"
#include "core/modes.h"

namespace {

constexpr CellBox HALL{2, 3, 47, 9};
constexpr CellBox TUNNEL{2, 15, 47, 15};
constexpr CellBox PIT{30, 16, 33, 16};
constexpr int LADDER_COLUMN = 26;

// By its bottom left cell. Returns the column after it.
int AddHouse(HouseSort nSort, int x, bool bComplete)
{
    // The constructor takes no argument for this, so the flag is raised around it and lowered at
    // once; otherwise later orders would be complete too. The top row follows from the height:
    // with the hall's floor at row 9, a house 3 high starts at row 7.
    bInstantBuild = bComplete;
    const cHousePlace* pHouse = new cHousePlace(nSort, x, HALL.y2 + 1 - GetHouseSize(nSort).cy);
    bInstantBuild = false;
    return pHouse->x2 + 1;
}

void AddHouses()
{
    // Each call returns the first column after its house, so x + 1 leaves one column free between
    // two houses and x + 2 leaves two.
    int x = AddHouse(HOUSE_TinyDwelling, HALL.x1 + 1, true);
    x = AddHouse(HOUSE_SmallStore, x + 1, true);
    x = AddHouse(HOUSE_PowerStation, x + 1, true);
    AddHouse(HOUSE_TinyDwelling, x + 2, false);
}

void AddStandingLadder()
{
    // The constructor leaves an order, and the rest is finished by hand. Each step opens both
    // directions between a cell and the one below it, from rows 9 and 10 down to rows 14 and 15,
    // so that dwarfs can climb either way.
    auto* pLadder = new cLadderPlace(LADDER_COLUMN, HALL.y2, TUNNEL.y1, MATERIAL_Boards);
    for (int y = HALL.y2; y < TUNNEL.y1; ++y) {
        OpenPassage(LADDER_COLUMN, y, DIR_Down);
        OpenPassage(LADDER_COLUMN, y + 1, DIR_Up);
    }
    BoxOf(*pLadder).ClearPass(PASS_Reserved);
    pLadder->yWork = TUNNEL.y1;
    pLadder->nState = WORKPLACE_STATE_Complete;
    new cSign(LADDER_COLUMN, HALL.y2 + 2);
}

void AddOrders()
{
    new cDigPlace(WORKPLACE_DigHorz, HALL.x2, HALL.y2, 7);
    new cCavePlace(12, TUNNEL.y1, 4, -2);
    new cLadderPlace(HALL.x2 - 2, HALL.y2, HALL.y1, MATERIAL_Bamboo);
    // The ends rest one cell beyond the pit on each side: columns 29 and 34 for a pit from 30 to
    // 33.
    new cBridgePlace(PIT.x1 - 1, PIT.x2 + 1, TUNNEL.y1, MATERIAL_Boards);
    new cGrowingPlace(MATERIAL_Bamboo, 32, HALL.y2 - 1);
    new cGrowingPlace(MATERIAL_Mushrooms, 38, HALL.y2);
    auto* pMine = new cMiningPlace(MATERIAL_Coal * MINE_NumOfVariants, 22, TUNNEL.y1);
    new cPostIt(pMine->x1, pMine->y1, pMine);
    new cEntryPlace(TUNNEL.x2 - 1, TUNNEL.y1);
}

void AddStock()
{
    int x = LADDER_COLUMN - 3;
    for (const Material nMaterial : {MATERIAL_Bamboo, MATERIAL_Boards, MATERIAL_Logs, MATERIAL_Stones,
                                     MATERIAL_SteelGirders, MATERIAL_EnergyCrystals}) {
        cMaterial stock;
        stock.Add(nMaterial, 200);
        // Adds 1 just at the ladder's column, so the six heaps lie in columns 23 to 25 and 27 to
        // 29.
        x += x == LADDER_COLUMN;
        new cHaufenPlace(x++, HALL.y2, stock);
    }
}

void AddCreatures()
{
    // An odd i gives a digger, an even one i % 4, which is then 0 or 2. That makes 12 diggers and
    // 6 of each other profession, in columns 16 to 39.
    for (int i = 0; i < 24; ++i)
        (new cDwarf(i % 2 ? int(PROFESSION_Digger) : i % 4, 16 + i, HALL.y2))->nMood = 80;
    new cMonster(0, 4, TUNNEL.y1);
}

} // namespace

TextMap FullColonyMap()
{
    TextMap map{std::vector(20, std::string(56, '#'))};
    for (const CellBox& hollow : {HALL, TUNNEL, PIT})
        for (const auto [x, y] : hollow)
            map.asRows[y][x] = '.';
    return map;
}

void SettleFullColony()
{
    AddStandingLadder();
    AddHouses();
    AddOrders();
    AddStock();
    AddCreatures();
}
