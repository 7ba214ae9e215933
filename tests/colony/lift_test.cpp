/*
 * Exercises the lift stops of one shaft: their chaining, the rides, and what becomes of them when
 * their station, builder or site fails. The fixture digs a hall and two lower tunnels separated by
 * rock, puts a station beside the shaft and builds stops by ticking until each is finished. Tests
 * that need the whole shaft begin with BuildShaft; the others set up the levels and the station
 * themselves, because they look at what happens before the first stop is done.
 */
#include "colony/places/house.h"
#include "colony/places/lift.h"
#include "colony/places/mine.h"
#include "works.h"

namespace {

// A hall with a power station, and two tunnels below it. Each level has its own digger and girders.
class cLiftTest : public cWorksTest {
protected:
    static constexpr int SHAFT = 10;
    static constexpr int TOP = 8;
    static constexpr int MIDDLE = 11;
    static constexpr int BOTTOM = 14;

    cHousePlace* pStation = nullptr;

    void BuildLevels()
    {
        TextMap levels{std::vector(BOTTOM + 1, std::string(15, '#'))};
        for (int y = 1; y <= BOTTOM; ++y)
            if (y <= TOP || y == MIDDLE || y == BOTTOM)
                levels.asRows[y] = "#.............#";
        BuildMap(levels);
        for (const int y : {TOP, MIDDLE, BOTTOM}) {
            (new cDwarf(PROFESSION_Digger, 12, y))->nMood = MOOD_Max;
            Drop({13, y}, MATERIAL_SteelGirders, 40);
        }
    }

    void AddStation(bool bComplete)
    {
        const SIZE size = GetHouseSize(HOUSE_PowerStation);
        bInstantBuild = bComplete;
        // The station's right edge ends one column left of the shaft and its bottom row is TOP, so
        // a height of 2 would put its upper row at TOP - 1, which is 7.
        pStation = new cHousePlace(HOUSE_PowerStation, SHAFT - size.cx, TOP + 1 - size.cy);
        bInstantBuild = false;
    }

    cLiftPlace* Finish(cLiftPlace* pStop)
    {
        EXPECT_TRUE(TickUntil([=] { return pStop->bBuilt; }));
        return pStop;
    }

    // The stop in the middle is built last.
    void BuildShaft()
    {
        BuildLevels();
        AddStation(true);
        pStation->Store.Put(MATERIAL_Coal, 50);
        Finish(Find<cLiftPlace>());
        // One stop alone does not set the station running, even with coal in store; it is expected
        // to run only once all three exist.
        EXPECT_FALSE(pStation->IsRunning());
        Finish(new cLiftPlace(SHAFT, BOTTOM, nullptr));
        Finish(new cLiftPlace(SHAFT, MIDDLE, nullptr));
        EXPECT_TRUE(TickUntil([&] { return pStation->IsRunning(); }));
    }
};

TEST_F(cLiftTest, StopsAreChainedByRowAndCarryDwarfsWhileTheStationRuns)
{
    BuildShaft();
    // Each row holds a stop and its neighbours above and below, with 0 for none.
    const int aLinks[][3] = {{TOP, 0, MIDDLE}, {MIDDLE, TOP, BOTTOM}, {BOTTOM, MIDDLE, 0}};
    for (const auto& [y, yUp, yDown] : aLinks) {
        EXPECT_EQ(GetLiftNeighbours(SHAFT, y).yUp, yUp);
        EXPECT_EQ(GetLiftNeighbours(SHAFT, y).yDown, yDown);
    }
    EXPECT_FALSE(cLiftPlace::IsPossible(SHAFT, MIDDLE, false, false));
    EXPECT_FALSE(Find<cLiftPlace>(1)->Command(WORKPLACE_CMD_Remove));

    SaveAndReload();
    EXPECT_TRUE(SendTo(Dwarf(), {3, BOTTOM}));
    EXPECT_TRUE(SendTo(Dwarf(), {3, MIDDLE}));

    // An idle station breaks the links, so there is nowhere to ride. The house is looked up again
    // because pStation dates from before the reload.
    Find<cHousePlace>()->nFrame = HOUSE_FRAME_Idle;
    EXPECT_EQ(GetLiftNeighbours(SHAFT, MIDDLE).yUp, 0);
    EXPECT_EQ(cLiftPlace::RideTarget(SHAFT, MIDDLE, DIR_Up, 0), 0);
}

TEST_F(cLiftTest, BuiltStopsOutliveTheirStationUnlinked)
{
    BuildShaft();
    pStation->Remove();
    for (int i = 0; i < 3; ++i) {
        cLiftPlace* pStop = Find<cLiftPlace>(i);
        EXPECT_TRUE(pStop->bBuilt && !pStop->pStation && pStop->yUp == 0 && pStop->yDown == 0);
        EXPECT_FALSE(pStop->Command(WORKPLACE_CMD_Remove));
    }
    EXPECT_FALSE(SendTo(Dwarf(), {3, BOTTOM}));
}

TEST_F(cLiftTest, TheFirstStopWaitsForItsStationAndGoesWithIt)
{
    BuildLevels();
    AddStation(false);
    Tick(300);
    EXPECT_EQ(Find<cLiftPlace>()->nState, WORKPLACE_STATE_Pending);
    EXPECT_FALSE(Find<cLiftPlace>()->Command(WORKPLACE_CMD_Remove));
    EXPECT_FALSE(cLiftPlace::IsPossible(SHAFT, MIDDLE, false, false));

    pStation->Remove();
    EXPECT_TRUE(TickUntilGone<cLiftPlace>());
}

TEST_F(cLiftTest, ARefusedStationLeavesNoStop)
{
    // One column lies under the station itself, the other under its stop, so a clash of either
    // must cancel both and leave the mine's reservation.
    for (const int xTaken : {SHAFT - 1, SHAFT}) {
        BuildLevels();
        new cMiningPlace(0, xTaken, TOP);
        AddStation(false);
        Tick(3);
        EXPECT_EQ(Count<cHousePlace>() + Count<cLiftPlace>(), 0);
        EXPECT_TRUE(IsReserved({xTaken, TOP}));
    }
}

TEST_F(cLiftTest, AnotherBuilderIsCalledAfterOneWithEmptyHands)
{
    BuildLevels();
    AddStation(true);
    ASSERT_TRUE(TickUntil([] { return !Dwarf()->matLoad.IsEmpty(); }));
    Dwarf()->matLoad.Clear();

    ASSERT_TRUE(TickUntilState(Find<cLiftPlace>(), WORKPLACE_STATE_Waiting));
    Finish(Find<cLiftPlace>());
}

TEST_F(cLiftTest, ABuilderWhoIsSentHomeStopsWorking)
{
    BuildLevels();
    AddStation(true);
    bInstantBuild = true;
    auto* pHome = new cHousePlace(HOUSE_TinyDwelling, 2, TOP + 1 - GetHouseSize(HOUSE_TinyDwelling).cy);
    bInstantBuild = false;
    ASSERT_TRUE(TickUntil([] { return Dwarf()->nAction == ACTION_Work; }));
    // A dwarf that had no home takes up a new place, so the home's booking count has to be raised
    // by hand.
    if (!std::exchange(Dwarf()->pHome, pHome))
        ++pHome->nBooked;

    // With its home gone too, it would have nobody to report its next step to.
    ASSERT_TRUE(Dwarf()->Command(DWARF_CMD_GoHome));
    EXPECT_NE(Dwarf()->nAction, ACTION_Work);
    pHome->Remove();
    Finish(Find<cLiftPlace>());
}

} // namespace
