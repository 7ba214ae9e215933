/*
 * Sets up a new colony. CreateStartHouse reveals the area around the given cell, places a finished
 * and running house there, fills its store with a partly random stock and, in the easier games,
 * uncovers the nearest temple too. It ends by refilling the pool of dwarfs that can still be
 * released. The two other methods pass the setting up and freeing of tables on to the sprite
 * lookup and the houses.
 */
#include "colony/places/start.h"

#include "colony/creatures/dwarf.h"
#include "colony/places/entry.h"
#include "colony/places/house.h"
#include "colony/places/place_sprites.h"
#include "core/modes.h"
#include "core/random.h"

#include <cstdlib>

std::array<U8, 3> nStartDwarfPool{};

namespace {

constexpr std::array<U8, 3> aFullPools = {30, 30, 20};
constexpr U16 FIRST_RELEASE_COUNT = 10;
constexpr int HEAD_START_REACH = 2500;

// Two draws decide the mix: more of one material means less of another.
void StockUp(cMaterialStore& store)
{
    // Draws of 20 and 40 give 180 girders, 160 worked stones, 160 boards, 170 bamboo, 180 stones,
    // 170 gears, 110 crystals and 120 dynamite.
    const int nFewerGirders = Random(33);
    const int nFewerBoards = Random(66);
    const int nFewer = nFewerGirders + nFewerBoards;
    store.Put(MATERIAL_SteelGirders, 200 - nFewerGirders);
    store.Put(MATERIAL_WorkedStones, 100 + nFewer);
    store.Put(MATERIAL_Boards, 200 - nFewerBoards);
    store.Put(MATERIAL_Bamboo, 200 - nFewer / 2);
    store.Put(MATERIAL_Stones, 200 - (100 - nFewer) / 2);
    store.Put(MATERIAL_Gears, 200 - nFewer / 2);
    store.Put(MATERIAL_EnergyCrystals, 100 + nFewerGirders / 2);
    store.Put(MATERIAL_Dynamite, 100 + nFewerBoards / 2);
}

cEntryPlace* FindNearestEntry(int x, int y)
{
    cWorkPlace* pNearest = nullptr;
    int nNearest = HEAD_START_REACH;
    for (cWorkPlace* pEntry : cWorkPlace::AllOfType(WORKPLACE_Entry)) {
        // Rows count double: a temple 10 columns and 5 rows away is at distance 20. Only one
        // nearer than HEAD_START_REACH is taken, and of two equally near the first in the list
        // wins.
        const int nDistance = std::abs(pEntry->x1 - x) + 2 * std::abs(pEntry->y1 - y);
        if (nDistance < nNearest) {
            pNearest = pEntry;
            nNearest = nDistance;
        }
    }
    return static_cast<cEntryPlace*>(pNearest);
}

// The easiest game has a dwarf at the nearest temple, which is then found, and announced, as any other.
void GiveHeadStart(const cHousePlace& house)
{
    cEntryPlace* pEntry = FindNearestEntry(house.xDoor, house.y2);
    if (!pEntry)
        return;
    cWorkPlace::RevealArea(pEntry->x1, pEntry->y1);
    if (nDifficulty > DIFFICULTY_Easiest)
        pEntry->bFound = true;
    else
        new cDwarf(PROFESSION_None, pEntry->x1, pEntry->y1);
}

} // namespace

void cWorkPlace::LoadGraphics()
{
    LookUpPlaceSprites();
    cHousePlace::InitSortTables();
}

void cWorkPlace::FreeTables()
{
    cHousePlace::FreeSortTables();
}

void cWorkPlace::CreateStartHouse(int x, int y)
{
    RevealArea(x, y);
    auto* pHouse = new cHousePlace(HOUSE_StartHouse, x - 2, y - 2);
    pHouse->nStage = HOUSE_STAGE_Complete;
    pHouse->nFrame = HOUSE_FRAME_Running;
    pHouse->nState = WORKPLACE_STATE_Complete;
    pHouse->xSite = FIRST_RELEASE_COUNT;
    StockUp(pHouse->Store);
    if (nDifficulty <= DIFFICULTY_Easy)
        GiveHeadStart(*pHouse);
    nStartDwarfPool = aFullPools;
}
