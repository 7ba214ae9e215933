// Tunnels and caves.
#include "colony/places/cave.h"
#include "colony/places/dig.h"
#include "colony/places/mine.h"
#include "works.h"

namespace {

using cDigTest = cWorksTest;
using cCaveTest = cWorksTest;

TEST_F(cDigTest, TunnelsGrowBothWaysAndTheOrdersGo)
{
    const std::string sDug = TerrainOf({"###########", "#.........#", "###########"});
    BuildWilling({"###########", "###aDPb####", "###########"});
    // The length counts the cells beyond the start, and its sign gives the direction: from column
    // 3 by -2 the tunnel reaches column 1, and from column 6 by 3 it reaches column 9.
    new cDigPlace(WORKPLACE_DigHorz, At('a').x, 1, -2);
    new cDigPlace(WORKPLACE_DigHorz, At('b').x, 1, 3);

    ASSERT_TRUE(TickUntilGone<cDigPlace>());
    EXPECT_EQ(Terrain(), sDug);
    EXPECT_EQ(Dwarf()->pCommander, nullptr);
}

TEST_F(cDigTest, RemovalLetsTheDiggerFinishItsCell)
{
    const std::string sDug = TerrainOf({"#########", "#....####", "#########"});
    BuildWilling({"#########", "#Da######", "#########"});
    auto* pDig = new cDigPlace(WORKPLACE_DigHorz, At('a').x, 1, 5);
    // The digger stands at xWork and cuts into the next cell. With xWork at 3 it is working on
    // column 4, which is why the tunnel ends up open as far as 4 although it was ordered to 7.
    ASSERT_TRUE(TickUntil([&] { return pDig->xWork == 3; }));

    EXPECT_FALSE(pDig->Command(WORKPLACE_CMD_Reverse));
    EXPECT_TRUE(pDig->Command(WORKPLACE_CMD_Remove));
    // A removal that is already under way is not offered a second time; with QUERY added the order
    // is only asked about.
    EXPECT_FALSE(pDig->Command(WORKPLACE_CMD_Remove + QUERY));
    // The pending removal has to survive the file as well, or the tunnel would be dug to its full
    // length.
    SaveAndReload();
    ASSERT_TRUE(TickUntilGone<cDigPlace>());
    EXPECT_EQ(Terrain(), sDug);
}

TEST_F(cDigTest, AReversedTunnelIsDugFromItsFarEnd)
{
    BuildWilling({"#########", "#.a###bD#", "#########"});
    // The order runs from column 2 to column 6, but the digger stands at 7 with the rock between
    // it and the start. Reversing makes column 6 the start.
    auto* pDig = new cDigPlace(WORKPLACE_DigHorz, At('a').x, 1, 4);
    Tick(300);
    EXPECT_EQ(pDig->nState, WORKPLACE_STATE_Waiting) << "no digger reaches the start";

    EXPECT_TRUE(pDig->Command(WORKPLACE_CMD_Reverse));
    ASSERT_TRUE(TickUntilGone<cDigPlace>());
    EXPECT_TRUE(SendTo(Dwarf(), {1, 1}));
}

TEST_F(cDigTest, AnUnhappyDiggerStopsAfterItsCell)
{
    BuildWilling({"###########", "#Da########", "###########"});
    auto* pDig = new cDigPlace(WORKPLACE_DigHorz, At('a').x, 1, 7);
    ASSERT_TRUE(TickUntilState(pDig, WORKPLACE_STATE_Working));
    Dwarf()->nMood = 0;

    ASSERT_TRUE(TickUntilState(pDig, WORKPLACE_STATE_Waiting));
    // The order shrinks from its start as cells are done: column 2 gives up its reservation, while
    // 3 is now the first cell and keeps its own.
    EXPECT_EQ(pDig->x1, 3);
    EXPECT_EQ(pDig->xWork, 3);
    EXPECT_TRUE(!IsReserved(At('a')) && IsReserved({3, 1}));
}

TEST_F(cCaveTest, ACaveIsHollowedOutFromEitherSideAtFiveCrystalsACell)
{
    const std::string sHollow = TerrainOf({"#######", "##...##", "##...##", "#.....#", "#######"});
    for (const int dx : {2, -2}) {
        BuildWilling({"#######", "#######", "#######", "#P....#", "#######"});
        // Starts at column 2 going right or at column 4 going left, so both cover columns 2 to 4.
        // The lowest row is open already, which leaves six cells at 5 crystals: 32 - 30 = 2.
        new cCavePlace(3 - dx / 2, 3, dx, -2);
        Dwarf()->matLoad[MATERIAL_EnergyCrystals] = 32;

        ASSERT_TRUE(TickUntilGone<cCavePlace>());
        EXPECT_EQ(Terrain(), sHollow);
        EXPECT_EQ(Dwarf()->matLoad[MATERIAL_EnergyCrystals], 2);
    }
}

class cHalfDugCaveTest : public cWorksTest {
protected:
    // Three columns of three cells, with crystals for four cells and a bit.
    cCavePlace* OrderCave()
    {
        BuildWilling({"########", "########", "########", "########", "#Pabc..#", "########"});
        Drop({6, 4}, MATERIAL_EnergyCrystals, 18);
        return new cCavePlace(At('a').x, 4, 2, -3);
    }

    [[nodiscard]] bool TickUntilCrystalsRunOut(const cCavePlace* pCave)
    {
        // Busy is awaited first, so that waiting for a worker at the start is not taken for having
        // run out.
        return TickUntilState(pCave, WORKPLACE_STATE_Busy) && TickUntilState(pCave, WORKPLACE_STATE_Waiting);
    }
};

TEST_F(cHalfDugCaveTest, TheNextWorkerPaysOnlyForWhatIsLeft)
{
    const cCavePlace* pCave = OrderCave();
    ASSERT_TRUE(TickUntilCrystalsRunOut(pCave));
    EXPECT_EQ(pCave->xWork, At('b').x);
    EXPECT_TRUE(MapPass(At('b').x, 3) & PASS_Blocked);

    Drop({6, 4}, MATERIAL_EnergyCrystals, 25);
    ASSERT_TRUE(TickUntilGone<cCavePlace>());
    EXPECT_EQ(MapPass(At('c').x, 1), PASS_NoFloor);
}

TEST_F(cHalfDugCaveTest, RemovalFreesOnlyTheColumnsThatAreNotFinished)
{
    cCavePlace* pCave = OrderCave();
    ASSERT_TRUE(TickUntilCrystalsRunOut(pCave));
    // The mine can be placed because the finished column a has already been given up by the cave.
    // From here on the reservation there is the mine's, and removing the cave must not clear it.
    ASSERT_FALSE((new cMiningPlace(0, At('a').x, 4))->IsGone());

    EXPECT_TRUE(pCave->Command(WORKPLACE_CMD_Remove));
    ASSERT_TRUE(TickUntilGone<cCavePlace>());
    EXPECT_TRUE(IsReserved(At('a')));
}

TEST_F(cHalfDugCaveTest, RemovalFinishesTheCellUnderWay)
{
    const std::string sHollow =
        TerrainOf({"########", "########", "########", "##.#####", "#......#", "########"});
    cCavePlace* pCave = OrderCave();
    // The first cell above the floor is being hollowed out now, so it is the one cell of rock that
    // may still disappear after the order to remove.
    ASSERT_TRUE(TickUntil([&] { return pCave->yWork == 3; }));

    EXPECT_TRUE(pCave->Command(WORKPLACE_CMD_Remove));
    SaveAndReload();
    ASSERT_TRUE(TickUntilGone<cCavePlace>());
    EXPECT_EQ(Terrain(), sHollow);
}

} // namespace
