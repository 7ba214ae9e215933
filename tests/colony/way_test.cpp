// Ladders, bridges and the signs on them.
#include "colony/places/bridge.h"
#include "colony/places/dig.h"
#include "colony/places/heap.h"
#include "colony/places/ladder.h"
#include "colony/places/sign.h"
#include "works.h"

namespace {

// Sets up ways for a single dwarf with plenty of material at hand, so that a missing load holds up
// the work only where a test arranges it.
class cWayTest : public cWorksTest {
protected:
    static void Stock(POINT ptCell)
    {
        // Both materials are laid out, so an order finds its own whichever it asks for.
        for (const Material nMaterial : {MATERIAL_Bamboo, MATERIAL_Boards})
            Drop(ptCell, nMaterial, 200);
    }

    template <class T>
    T* Finish(T* pWay)
    {
        EXPECT_TRUE(
            TickUntil([&] { return Dwarf()->nMood = MOOD_Max, pWay->nState == WORKPLACE_STATE_Complete; }));
        return pWay;
    }

    // Over the columns 4 to 6. Who falls in can climb out again.
    cBridgePlace* OrderBridge(Material nMaterial = MATERIAL_Boards)
    {
        BuildWilling({"#########", //
                      "#########", //
                      "#HDa...b#", //
                      "#H##...##", //
                      "#H.....##", //
                      "#########"});
        Stock(CellOf(Dwarf()));
        return new cBridgePlace(At('a').x, At('b').x, At('a').y, nMaterial);
    }

    // Down through the rock, from row 2 to row 5.
    cLadderPlace* OrderLadder()
    {
        BuildWilling({"#####", "#####", "#D..#", "#####"});
        Stock(CellOf(Dwarf()));
        return new cLadderPlace(2, 2, 5, MATERIAL_Boards);
    }
};

TEST_F(cWayTest, LaddersAreBuiltThroughAirAndRockBothWays)
{
    BuildWilling({"######", "######", "#....#", "#....#", "#D..h#", "######", "######"});
    Stock(At('h'));
    // Goes up from row 4 to row 0: through the hall's air in rows 3 and 2, then through the rock
    // of rows 1 and 0.
    Finish(new cLadderPlace(2, 4, 0, MATERIAL_Bamboo));
    Finish(new cLadderPlace(3, 4, 6, MATERIAL_Boards));

    // Indexed by row from the top: the upper end leads only down, the foot only up, and the foot
    // keeps the hall's floor.
    const U8 aUpwards[] = {PASS_Down, PASS_Vertical, PASS_Vertical, PASS_Vertical, PASS_Up | PASS_Floor};
    for (int y = 0; y <= 4; ++y)
        EXPECT_EQ(MapPass(2, y), aUpwards[y]) << y;
    // A cell cut into rock opens along the ladder alone; its sides stay walls.
    EXPECT_EQ(MapWall(2, 1), 0xFF & ~(SIDE_Up | SIDE_Down));
    EXPECT_EQ(MapOpen(3, 6), SIDE_Up);
    EXPECT_TRUE(SendTo(Dwarf(), {2, 0}));
    EXPECT_TRUE(SendTo(Dwarf(), {3, 6}));
}

TEST_F(cWayTest, ABridgeCarriesDwarfsUntilItCollapsesWithItsHeaps)
{
    cBridgePlace* pBridge = OrderBridge();
    EXPECT_FALSE(pBridge->Command(WORKPLACE_CMD_Remove)) << "an order is cancelled instead";
    Finish(pBridge);
    for (int x = 4; x <= 6; ++x)
        EXPECT_EQ(MapPass(x, 2), PASS_Floor);
    EXPECT_TRUE(SendTo(Dwarf(), {2, 2}));
    Drop({5, 2}, MATERIAL_Gold, 10);

    EXPECT_TRUE(pBridge->Command(WORKPLACE_CMD_Remove));
    // The floor must hold for fifteen ticks after the command and be gone with the sixteenth.
    Tick(15);
    EXPECT_EQ(MapPass(5, 2), PASS_Floor);
    Tick();
    EXPECT_EQ(MapPass(4, 2), PASS_NoFloor | PASS_Left) << "the ledge still reaches out";
    EXPECT_EQ(MapPass(5, 2), PASS_NoFloor);
    // The ends rest on rock, so their floor outlasts the bridge.
    EXPECT_EQ(MapPass(At('a').x, 2), PASS_Floor);
    ASSERT_TRUE(TickUntilGone<cBridgePlace>());
    const cHaufenPlace* pHeap = cHaufenPlace::FindAt(5, 2);
    // What lay on the bridge is lost with it: the heap is either gone already or empty.
    EXPECT_TRUE(!pHeap || pHeap->Contents.IsEmpty());
}

TEST_F(cWayTest, AReversedBridgeIsBuiltLeftwardsAndDigsIntoTheRock)
{
    BuildWilling({"########", "#.#..bD#", "###..###", "########"});
    Stock(CellOf(Dwarf()));
    MapPass(2, 1) = PASS_Left; // a ledge that is still walled off from the gap
    OpenPassage(1, 1, DIR_Right);
    auto* pBridge = new cBridgePlace(2, At('b').x, 1, MATERIAL_Bamboo);
    // The order runs from column 2 to b, but the dwarf stands at b's side; reversed, the work
    // starts where he can reach it.
    EXPECT_TRUE(pBridge->Command(WORKPLACE_CMD_Reverse));

    Finish(pBridge);
    // The wall between the ledge and the gap has to be broken through at the end, or the finished
    // bridge would lead nowhere.
    EXPECT_FALSE(MapWall(2, 1) & SIDE_Right);
    EXPECT_TRUE(SendTo(Dwarf(), {1, 1}));
}

TEST_F(cWayTest, ACancelledLadderEndsOneRowOnButNeverBeyondItsOrder)
{
    // The ladder was ordered from row 2 to row 5. Cancelled at work on row 2 it still gets row 3,
    // but at row 5 there is nothing further to add.
    for (const auto& [yCancelled, yEnd] : {std::pair{2, 3}, std::pair{3, 4}, std::pair{5, 5}}) {
        cLadderPlace* pLadder = OrderLadder();
        // A plain copy for the lambda, since some compilers do not let it capture a structured
        // binding.
        const int yWork = yCancelled;
        ASSERT_TRUE(
            TickUntil([&] { return pLadder->nState == WORKPLACE_STATE_Busy && pLadder->yWork == yWork; }));
        EXPECT_TRUE(pLadder->Command(WORKPLACE_CMD_Cancel));

        EXPECT_EQ(Finish(pLadder)->y2, yEnd);
        EXPECT_EQ(MapPass(2, yEnd), PASS_Up);
        // The rock below the new end must be untouched, without a half-dug cell.
        EXPECT_EQ(MapPass(2, yEnd + 1), 0);
    }
}

TEST_F(cWayTest, AWayWithoutItsBuilderIsCutBackToWhatStands)
{
    for (const bool bLadder : {true, false}) {
        for (const bool bCancelled : {true, false}) {
            // The cast gives both branches the common base type that the conditional needs.
            cWayPlace* pWay = bLadder ? static_cast<cWayPlace*>(OrderLadder()) : OrderBridge();
            Find<cHaufenPlace>()->Contents[MATERIAL_Boards] = 7; // for the first two cells
            // Being busy has to come first: a fresh order waits for a builder too, and would pass
            // for one that has run out of boards.
            ASSERT_TRUE(TickUntilState(pWay, WORKPLACE_STATE_Busy) &&
                        TickUntilState(pWay, WORKPLACE_STATE_Waiting));
            // QUERY asks whether the command would be accepted without carrying it out; a way
            // already begun can no longer be turned round.
            EXPECT_FALSE(pWay->Command(WORKPLACE_CMD_Reverse + QUERY));
            if (bCancelled) {
                EXPECT_TRUE(pWay->Command(WORKPLACE_CMD_Cancel));
            }

            ASSERT_TRUE(TickUntilState(pWay, WORKPLACE_STATE_Complete));
            // Without a cancellation the place goes on looking for a builder and gives up only
            // after more than 15000 ticks.
            EXPECT_EQ(TicksRun() > 15000, !bCancelled) << "it gives up after a hundred searches";
            // What remains is rows 2 and 3 of the ladder, or columns 3 to 5 of the bridge, whose
            // end on the rock counts.
            EXPECT_EQ(pWay->Width() * pWay->Height(), bLadder ? 2 : 3);
            // The cell that was to come next must be free for other orders again.
            EXPECT_FALSE(IsReserved({pWay->xWork, pWay->yWork}));
        }
    }
}

TEST_F(cWayTest, AWayThatIsNotBegunVanishes)
{
    cBridgePlace* pBridge = OrderBridge();
    ASSERT_TRUE(TickUntilState(pBridge, WORKPLACE_STATE_Called));
    EXPECT_TRUE(pBridge->Command(WORKPLACE_CMD_Cancel));
    EXPECT_TRUE(TickUntilGone<cBridgePlace>());

    // Here the cancellation comes before the first tick, so no builder has been called yet.
    EXPECT_TRUE(OrderLadder()->Command(WORKPLACE_CMD_Cancel));
    EXPECT_TRUE(TickUntilGone<cLadderPlace>());
}

TEST_F(cWayTest, WearFollowsMaterialAndDifficulty)
{
    const struct {
        WayMaterial nMaterial;
        // Steel at difficulty 30 takes 2600 ticks per step when new but 600 at age 51, so age
        // itself speeds up the wear.
        int nOfDifficulty, nAge, nTicksPerStep;
    } aCases[] = {
        {WAY_Bamboo, 90, 0, 200}, {WAY_Wood, 60, 0, 800}, {WAY_Steel, 30, 0, 2600}, {WAY_Steel, 30, 51, 600}};
    cBridgePlace* pBridge = Finish(OrderBridge());
    const auto TicksToNextStep = [&] {
        const int nStart = TicksRun();
        // The age at the start is stored in the lambda, so the wait ends with the first step
        // beyond it.
        EXPECT_TRUE(TickUntil([pBridge, nOld = pBridge->nAge] { return pBridge->nAge > nOld; }));
        return TicksRun() - nStart;
    };
    for (const auto& row : aCases) {
        pBridge->nMaterialKind = row.nMaterial;
        pBridge->nAge = row.nAge;
        nDifficulty = row.nOfDifficulty;
        // The first step may begin in the middle of a period; only the one after it is measured in
        // full.
        TicksToNextStep();
        EXPECT_EQ(TicksToNextStep(), row.nTicksPerStep);
    }

    nDifficulty = 10;
    // At this low difficulty wear ends at 75: one more step is taken, and the rest of the 2000
    // ticks changes nothing.
    pBridge->nAge = 74;
    Tick(2000);
    EXPECT_EQ(pBridge->nAge, 75);
}

TEST_F(cWayTest, AnOldBridgeBreaksCellByCellAndClosesItsOneWaySign)
{
    cBridgePlace* pBridge = Finish(OrderBridge(MATERIAL_Bamboo));
    auto* pSign = new cSign(5, 2);
    // One reversal makes the sign one-way, which closing must then override.
    pSign->Command(WORKPLACE_CMD_Reverse);

    // The cells 4, 5 and 6 have the patterns 1, 2 and 0.
    for (const auto& [nAge, sHoles] : {std::pair{80, ".o."}, std::pair{90, "oo."}, std::pair{100, "ooo"}}) {
        const int nWanted = nAge;
        // Set one below the wanted age, so that the step itself is taken by the game and the cells
        // break with it.
        pBridge->nAge = nAge - 1;
        ASSERT_TRUE(TickUntil([&] { return pBridge->nAge == nWanted; }));
        for (int x = 4; x <= 6; ++x)
            EXPECT_EQ(bool(MapPass(x, 2) & PASS_NoFloor), sHoles[x - 4] == 'o') << nAge << ": " << x;
    }
    // The two ends on the rock keep their floor even at age 100.
    EXPECT_FALSE((MapPass(At('a').x, 2) | MapPass(At('b').x, 2)) & PASS_NoFloor);
    EXPECT_EQ(pSign->nState, WORKPLACE_STATE_Complete);
    EXPECT_EQ(pSign->nSignState, SIGN_Closed);
}

TEST_F(cWayTest, ARepairerPassesAlongTheWholeWay)
{
    for (const bool bLadder : {true, false}) {
        cWayPlace* pWay = Finish(bLadder ? static_cast<cWayPlace*>(OrderLadder()) : OrderBridge());
        pWay->nAge = 50;
        // Asks for a repairer although the way is not very old.
        pWay->nWorkersWanted = 20;
        // A dwarf with a load would not count as free and could not be called.
        Dwarf()->matLoad.Clear();

        ASSERT_TRUE(TickUntil([&] { return pWay->nAge < 50; }));
        // The age falls only when the dwarf has reached the far end: the ladder's foot in row 5,
        // or b.
        EXPECT_EQ(CellOf(Dwarf()), bLadder ? (POINT{2, 5}) : At('b'));
        EXPECT_EQ(pWay->nWorkersCalled, 0);
    }
}

TEST_F(cWayTest, CrossingWaysOutliveEachOther)
{
    for (const bool bLadderGoes : {true, false}) {
        cBridgePlace* pBridge = Finish(OrderBridge());
        // Starts on the bridge's middle cell and goes down into the gap, so cell (5, 2) belongs to
        // both.
        cLadderPlace* pLadder = Finish(new cLadderPlace(5, 2, 4, MATERIAL_Bamboo));
        EXPECT_EQ(MapPass(5, 2), PASS_Floor | PASS_Down);

        EXPECT_TRUE(
            (bLadderGoes ? static_cast<cWayPlace*>(pLadder) : pBridge)->Command(WORKPLACE_CMD_Remove));
        Tick(32);
        EXPECT_EQ(Count<cWayPlace>(), 1);
        // Of the shared cell just the part of the way that is left may remain: the floor of the
        // bridge or the way down of the ladder.
        EXPECT_EQ(MapPass(5, 2), bLadderGoes ? PASS_Floor : PASS_Down);
        // Below the bridge stands only the ladder; without it this is plain air again.
        EXPECT_EQ(MapPass(5, 3), bLadderGoes ? PASS_NoFloor : PASS_Vertical);
    }
}

TEST_F(cWayTest, ABridgeOfOneCellMayLieOnAFinishedOneButNoLongerBridge)
{
    Finish(OrderBridge());
    // One cell may be laid over the finished bridge at either end or in its middle, two may not.
    // Length 0 asks only whether an order may begin there.
    const struct {
        const char* szCase;
        int x;
        int nLength;
        bool bPossible;
    } aCases[] = {
        {"rightward from its left end", 3, 1, true},
        {"leftward from its right end", 7, -1, true},
        {"along its middle", 5, 1, true},
        {"two cells on from its left end", 3, 2, false},
        {"two cells on from its right end", 7, -2, false},
        {"begun at its left end", 3, 0, true},
        {"begun at its right end", 7, 0, true},
    };
    for (const auto& test : aCases)
        EXPECT_EQ(cBridgePlace::IsPossible(test.x, 2, test.nLength, false), test.bPossible) << test.szCase;
}

TEST_F(cWayTest, ASignCyclesThroughItsStatesAndGoesWithItsWay)
{
    cLadderPlace* pLadder = Finish(OrderLadder());
    // The dwarf waits beside the top of the ladder, so that he has to pass the sign to get down.
    ASSERT_TRUE(SendTo(Dwarf(), {1, 2}));
    auto* pSign = new cSign(2, 3);
    const struct {
        U8 nPass;
        int nLadderDir;
    } aStates[] = {
        {PASS_Up, -1}, {PASS_Down, 1}, {PASS_Vertical | PASS_Blocked, 1}, {PASS_Vertical, 1}, {PASS_Up, -1}};
    for (const auto [nPass, nLadderDir] : aStates) {
        pSign->Command(WORKPLACE_CMD_Reverse);
        EXPECT_EQ(MapPass(2, 3), nPass | PASS_Reserved);
        EXPECT_EQ(pLadder->nDirY, nLadderDir);
    }
    // The sign now lets dwarfs go up only, so the foot cannot be reached from above until it is
    // removed.
    EXPECT_FALSE(SendTo(Dwarf(), {2, 5}));
    pSign->Command(WORKPLACE_CMD_Remove);
    EXPECT_TRUE(SendTo(Dwarf(), {2, 5}));

    auto* pEndSign = new cSign(2, 5);
    pEndSign->Command(WORKPLACE_CMD_Reverse);
    EXPECT_EQ(pEndSign->nSignState, SIGN_Closed) << "no way leads on from the ladder's end";
    pLadder->Command(WORKPLACE_CMD_Remove);
    EXPECT_TRUE(TickUntilGone<cSign>());
}

TEST_F(cWayTest, RemovingASignLeavesWhatOthersHoldOnItsCell)
{
    Finish(OrderLadder());
    // The dig starts at the ladder's foot and reserves the same cell as the sign that comes next.
    ASSERT_EQ((new cDigPlace(WORKPLACE_DigHorz, 2, 5, 3))->nState, WORKPLACE_STATE_Waiting);
    (new cSign(2, 5))->Command(WORKPLACE_CMD_Remove);
    EXPECT_TRUE(IsReserved({2, 5}));

    (new cSign(2, 3))->SetState(SIGN_Closed);
    (new cSign(2, 3))->Command(WORKPLACE_CMD_Remove);
    // The first sign closed this cell and still stands; removing the second from the same cell
    // must leave the first one's marks.
    EXPECT_EQ(MapPass(2, 3), PASS_Vertical | PASS_Taken);
}

} // namespace
