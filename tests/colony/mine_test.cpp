/*
 * Checks mining places in three respects: how the ore kinds of a cell are rated and ranked, what
 * the difficulty makes of that rating, and how one dwarf builds, works and leaves a mine. For the
 * last, the tests order a coal mine beside a heap of logs, tick the game until a field of the mine
 * changes, and then set or compare its fields directly.
 */
#include "colony/places/heap.h"
#include "colony/places/mine.h"
#include "works.h"

namespace {

// A sort is the material times the number of variants, plus the variant; adding MINE_Plain or
// MINE_Closed therefore stays within coal.
constexpr int SORT_Coal = MATERIAL_Coal * MINE_NumOfVariants;

class cMineTest : public cWorksTest {
protected:
    // Its richness is 19.
    cMiningPlace* OrderCoalMine(int nLogs)
    {
        BuildWilling({"#########", "#D..m..h#", "#########"});
        Drop(At('h'), MATERIAL_Logs, nLogs);
        return new cMiningPlace(SORT_Coal, At('m').x, At('m').y);
    }

    [[nodiscard]] bool TickHappilyUntil(const std::function<bool()>& isDone)
    {
        // The mood is refilled at each poll, before the condition is asked, so that bad temper
        // cannot cut a long run short.
        return TickUntil([&] { return Dwarf()->nMood = MOOD_Max, isDone(); }, 20000);
    }
};

TEST_F(cMineTest, TheOfferFollowsPlaceAndDepth)
{
    constexpr U8 NONE = ORE_None;
    const struct {
        POINT ptCell;
        int nLayer;
        std::array<int, ORE_NumOfKinds> aRichness;
        // Ranks run from rich to poor, and equals keep the order of their kinds: 11, 7, 11 gives
        // 0, 2, 1. Kinds at 5 or below drop out, though the last row still offers two.
        std::array<U8, ORE_NumOfKinds> aOffer;
    } aCases[] = {
        {{45, 50}, 0, {11, 7, 11, 5, 5}, {0, 2, 1, NONE, NONE}},
        {{45, 50}, 1, {9, 7, 14, 6, 5}, {2, 0, 1, 3, NONE}},
        {{61, 97}, 2, {7, 9, 7, 8, 19}, {4, 1, 3, 0, 2}},
        {{2, 1}, 1, {5, 5, 5, 4, 3}, {0, 1, NONE, NONE, NONE}},
    };
    Build({"#"});
    pLayerTable = std::make_unique<LayerTable>();
    // Both layer limits go to the top or past the bottom of the map, so the cell's row does not
    // matter: layer 1 gets 0 and MAP_HEIGHT.
    for (const auto& [ptCell, nLayer, aRichness, aOffer] : aCases) {
        (*pLayerTable)[ptCell.x] = {U8(nLayer < 1 ? MAP_HEIGHT : 0), U8(nLayer < 2 ? MAP_HEIGHT : 0)};
        EXPECT_EQ(RawRichness(ptCell.x, ptCell.y), aRichness);
        EXPECT_EQ(cMiningPlace::RankKinds(ptCell.x, ptCell.y), aOffer);
    }
}

TEST_F(cMineTest, RichnessFollowsTheDifficulty)
{
    // The cell's raw richness is 12 in iron ore and 16 in coal.
    const struct {
        // Iron ore gains half at difficulty 10 and loses half at 90. Coal would reach 24 that way
        // but stops at 20. The variant made follows the richness, not the variant asked for.
        int nOfDifficulty, nSort, nRichness, nSortMade;
    } aCases[] = {{10, 0, 18, 1}, {60, 1, 12, 0}, {90, 0, 6, 0}, {10, SORT_Coal, 20, SORT_Coal + 1}};
    for (const auto& [nOfDifficulty, nSort, nRichness, nSortMade] : aCases) {
        Build({"############", "########...#"});
        nDifficulty = nOfDifficulty;
        const auto* pMine = new cMiningPlace(nSort, 9, 1);
        EXPECT_EQ(pMine->nRichness, nRichness);
        EXPECT_EQ(pMine->nMineSort, nSortMade);
    }
}

TEST_F(cMineTest, AMineIsBuiltYieldsOreAndClosesWhenExhausted)
{
    cMiningPlace* pMine = OrderCoalMine(400);
    ASSERT_TRUE(TickHappilyUntil([&] { return pMine->nVisits == 2; }));
    EXPECT_EQ(pMine->nOreMined, 2 * 19);
    ASSERT_TRUE(cHaufenPlace::FindAt(At('m').x, At('m').y));
    EXPECT_EQ(cHaufenPlace::FindAt(At('m').x, At('m').y)->Contents[MATERIAL_Coal], 2 * 19);

    // Two visits are counted already and the richness drops with the sixteenth, so this waits for
    // fourteen more.
    pMine->nRichness = 7;
    ASSERT_TRUE(TickHappilyUntil([&] { return pMine->nRichness == 6; }));
    EXPECT_EQ(pMine->nVisits, 16);
    EXPECT_EQ(pMine->nMineSort, SORT_Coal + MINE_Plain);

    // The next drop, at visit 32, uses up the richness. The closed mine then refuses removal and
    // keeps its cell.
    pMine->nRichness = 1;
    ASSERT_TRUE(TickHappilyUntil([&] { return pMine->nMineSort == SORT_Coal + MINE_Closed; }));
    EXPECT_EQ(pMine->nVisits, 32);
    EXPECT_EQ(Dwarf()->pCommander, nullptr);
    EXPECT_FALSE(pMine->Command(WORKPLACE_CMD_Remove));
    EXPECT_TRUE(IsReserved(At('m')));
}

TEST_F(cMineTest, RemovalDeletesAnOrderButOnlyClosesAMineThatIsBegun)
{
    cMiningPlace* pMine = OrderCoalMine(20);
    ASSERT_TRUE(TickUntilState(pMine, WORKPLACE_STATE_Called));
    EXPECT_TRUE(pMine->Command(WORKPLACE_CMD_Remove));
    ASSERT_TRUE(TickUntilGone<cMiningPlace>());

    pMine = OrderCoalMine(20);
    ASSERT_TRUE(TickUntilState(pMine, WORKPLACE_STATE_Working));
    EXPECT_TRUE(pMine->Command(WORKPLACE_CMD_Remove));
    ASSERT_TRUE(TickUntil([&] { return pMine->nMineSort == SORT_Coal + MINE_Closed; }));
    EXPECT_TRUE(pMine->bBuilt);
}

TEST_F(cMineTest, AnotherBuilderIsCalledAfterOneWithEmptyHands)
{
    cMiningPlace* pMine = OrderCoalMine(40);
    ASSERT_TRUE(TickUntil([] { return !Dwarf()->matLoad.IsEmpty(); }));
    // The builder now arrives with nothing to build with; the place must go back to waiting and
    // call again.
    Dwarf()->matLoad.Clear();

    ASSERT_TRUE(TickUntilState(pMine, WORKPLACE_STATE_Waiting));
    EXPECT_TRUE(TickUntil([&] { return pMine->bBuilt; }));
}

TEST_F(cMineTest, AMinerWhoFleesAsItGoesInLeavesTheDoorFree)
{
    cMiningPlace* pMine = OrderCoalMine(400);
    ASSERT_TRUE(TickHappilyUntil([&] { return pMine->nInside == 1; }));

    // It comes out, is let in again, and only then notices the blocked cell.
    MapPass(At('m').x, At('m').y) |= PASS_Blocked;
    ASSERT_TRUE(TickHappilyUntil([] { return Dwarf()->nCommand == COMMAND_Flee; }));
    EXPECT_EQ(Dwarf()->pInside, nullptr);
    EXPECT_FALSE(pMine->bDoorBusy);

    MapPass(At('m').x, At('m').y) &= ~PASS_Blocked;
    EXPECT_TRUE(TickHappilyUntil([&] { return pMine->nVisits == 2; }));
}

} // namespace
