/*
 * Checks how light spreads through dark maps: lightRevealArea uncovers a connected hollow with its
 * walls, and lightFlood lets a lamp fade along its way. CountExplored scans the entire map, so
 * light that leaks anywhere spoils the exact counts.
 */
#include "support/colony.h"
#include "world/light.h"

namespace {

using cLightTest = cColonyTest;

int CountExplored()
{
    int nCount = 0;
    for (int x = 0; x < nMapWidth; ++x) {
        for (int y = 0; y < MAP_HEIGHT; ++y)
            nCount += MapLight(x, y) >= LIGHT_EXPLORED;
    }
    return nCount;
}

TEST_F(cLightTest, RevealingLightsAHollowAndItsWallsByTheirShape)
{
    BuildMap({.asRows = {"...####", ".a.#b##", "....###"}, .ptOrigin = {10, 10}, .bDark = true});
    MapWall(13, 12) = U8(~CORNER_UpLeft); // a shape whose base light is 0
    lightRevealArea(10, 10);

    // Ten open cells hang together, and 13 walls share an edge with them. The cell b touches the
    // hollow only at a corner and stays dark.
    EXPECT_EQ(CountExplored(), 10 + 13);
    EXPECT_EQ(MapLight(At('a').x, At('a').y), LIGHT_FULL);
    EXPECT_EQ(MapLight(At('b').x, At('b').y), 0);
    EXPECT_GE(MapLight(10, 10), 95);
    EXPECT_LT(MapLight(9, 10), 16 + 32);
    EXPECT_GE(MapLight(13, 12), LIGHT_EXPLORED);
}

TEST_F(cLightTest, FloodsKeepToTheirTunnelHoweverLongAndStopAtTheLastRow)
{
    const TextMap map{
        .asRows = {std::string(400, '.')}, .ptOrigin = {300, 127}, .nWidth = 1024, .bDark = true};
    for (const bool bLamp : {false, true}) {
        BuildMap(map);
        bLamp ? lightFlood(310, 127, 1) : lightRevealArea(310, 127);
        EXPECT_GE(MapLight(699, 127), LIGHT_EXPLORED);
        // The tunnel lies in the last row, so its 400 cells add only 400 above them and one wall
        // at each end.
        EXPECT_EQ(CountExplored(), 2 * 400 + 2);
    }
}

TEST_F(cLightTest, AHallOfAnySizeIsRevealed)
{
    BuildMap({.asRows = std::vector(MAP_HEIGHT, std::string(512, '.')), .nWidth = 512, .bDark = true});
    lightRevealArea(256, 64);
    EXPECT_EQ(CountExplored(), 512 * MAP_HEIGHT);
}

TEST_F(cLightTest, ALampFadesWithEachStepAndStopsAtBrighterCells)
{
    BuildMap({.asRows = {"........"}, .ptOrigin = {8, 8}, .bDark = true});
    MapLight(13, 8) = 200;
    lightFlood(8, 8, 3);

    // 64, 15 for each class of the pattern (0 2 0 1 2), and 1024 / (steps + 2)^2; at most 152.
    const int anExpected[] = {152, 152, 64 + 64, 79 + 40, 94 + 28, 200, 0};
    // Three steps away this gives 64 + 15 + 1024 / 25 = 119. The cell that already had 200 keeps
    // it and shields the one behind.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(MapLight(8 + i, 8), anExpected[i]) << i;
}

} // namespace
