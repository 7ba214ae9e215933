/*
 * Drives single dwarfs through their actions and measures what they do in ticks, cells and
 * reports. Most tests give the dwarf a cForeman as its commander, which records every report and
 * work step in the order in which they arrive. A test builds a map, sends or starts a dwarf, lets
 * the colony tick until something happens and then compares the foreman's lists with the expected
 * ones. The dwarfs hold a pointer to the foreman, so they are released before it is deleted.
 */
#include "colony/creatures/monster.h"
#include "colony/events.h"
#include "colony/places/heap.h"
#include "core/modes.h"
#include "support/colony.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <set>

namespace {

using testing::ElementsAre;

// A commander that notes what it is told, and when.
class cForeman final : public cWorkPlace {
public:
    std::vector<WorkerReport> anReports;
    std::vector<int> anSteps;
    // Does nothing unless a test replaces it, to interfere with the dwarf in the middle of its own
    // step.
    std::function<void(cDwarf*)> onStep = [](cDwarf*) {};

    cForeman() : cWorkPlace(WorkPlaceType(2), WORKPLACE_SUBKIND_Sign, 0, 0) {}
    void EveryTickProcess() override {}
    void WorkerEvent(cDwarf*, WorkerReport nCode) override { anReports.push_back(nCode); }
    void WorkStep(cDwarf* pDwarf, int nValue) override
    {
        anSteps.push_back(nValue);
        onStep(pDwarf);
    }
};

class cDwarfTest : public cColonyTest {
protected:
    // Looked up at each call instead of being kept, because a test may build a new map between two
    // cases and must then get a foreman with empty lists.
    cForeman* Foreman() { return Find<cForeman>() ? Find<cForeman>() : new cForeman; }

    void Send(cDwarf* pDwarf, char cName)
    {
        pDwarf->SetCommand(Foreman(), COMMAND_GoTo, At(cName).x, At(cName).y);
    }

    // The dwarf has taken the action when this returns.
    void Start(Action nAction, int nParameter = 0)
    {
        // The command comes first, so that the action is carried out in the foreman's service and
        // its reports go to him. A failure here leaves only this helper, not the test that called
        // it.
        Dwarf()->SetCommand(Foreman(), COMMAND_Work);
        Dwarf()->PushAction(nAction, nParameter);
        ASSERT_TRUE(TickUntil([&] { return Dwarf()->nAction == nAction; }, 20));
    }

    int TicksUntil(const std::function<bool()>& isDone)
    {
        const int nStart = TicksRun();
        EXPECT_TRUE(TickUntil(isDone));
        return TicksRun() - nStart;
    }

    int TicksUntilReport()
    {
        // A report that is already in the list ends the wait, so this measures only the first one
        // a foreman gets.
        return TicksUntil([&] { return !Foreman()->anReports.empty(); });
    }

    void TearDown() override
    {
        // Deleting the foreman first would leave the dwarfs with a commander that no longer
        // exists.
        for (cDwarf* pDwarf : cDwarf::All())
            pDwarf->Release();
        delete Find<cForeman>();
        cColonyTest::TearDown();
    }
};

int EventCount(int nCode)
{
    // The code must be one that has a counter, since the result of the search is used without a
    // check.
    return std::ranges::find(EventCounters, nCode, &EventCounter::nCode)->nCount;
}

TEST(ActionFifo, ARouteBecomesRunsOfMoves)
{
    std::vector<U8> aSteps(34, DIR_Right);
    aSteps.insert(aSteps.end(), {DIR_Up, DIR_Up, DIR_Left});
    cActionFifo fifo;
    fifo.SetRoute(aSteps, false);
    // The low three bits hold the direction and the bits above them the number of steps less one.
    // 0xF9 is 31 * 8 + 1, thus 32 steps to the right, and 0x09 holds the other two of the 34.
    EXPECT_THAT(std::vector(fifo.Entries().begin(), fifo.Entries().end()),
                ElementsAre(ActionEntry{ACTION_Walk, 0xF9}, ActionEntry{ACTION_Walk, 0x09},
                            ActionEntry{ACTION_Climb, 0x0A}, ActionEntry{ACTION_Walk, 0x03}));

    // The added steps change direction every time, so none of them can be joined into a run and
    // the route needs more entries than there are. Push stops at 31 entries, while a route may
    // fill all 32.
    for (int i = 0; i < 40; ++i) {
        fifo.Push(ACTION_Wait, 1);
        aSteps.push_back(i % 2 ? DIR_Left : DIR_Down);
    }
    EXPECT_EQ(fifo.Entries().size(), 31u);
    fifo.SetRoute(aSteps, false);
    EXPECT_EQ(fifo.Entries().size(), 32u);
}

TEST_F(cDwarfTest, MovesTakeTheTimeThatTheMoodAllows)
{
    const struct {
        int nMood;
        char cTarget;
        int nTicks;
    } aCases[] = {{0, 'r', 24}, {40, 'r', 10}, {100, 'r', 6}, {0, 'H', 24}, {60, 'H', 16}, {100, 'H', 12}};
    for (const auto& test : aCases) {
        Build({"####", "#H##", "#Hr#"});
        (new cDwarf(PROFESSION_None, 1, 2))->nMood = S8(test.nMood);
        Send(Dwarf(), test.cTarget);
        // The dwarf takes up its command in this tick, which is therefore left out of the count.
        Tick();
        EXPECT_EQ(TicksUntilReport(), test.nTicks) << test.nMood << test.cTarget;
        EXPECT_EQ(CellOf(Dwarf()), At(test.cTarget));
    }
}

TEST_F(cDwarfTest, ReportsArrivalOrThatThereIsNoWay)
{
    Build({"#########", "#P..H##b#", "####H####", "#a..H####"});
    Send(Dwarf(), 'a');
    Tick();
    // The way is three cells right, two down and three left, eight in all, of which the first has
    // been begun.
    EXPECT_EQ(Dwarf()->nStepsLeft, 7);
    TicksUntilReport();
    EXPECT_EQ(CellOf(Dwarf()), At('a'));

    Send(Dwarf(), 'b');
    Tick();
    EXPECT_THAT(Foreman()->anReports, ElementsAre(WORKER_Arrived, WORKER_GaveUp));
    EXPECT_EQ(Dwarf()->nCommand, COMMAND_None);
    EXPECT_EQ(Foreman()->nCommanded, 0);
}

TEST_F(cDwarfTest, AFallCostsJobLoadAndMoodOnceAndPassesLadders)
{
    nDifficulty = 60;
    Build({"#####", "#P=.#", "##.##", "##.##", "##H##", "##H##", "#.H.#"});
    Dwarf()->matLoad[MATERIAL_Coal] = 9;
    Start(ACTION_Walk, DIR_Right);
    // The floor goes while the dwarf is already on its way to this cell, so it falls from row 1 to
    // row 6: five cells at six ticks each. The ladder in rows 4 and 5 does not catch it.
    MapPass(2, 1) |= PASS_NoFloor;

    ASSERT_TRUE(TickUntil([] { return Dwarf()->nAction == ACTION_Fall; }));
    EXPECT_EQ(TicksUntil([] { return Dwarf()->nAction != ACTION_Fall; }), 5 * 6);
    EXPECT_EQ(Dwarf()->nMood, 50 - 3);
    EXPECT_EQ(EventCount(EVENT_Mishap), -3);
    EXPECT_THAT(Foreman()->anReports, ElementsAre(WORKER_GaveUp));
    Tick();
    ASSERT_TRUE(cHaufenPlace::FindAt(2, 6));
    EXPECT_EQ(cHaufenPlace::FindAt(2, 6)->Contents[MATERIAL_Coal], 9);
}

TEST_F(cDwarfTest, NobodyLeavesTheMapsRows)
{
    BuildMap({.asRows = std::vector<std::string>(MAP_HEIGHT, "#HH#")});
    // The edge rows are opened upwards and downwards by hand, so that no wall holds the creatures
    // back, only the limit of the map itself.
    MapPass(1, 0) |= PASS_Up;
    MapPass(1, 127) |= PASS_Down | PASS_NoFloor;
    MapWall(1, 0) = MapWall(1, 127) = 0;
    for (const int y : {0, 127}) {
        for (int i = 0; i < 5; ++i) {
            new cDwarf(PROFESSION_None, 1, y);
            new cMonster(0, 1, y);
        }
    }
    // The ten creatures of the top row were made first and have the ten lowest numbers. One that
    // ran off an edge and came out at the other would be in the wrong half for its number.
    const auto HasJumped = [](const cInfo* pInfo) {
        return (pInfo->GetPos().y < 64 * TILE_SIZE) != (pInfo->nId < Dwarf()->nId + 10);
    };
    for (int i = 0; i < 300; ++i) {
        Tick();
        for (const cInfo* pInfo : cInfo::All())
            ASSERT_FALSE(HasJumped(pInfo));
    }
}

TEST_F(cDwarfTest, FleesFromABlockedCellAndDoesNotEnterOne)
{
    bCheckInvariants = false;
    Build({"########", "#.P...a#"});
    // The wait is far longer than the 30 ticks allowed below, so the dwarf must break it off to
    // flee.
    Start(ACTION_Wait, 200);
    for (const int x : {1, 2, 3})
        MapPass(x, 1) |= PASS_Blocked;
    ASSERT_TRUE(TickUntil([&] { return CellOf(Dwarf()) == At('a'); }, 30));
    EXPECT_THAT(Foreman()->anReports, ElementsAre(WORKER_GaveUp));
    EXPECT_FALSE(TickUntil([] { return Dwarf()->x <= 3; }, 2000));
}

TEST_F(cDwarfTest, AWorkCycleHasTwelveStepsAndAPause)
{
    Build({"###", "#P#"});
    Dwarf()->nMood = 100;
    Start(ACTION_Work);
    EXPECT_EQ(TicksUntil([] { return Dwarf()->IsOutOfSight(); }), 60);
    // Counted from the moment when the dwarf went out of sight, so the report comes 220 ticks
    // after the start.
    EXPECT_EQ(TicksUntilReport(), 100 + 60);
    EXPECT_THAT(Foreman()->anSteps, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12));
}

TEST_F(cDwarfTest, DiggingACellTakesTwelveGoodBlows)
{
    for (const Direction nDirection : {DIR_Right, DIR_Up, DIR_Left, DIR_Down}) {
        Build({"#####", "#####", "##D##"});
        Start(ACTION_Dig, nDirection);
        // Only a lower bound, since a blow that fails takes time without giving a step. The steps
        // reported rise by 4 from 0 to 44.
        EXPECT_GE(TicksUntilReport(), 12 * 5);
        EXPECT_THAT(Foreman()->anSteps, ElementsAre(0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44));
        EXPECT_EQ(CellOf(Dwarf()), (POINT{2 + StepX(nDirection), 2 + StepY(nDirection)}));
    }
}

TEST_F(cDwarfTest, AFarmerReleasedByItsOwnWorkStepQuitsQuietly)
{
    Build({"####", "#F.#"});
    Dwarf()->nMood = 0;
    Dwarf()->nEmotion = EMOTION_Farm1;
    // The dwarf loses its commander while its own step is still running. It must notice this
    // afterwards: no second step and no report may follow.
    Foreman()->onStep = [](cDwarf* pDwarf) { pDwarf->Release(); };
    Start(ACTION_Emotion2);
    Tick(8);
    EXPECT_THAT(Foreman()->anSteps, ElementsAre(1));
    EXPECT_THAT(Foreman()->anReports, ElementsAre());
}

TEST_F(cDwarfTest, ADwarfCalledAwayAtTheDoorFreesIt)
{
    Build({"#####", "#P..#"});
    Start(ACTION_Walk, DIR_Right);
    Dwarf()->PushAction(ACTION_House);
    // Set by hand as if the dwarf were about to pass the door, with the entering still queued
    // behind its walk.
    Dwarf()->pInside = Foreman();
    Foreman()->bDoorBusy = true;
    ASSERT_TRUE(TickUntil([] { return Dwarf()->nAction != ACTION_Walk; }));

    Dwarf()->Release();
    Tick(4);
    EXPECT_EQ(Dwarf()->pInside, nullptr);
    EXPECT_FALSE(Foreman()->bDoorBusy);
}

TEST_F(cDwarfTest, OncomingClimbersDoNotMeetInTheShaft)
{
    for (const int nHeadStart : {0, 1}) {
        Build({"#######", "#aPH..#", "###H###", "###H###", "###H###", "#bPH..#"});
        cDwarf* pFirst = Dwarf(nHeadStart);
        cDwarf* pSecond = Dwarf(1 - nHeadStart);
        // Holding one dwarf back for five ticks decides who is first in the shaft; the loop gives
        // each of them the lead once.
        pSecond->Freeze(true);
        Send(Dwarf(0), 'b');
        Send(Dwarf(1), 'a');
        Tick(5);
        pSecond->Freeze(false);

        bool bSteppedAside = false;
        const auto IsInShaft = [](const cDwarf* pDwarf) { return pDwarf->y > 1 && pDwarf->y < 5; };
        ASSERT_TRUE(TickUntil([&] {
            EXPECT_FALSE(IsInShaft(pFirst) && IsInShaft(pSecond));
            bSteppedAside |= pSecond->nOffsetX != 0;
            return CellOf(Dwarf(0)) == At('b') && CellOf(Dwarf(1)) == At('a');
        }));
        EXPECT_TRUE(bSteppedAside);
    }
}

TEST_F(cDwarfTest, AFasterClimberStaysBehindASlowerOne)
{
    Build({"####", "#Ha#", "#H##", "#H##", "#H##", "#H##", "#H.#"});
    for (const int nMood : {0, 100}) {
        // The slow dwarf is made first and so becomes Dwarf(0), ahead of the quick one on the
        // ladder.
        auto* pDwarf = new cDwarf(PROFESSION_None, 1, 6);
        pDwarf->nMood = S8(nMood);
        Send(pDwarf, 'a');
    }
    Tick(25);
    while (Dwarf(0)->nAction == ACTION_Climb) {
        ASSERT_GE(Dwarf(1)->GetPos().y - Dwarf(0)->GetPos().y, 32);
        Tick();
    }
    // Shows that the quick one really followed closely and did not just stay at the bottom.
    EXPECT_LT(Dwarf(1)->y, 4);
}

TEST_F(cDwarfTest, FreeDwarfsGetEverywhereButIntoABlindShaft)
{
    Build({"##########", "######H###", "######H###", "#PPH..H.P#", "###H######", "###H######", "#a.H.....#"});
    bool bReached = false;
    Dwarf()->matLoad[MATERIAL_Gold] = 3;
    // The condition is the forbidden event, so the ticks run to their limit while the visit to a
    // is only noted along the way.
    EXPECT_FALSE(TickUntil([&] {
        bool bInBlindShaft = false;
        for (const cDwarf* pDwarf : cDwarf::All()) {
            bReached |= CellOf(pDwarf) == At('a');
            bInBlindShaft |= pDwarf->y < 3;
        }
        return bInBlindShaft;
    }));
    EXPECT_TRUE(bReached);
    EXPECT_TRUE(Dwarf()->matLoad.IsEmpty());
}

TEST_F(cDwarfTest, EatsItsTreatsAndIsFreeAgain)
{
    nDifficulty = -1;
    Build({"#####", "#.P.#"});
    Dwarf()->matLoad[MATERIAL_Pizza] = 3;
    Dwarf()->matLoad[MATERIAL_IceCream] = 2;
    // Leaves room for four points of mood. The two counters below add up to these four, 3 and 1,
    // although five treats are eaten.
    Dwarf()->nMood = MOOD_Max - 4;
    Dwarf()->SetCommand(nullptr, COMMAND_Eat);
    ASSERT_TRUE(TickUntil([] { return Dwarf()->nCommand == COMMAND_None; }));
    EXPECT_TRUE(Dwarf()->matLoad.IsEmpty());
    EXPECT_EQ(EventCount(16), 3);
    EXPECT_EQ(EventCount(18), 1);
}

TEST_F(cDwarfTest, StrollsWithinItsRange)
{
    Build({"#########", "#...P...#"});
    // The two numbers are the first column and how far it may go beyond it, so columns 3 to 5.
    Dwarf()->SetCommand(Foreman(), COMMAND_Stay, 3, 2);
    Dwarf()->nMood = MOOD_Max;
    std::set<int> columns;
    for (int i = 0; i < 1500; ++i) {
        Tick();
        columns.insert(Dwarf()->x);
    }
    EXPECT_THAT(columns, ElementsAre(3, 4, 5));
    EXPECT_FALSE(Foreman()->anSteps.empty());
}

} // namespace
