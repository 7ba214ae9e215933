/*
 * Checks where digs, caves, ladders, bridges, mines and plantations may be ordered, and what
 * becomes of orders that may not be. Short helpers ask the IsPossible function of a kind about a
 * cell; other tests create the places without asking, to see that a refused order halts or
 * vanishes without marking the map. Reservations are the state they share: an order that is
 * accepted marks its cells, and later questions and orders must respect that.
 */
#include "colony/places/bridge.h"
#include "colony/places/cave.h"
#include "colony/places/dig.h"
#include "colony/places/ladder.h"
#include "colony/places/lift.h"
#include "colony/places/mine.h"
#include "colony/places/plantation.h"
#include "colony/places/sign.h"
#include "works.h"

namespace {

using cSiteTest = cWorksTest;

// Lengths carry a sign: below zero means to the left here, and upwards for a ladder. A length of 0
// asks just about the starting cell.
bool Dig(int x, int y, int nLength)
{
    return cDigPlace::IsPossible(WORKPLACE_DigHorz, x, y, nLength, false);
}

bool Cave(int x, int y, int dx, int dy)
{
    return cCavePlace::IsPossible(x, y, dx, dy, false);
}

bool Ladder(int x, int y, int nLength)
{
    return cLadderPlace::IsPossible(x, y, nLength, false);
}

bool Bridge(int x, int y, int nLength)
{
    return cBridgePlace::IsPossible(x, y, nLength, false);
}

bool Mine(int x, int y)
{
    return cMiningPlace::IsPossible(x, y, false);
}

bool Plantation(Material nCrop, int x, int y)
{
    return cGrowingPlace::IsPossible(nCrop, x, y, false);
}

TEST_F(cSiteTest, EachKindKnowsItsGround)
{
    //     0123456789012345678
    Build({"###################", "###################", "#.....#############", "#......H.........##",
           "#######H###...#####", "#######H###########"});

    // Column 16 is the last hollow cell of the tunnel, with rock to its right.
    EXPECT_TRUE(Dig(16, 3, 0));
    EXPECT_FALSE(Dig(15, 3, 0)) << "no wall to dig at";
    EXPECT_FALSE(Dig(17, 3, 0)) << "in the rock";
    // 24 cells are the most one order may reach, for a dig as for a ladder.
    EXPECT_TRUE(Dig(16, 3, 24));
    EXPECT_FALSE(Dig(16, 3, 25));
    EXPECT_FALSE(Dig(16, 3, -2)) << "dug already";

    EXPECT_TRUE(Cave(8, 3, 2, -2));
    EXPECT_FALSE(Cave(8, 3, 2, 1)) << "downwards";
    // Four more columns reach 12, and the pit begins at 11.
    EXPECT_FALSE(Cave(8, 3, 4, -2)) << "over the pit";
    EXPECT_FALSE(Cave(15, 3, 2, -2)) << "beyond the tunnel's end";

    EXPECT_TRUE(Ladder(9, 3, 24));
    EXPECT_FALSE(Ladder(9, 3, 25));
    EXPECT_FALSE(Ladder(7, 3, 1)) << "there is one";
    EXPECT_TRUE(Ladder(7, 5, 0)) << "it can be made longer";
    EXPECT_FALSE(Ladder(7, 4, 0));
    EXPECT_FALSE(Ladder(12, 3, -1)) << "upwards from the air";

    EXPECT_TRUE(Bridge(10, 3, 0));
    // Runs from the right edge over the pit's columns 13 to 11 and ends on the rock at 10.
    EXPECT_TRUE(Bridge(14, 3, -4));
    EXPECT_FALSE(Bridge(2, 3, 0)) << "no gap near";
    EXPECT_FALSE(Bridge(9, 3, 5)) << "partly on rock";

    EXPECT_TRUE(Mine(9, 3));
    EXPECT_FALSE(Mine(7, 3)) << "on the ladder";
    EXPECT_FALSE(Mine(16, 3)) << "in a dead end";
    EXPECT_FALSE(cLiftPlace::IsPossible(9, 3, false, false)) << "no stop above";
    EXPECT_FALSE(cSign::IsPossible(9, 3, false));

    EXPECT_TRUE(Plantation(MATERIAL_Bamboo, 2, 2));
    EXPECT_TRUE(Plantation(MATERIAL_Grain, 8, 3));
    EXPECT_FALSE(Plantation(MATERIAL_Bamboo, 8, 2)) << "too low";
    // Three cells from 6 would include the ladder in column 7.
    EXPECT_FALSE(Plantation(MATERIAL_Grain, 6, 3)) << "across the ladder";

    // One step below explored is enough to forbid a cell that was allowed above.
    MapLight(9, 3) = LIGHT_EXPLORED - 1;
    EXPECT_FALSE(Mine(9, 3) || Ladder(9, 3, 0) || Cave(9, 3, 0, 0)) << "unexplored";
}

TEST_F(cSiteTest, NeighboursKeepTheirDistance)
{
    Build({"################", "#..............#", "################"});
    new cMiningPlace(0, 2, 1);
    new cGrowingPlace(MATERIAL_Grain, 7, 1);

    EXPECT_FALSE(Mine(4, 1));
    // Column 4 is two cells from the mine and too near; column 5, at three, will do.
    EXPECT_TRUE(Mine(5, 1));
    EXPECT_FALSE(Mine(8, 1)) << "reserved";
    EXPECT_FALSE(Plantation(MATERIAL_Grain, 4, 1) || Plantation(MATERIAL_Grain, 10, 1));
    // The strip holds 7 to 9. Starting at 3 or 11 leaves one column free between the two, whereas
    // 4 or 10 would touch it.
    EXPECT_TRUE(Plantation(MATERIAL_Grain, 3, 1) && Plantation(MATERIAL_Grain, 11, 1));
}

TEST_F(cSiteTest, OrdersBeyondTheMapsEdgesAreRefusedAndLeaveNoMark)
{
    for (const int y : {0, MAP_HEIGHT - 1}) {
        BuildMap({.asRows = {"......"}, .ptOrigin = {61, y}});
        // Points off the map from either row, so that the orders using it start or end outside.
        const int dy = y == 0 ? -2 : 2;
        const cWorkPlace* apPlaces[] = {
            new cDigPlace(WORKPLACE_DigHorz, 61, y, 5),
            new cDigPlace(WORKPLACE_DigHorz, 2, y, -5),
            new cCavePlace(63, y, 2, -2),
            new cLadderPlace(1, y, y + dy, MATERIAL_Bamboo),
            new cBridgePlace(1, -2, y, MATERIAL_Bamboo),
            new cGrowingPlace(MATERIAL_Grain, 62, y),
            new cGrowingPlace(MATERIAL_Logs, 0, y - 2 + dy),
            new cMiningPlace(0, 1, y + dy),
            new cLiftPlace(1, y + dy, nullptr),
            new cSign(1, y + dy),
        };
        for (const cWorkPlace* pPlace : apPlaces)
            EXPECT_TRUE(pPlace->IsGone() || pPlace->nState == WORKPLACE_STATE_Halted) << +pPlace->nType;
        // No cell of the whole map may stay reserved, not even from an order that was partly
        // inside.
        EXPECT_FALSE((CellBox{0, 0, nMapWidth - 1, MAP_HEIGHT - 1}.HasAnyPass(PASS_Reserved)));
        EXPECT_EQ(Mine(1, y), y == 0) << "nothing lies under the last row";
        EXPECT_FALSE(Dig(10, y, 0) || Ladder(10, y, 0) || Bridge(10, y, 0));
        SaveAndReload();
    }
}

TEST_F(cSiteTest, RemovingARefusedOrderLeavesTheOthersReservation)
{
    Build({"#########", "#.a...b##", "#########"});
    new cDigPlace(WORKPLACE_DigHorz, At('b').x, 1, 3);
    new cGrowingPlace(MATERIAL_Grain, At('a').x, 1);
    // These repeat the two orders above cell for cell, so they find the ground reserved and halt.
    cWorkPlace* apRefused[] = {new cDigPlace(WORKPLACE_DigHorz, At('b').x, 1, 3),
                               new cGrowingPlace(MATERIAL_Grain, At('a').x, 1)};
    Tick(10);
    for (cWorkPlace* pRefused : apRefused) {
        EXPECT_EQ(pRefused->nState, WORKPLACE_STATE_Halted);
        EXPECT_TRUE(pRefused->Command(WORKPLACE_CMD_Remove));
    }
    Tick(2);
    EXPECT_EQ(Count<cWorkPlace>(), 2);
    // The marks belong to the first two orders; a halted one that cleared them on removal would
    // open the cells to other places.
    EXPECT_TRUE(IsReserved(At('a')) && IsReserved(At('b')));
}

} // namespace
