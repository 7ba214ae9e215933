/*
 * Saves small colonies and loads them again, to see that creatures, event counters and header
 * bytes come back as they were. Other tests first spoil a field or a link between a dwarf and its
 * place, then save. The load has to drop what is impossible and leave a colony that still ticks.
 * ComposeSavedGame turns the live objects into bytes and Load replaces the colony from them, so
 * pointers taken before a load must not be used after it.
 */
#include "colony/creatures/monster.h"
#include "colony/events.h"
#include "colony/places/dig.h"
#include "colony/places/heap.h"
#include "colony/places/house.h"
#include "colony/places/plantation.h"
#include "colony/places/site.h"
#include "core/modes.h"
#include "game/save_blocks.h"
#include "platform/threads.h"
#include "support/colony.h"

namespace {

using cCreatureBlocksTest = cColonyTest;

TEST_F(cCreatureBlocksTest, ALoadedColonyGoesOnAsTheSavedOneWould)
{
    Build({"##########", "#PDH.M..F#", "###H###.##", "#M.H..P..#"});
    Drop({5, 3}, MATERIAL_Grain, 60);
    Tick(333);
    const std::vector<U8> aSaved = ComposeSavedGame();

    // Runs once on the colony that was saved and once on the loaded one. Both runs start from the
    // same seed and last 500 ticks, so a difference in any position, mood or energy means that the
    // file lost something.
    const auto PlayOn = [&] {
        SeedThreadRandom(7);
        Tick(500);
        std::vector<std::pair<POINT, int>> aStates;
        for (const cDwarf* pDwarf : cDwarf::All())
            aStates.emplace_back(pDwarf->GetPos(), pDwarf->nMood);
        for (const cMonster* pMonster : cMonster::All())
            aStates.emplace_back(pMonster->GetPos(), pMonster->nEnergy);
        return aStates;
    };
    const auto aExpected = PlayOn();
    Load(aSaved);
    EXPECT_EQ(PlayOn(), aExpected);
}

TEST_F(cCreatureBlocksTest, ASaveKeepsTheHeaderBytesThatItDoesNotFillIn)
{
    Build({"#D..#"});
    const std::span<const U8> aMap = CurrentMapImage();
    std::vector<U8> aFile(aMap.begin(), aMap.end());
    // Each of these bytes gets its own offset as its value, so that a byte that was moved shows up
    // as well as one that was cleared.
    constexpr std::size_t anUnused[] = {8, 30, 42, 100};
    for (const std::size_t nAt : anUnused)
        aFile[nAt] = U8(nAt);
    Load(aFile);
    const std::vector<U8> aSaved = ComposeSavedGame();
    for (const std::size_t nAt : anUnused)
        EXPECT_EQ(aSaved[nAt], nAt);
}

TEST_F(cCreatureBlocksTest, FieldsThatShareATagKeepTheirOwnValueWhenOneIsZero)
{
    Build({"####", "#PP#"});
    // The first dwarf has no mood but some boosts and the second has no boosts, so a zero that was
    // left out of the file must not be filled from the other field or the other dwarf.
    Dwarf(0)->nMood = 0;
    Dwarf(0)->nMoodBoosts = 3;
    CountEvent(-5, EVENT_Leisure, EVENT_SUB_IceCream);
    CountEvent(2, 40);
    CountEvent(9, EVENT_Mishap, 40);
    SaveAndReload();

    EXPECT_EQ(Dwarf(0)->nMood, 0);
    EXPECT_EQ(Dwarf(1)->nMoodBoosts, 0);
    EXPECT_EQ(EventCounters[1].nCount, -5);
    EXPECT_EQ(EventCounters[2].nCount, 0);
    EXPECT_EQ(EventCounters.back().nCount, 2) << "events without a counter go to the last";
    // The maximum goes by size without the sign, so the count of -5 makes it 5.
    EXPECT_EQ(nEventCountMax, 5);
}

TEST_F(cCreatureBlocksTest, ACreatureWithAnImpossibleValueIsDropped)
{
    // Each entry spoils one field of one creature and leaves the other creature alone, so one
    // object of the two must survive every case.
    void (*const aSpoilers[])(cDwarf&, cMonster&) = {
        [](cDwarf& dwarf, cMonster&) { dwarf.y = MAP_HEIGHT; },
        [](cDwarf& dwarf, cMonster&) { dwarf.nProfession = 3; },
        [](cDwarf& dwarf, cMonster&) { dwarf.nMood = -1; },
        [](cDwarf& dwarf, cMonster&) { dwarf.nDirection = 5; },
        [](cDwarf& dwarf, cMonster&) { dwarf.PushAction(ACTION_Walk, 7); },
        [](cDwarf& dwarf, cMonster&) { dwarf.matLoad[MATERIAL_Water] = -1; },
        [](cDwarf&, cMonster& monster) { monster.nSpeed = 0; },
        [](cDwarf&, cMonster& monster) { monster.nEnergy = 101; },
        [](cDwarf&, cMonster& monster) { monster.nKind = 1; },
        [](cDwarf&, cMonster& monster) { monster.x = 64; },
    };
    for (const auto& Spoil : aSpoilers) {
        Build({"####", "#PM#"});
        Find<cMonster>()->nState = MONSTER_Rage;
        // A raging monster has its mark in the map. The mark is set by hand along with the state,
        // and must vanish if the monster is dropped but stay if only the dwarf is.
        MapCell(2, 1, MAP_PLANE_Flags) |= MAPFLAG_Rage;
        Spoil(*Dwarf(), *Find<cMonster>());
        Load(ComposeSavedGame());
        EXPECT_EQ(Count<cInfo>(), 1) << "case " << &Spoil - aSpoilers;
        EXPECT_EQ(MapCell(2, 1, MAP_PLANE_Flags), Find<cMonster>() ? MAPFLAG_Rage : 0);
        CheckInvariants();
    }
}

TEST_F(cCreatureBlocksTest, ADwarfWhosePlaceIsLostOrOfTheWrongKindIsFreeAgain)
{
    Build({"######", "#D####", "######", "#Pa###"});
    auto* pDig = new cDigPlace(WORKPLACE_DigHorz, 1, 1, 3);
    ASSERT_TRUE(TickUntil([] { return Dwarf(0)->nAction == ACTION_Dig; }));
    // The reservation is lifted while the box still covers the real cells. Once the rows are moved
    // below the map, the order is dropped on loading and could no longer free them.
    BoxOf(*pDig).ClearPass(PASS_Reserved);
    pDig->y1 = pDig->y2 = MAP_HEIGHT;
    Drop(At('a'), MATERIAL_Coal, 1);
    // A heap is not a place to be inside of, so this link names an existing object of the wrong
    // kind.
    Dwarf(1)->pInside = Find<cHaufenPlace>();
    Dwarf(1)->nAction = ACTION_House;

    Load(ComposeSavedGame());
    Tick(100);
    for (const cDwarf* pDwarf : cDwarf::All()) {
        EXPECT_EQ(pDwarf->nCommand, COMMAND_None);
        EXPECT_FALSE(pDwarf->IsOutOfSight());
    }
}

TEST_F(cCreatureBlocksTest, ADwarfAtOddsWithItsCommanderCausesNoFatalBox)
{
    // Ways in which the dwarf's command, target, whereabouts or action do not fit the place that
    // commands it. Each field is possible by itself, so the dwarf is not dropped and has to sort
    // itself out while ticking.
    void (*const aSpoilers[])(cDwarf&, cHaufenPlace*, cHousePlace*) = {
        [](cDwarf& dwarf, cHaufenPlace* pHeap, cHousePlace*) { dwarf.SetCommand(pHeap, COMMAND_None); },
        [](cDwarf& dwarf, cHaufenPlace* pHeap, cHousePlace*) {
            dwarf.SetCommand(pHeap, COMMAND_GoTo, dwarf.x + 1, dwarf.y);
        },
        [](cDwarf& dwarf, cHaufenPlace* pHeap, cHousePlace* pHouse) {
            dwarf.SetCommand(pHeap, COMMAND_Work);
            dwarf.Enter(pHouse, STAY_DoorRight);
        },
        [](cDwarf& dwarf, cHaufenPlace*, cHousePlace*) {
            dwarf.SetCommand(new cGrowingPlace(MATERIAL_Mushrooms, 12, dwarf.y), COMMAND_Work);
            dwarf.PushAction(ACTION_Dig, DIR_Right);
        },
        [](cDwarf& dwarf, cHaufenPlace*, cHousePlace*) { // as a ladder's builder between rung and rock
            dwarf.SetCommand(Find<cDigPlace>(), COMMAND_Work);
            dwarf.SetScripted(0, 0, 0, 0, ACTION_Dig, DIR_Right, 0, false);
            Find<cDigPlace>()->nState = WORKPLACE_STATE_Working;
            MapCell(dwarf.x, dwarf.y, MAP_PLANE_Pass) |= PASS_NoFloor;
        },
    };
    bCheckInvariants = false;
    for (const auto& Spoil : aSpoilers) {
        SCOPED_TRACE(&Spoil - aSpoilers);
        Build(
            {"####################", "#..................#", "#..................#", "#.......D.a.......b#"});
        bInstantBuild = true;
        // The house is placed by its top row; with the floor cells in row 3, a height of cy puts
        // the top at 4 - cy and the lowest row at 3.
        auto* pMill = new cHousePlace(HOUSE_Sawmill, 1, At('a').y + 1 - GetHouseSize(HOUSE_Sawmill).cy);
        bInstantBuild = false;
        new cDigPlace(WORKPLACE_DigHorz, At('b').x, At('b').y, 3);
        Drop(At('a'), MATERIAL_Logs, 50);
        // Full mood, so that the dwarf does not turn down the work for being unhappy.
        Dwarf()->nMood = MOOD_Max;
        Spoil(*Dwarf(), Find<cHaufenPlace>(), pMill);

        Load(ComposeSavedGame());
        Tick(300);
        EXPECT_EQ(Count<cDwarf>(), 1);
    }
}

} // namespace
