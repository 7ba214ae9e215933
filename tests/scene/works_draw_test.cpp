/*
 * Runs a full colony from its orders to the removal of its places and compares two views of the
 * same area. One is patched from tick to tick, the other is redrawn from nothing every eleven
 * ticks, and their cells must match byte for byte. A cell that differs is accepted only if a house
 * stands on it.
 */
#include "colony/creatures/monster.h"
#include "colony/places/ladder.h"
#include "gfx/tiles.h"
#include "gfx/view.h"
#include "support/colony.h"
#include "support/full_colony.h"

#include <cstring>

namespace {

using cWorksDrawTest = cColonyTest;

// Compares one tile row by row. It reads scrLine without the view's offsets, so both views must
// start at the map's origin.
bool ShowsTheSame(const cView& first, const cView& second, int x, int y)
{
    for (int nLine = y * TILE_SIZE; nLine < (y + 1) * TILE_SIZE; ++nLine)
        if (std::memcmp(first.scrLine[nLine] + x * TILE_SIZE, second.scrLine[nLine] + x * TILE_SIZE,
                        TILE_SIZE) != 0)
            return false;
    return true;
}

bool IsHouseCell(int x, int y)
{
    for (const cWorkPlace* pHouse : cWorkPlace::AllOfType(WORKPLACE_House))
        if (pHouse->Contains(x, y))
            return true;
    return false;
}

TEST_F(cWorksDrawTest, NoWorkLeavesStrayPixelsFromItsOrderToItsRemoval)
{
    constexpr int COLUMNS = 56;
    constexpr int ROWS = 17;
    constexpr int TICK_Removal = 1500;
    gfxLoadShadeTable();
    gfxInitTunnels();
    BuildMap(FullColonyMap());
    SettleFullColony();
    delete Find<cMonster>(); // it flutters at random
    new cLadderPlace(28, 15, 17, MATERIAL_Bamboo);
    cView kept(0, 0, COLUMNS * TILE_SIZE, ROWS * TILE_SIZE);
    cView fresh(0, 0, COLUMNS * TILE_SIZE, ROWS * TILE_SIZE);

    while (TicksRun() < TICK_Removal + 60) {
        Tick();
        // The removal is ordered in the middle of the run, and the 60 ticks after it show the
        // places being taken down.
        if (TicksRun() == TICK_Removal)
            for (cWorkPlace* pPlace : cWorkPlace::All())
                pPlace->Command(WORKPLACE_CMD_Remove);
        kept.Render();
        if (TicksRun() % 11 == 0) {
            // Dropping the cached tiles as well makes the fresh view build its picture anew, so it
            // cannot repeat a stale tile.
            gfxFreeTileCache(&fresh);
            fresh.ForceRedraw();
            fresh.Render();
            // The box includes its last cells, hence the minus one.
            for (const auto [x, y] : CellBox{0, 0, COLUMNS - 1, ROWS - 1})
                EXPECT_TRUE(ShowsTheSame(kept, fresh, x, y) || IsHouseCell(x, y))
                    << "cell " << x << "," << y << " after tick " << TicksRun();
        }
        // Comes after the comparison and closes the kept view's frame. The fresh view is not
        // presented, since it is fully redrawn each time.
        kept.Present();
    }
}

} // namespace
