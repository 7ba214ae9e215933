// Houses from the order to the last dust.
#include "colony/places/entry.h"
#include "colony/places/lift.h"
#include "game/save_blocks.h"
#include "storage/blocks.h"
#include "support/houses.h"
#include "support/machine.h"

namespace {

using cHouseLifeTest = cHallTest;
class cEverySortTest : public cHallTest, public testing::WithParamInterface<int> {};

// Follows one house from its order through a running phase to its demolition, checking the
// material balance once it is complete and the passage plane at the end.
TEST_P(cEverySortTest, IsBuiltForItsPriceRunsAndIsDemolished)
{
    const int nSort = GetParam();
    BuildHall(8);
    const std::vector<U8> aEmptyHall = PassagePlane();

    // Four passes over every row; of the scaffold's three bamboo a cell, one comes back.
    const SIZE size = GetHouseSize(nSort);
    // The price is what stays consumed: two bamboo a cell plus GetHouseCost for each row of each
    // pass. A house of 2 by 2 cells would use 8 bamboo and 8 row payments, and return 4 bamboo.
    cMaterial price = Amounts({{MATERIAL_Bamboo, 2 * size.cx * size.cy}});
    for (int nRow = 0; nRow < 4 * size.cy; ++nRow)
        price.Add(GetHouseCost(nSort));
    cMaterial expected = Amounts({{MATERIAL_Bamboo, size.cx * size.cy}});
    // Seven spare units of each sort make both errors visible: a house that takes too much leaves
    // fewer than seven, one that takes too little leaves more.
    for (int nMaterial = 0; nMaterial <= MATERIAL_Gears; ++nMaterial) {
        expected[nMaterial] += 7;
        Drop({4, FLOOR}, nMaterial, price[nMaterial] + expected[nMaterial]);
    }

    Order(nSort, 10 + nSort % 2);
    // Each stage is saved and reloaded, which replaces the objects, so the house is looked up
    // again inside the condition and after the loop instead of being held in a pointer.
    for (const HouseStage nStage : {HOUSE_STAGE_Building, HOUSE_STAGE_Unscaffolding, HOUSE_STAGE_Complete}) {
        ASSERT_TRUE(WorkUntil([&] { return Find<cHousePlace>()->nStage == nStage; })) << "stage " << +nStage;
        SaveAndReload();
    }
    cHousePlace* pHouse = Find<cHousePlace>();
    EXPECT_EQ(LyingAndCarried(), expected);
    EXPECT_LE(pHouse->nWorkersCalled, pHouse->nCommanded);

    pHouse->nRemovePhase = HOUSE_PHASE_Normal; // a power station's shaft is not what is tested here
    for (int nMaterial = 0; nMaterial < MATERIAL_NumOfSorts; ++nMaterial) {
        if (pHouse->Store.nAcceptMask & MaterialBit(nMaterial))
            pHouse->Store.Put(nMaterial, 90);
    }
    ASSERT_TRUE(WorkUntil([&] { return pHouse->IsRunning(); }, 300));
    Tick(400);

    if (nSort == HOUSE_StartHouse) {
        EXPECT_FALSE(pHouse->Command(WORKPLACE_CMD_Remove));
        return;
    }
    ASSERT_TRUE(pHouse->Command(WORKPLACE_CMD_Remove));
    EXPECT_FALSE(pHouse->Command(WORKPLACE_CMD_Remove + WORKPLACE_CMD_Query));
    Drop({5, FLOOR}, MATERIAL_Dynamite, 60);
    ASSERT_TRUE(WorkUntil([] { return Count<cHousePlace>() == 0; }));
    // A power station brings a lift stop, and a built stop outlives its station, so the hall need
    // not look empty again.
    if (nSort != HOUSE_PowerStation) {
        EXPECT_EQ(PassagePlane(), aEmptyHall);
    }
}

INSTANTIATE_TEST_SUITE_P(, cEverySortTest, testing::Range(0, HOUSE_NumOfSorts));

TEST_F(cHouseLifeTest, ANewColonyWithOneTinyDwellingGrows)
{
    for (const int nLevel : {10, 30, 60, 90}) {
        SCOPED_TRACE(nLevel);
        BuildHall(0);
        nDifficulty = nLevel;
        cWorkPlace::CreateStartHouse(5, FLOOR);
        const cHousePlace* pDwelling = Order(HOUSE_TinyDwelling, 12);

        Tick(30);
        ASSERT_EQ(Count<cDwarf>(), 2);
        EXPECT_EQ(Dwarf(0)->nProfession, PROFESSION_Digger);
        EXPECT_EQ(Dwarf(1)->nProfession, PROFESSION_Farmer);
        ASSERT_TRUE(TickUntil([&] { return pDwelling->nBooked == pDwelling->nCapacity; }, 30000));
        EXPECT_GT(Count<cDwarf>(), 5);
    }
}

TEST_F(cHouseLifeTest, TwoSleepersFillADwellingWithChildrenEvenAtTheHardestDifficulty)
{
    BuildHall(2);
    nDifficulty = DIFFICULTY_Hardest;
    const cHousePlace* pDwelling = Erect(HOUSE_TinyDwelling, 3);
    // The hall's two dwarfs and three children make five, and the further 6000 ticks show that
    // growth stops there. The fifth dwarf has the dwelling as its home but no profession yet.
    ASSERT_TRUE(TickUntil([] { return Count<cDwarf>() == 5; }, 40000));
    EXPECT_EQ(Dwarf(4)->pHome, pDwelling);
    EXPECT_EQ(Dwarf(4)->nProfession, PROFESSION_None);
    Tick(6000);
    EXPECT_EQ(Count<cDwarf>(), 5);
}

TEST_F(cHouseLifeTest, AResidentIsCountedOnTheWayThenAsleepThenInTheShower)
{
    BuildHall(1);
    Dwarf()->nMood = 30;
    const cHousePlace* pHome = Erect(HOUSE_TinyDwelling, 10);
    // All three counts are compared together, so a resident counted in two states at once never
    // satisfies the condition.
    const auto CountsAre = [&](int nOnTheWay, int nSleeping, int nShowering) {
        return pHome->CountOnTheWay() == nOnTheWay && pHome->CountSleeping() == nSleeping &&
               pHome->CountShowering() == nShowering;
    };
    ASSERT_TRUE(TickUntil([&] { return CountsAre(1, 0, 0); }));
    ASSERT_TRUE(TickUntil([&] { return CountsAre(0, 1, 0); }));
    ASSERT_TRUE(TickUntil([&] { return CountsAre(0, 0, 1); }, 8000));
    // Still showering after 100 ticks and gone within 10 more puts the length of a shower at
    // roughly 100 to 110 ticks.
    Tick(100);
    EXPECT_TRUE(CountsAre(0, 0, 1));
    EXPECT_TRUE(TickUntil([&] { return CountsAre(0, 0, 0); }, 10));
}

// The hall's grid as a map whose start points are empty but for the given one.
std::vector<U8> HallMapStartingAt(std::optional<POINT> ptStart)
{
    StartPoints aPoints{};
    // With a point given, only slot 57 is filled, so the choice of a start point must pass over
    // the zeroed slots.
    if (ptStart)
        aPoints[57] = *ptStart;
    ioBeginStream();
    ioBeginBlock();
    ioField(true, TAG_MapTable, aPoints);
    ioWriteBlock(BLOCK_StartPoints);
    // The grid is cut out of the current map's image behind its header, so a hall must have been
    // built before this is called.
    const std::span<const U8> aGrid =
        CurrentMapImage().subspan(sizeof(MapFileHeader), MapGridBytes(nMapWidth));
    return ComposeMapFile({}, aGrid, std::array{TileType()}, ioEndStream().aBytes);
}

TEST_F(cHouseLifeTest, AMapStartsAtItsOnlyStartPointAndWithoutOneIsFatal)
{
    BuildHall(0);
    const std::vector<U8> aOnePoint = HallMapStartingAt(POINT{3, FLOOR - 2});
    const std::vector<U8> aNoPoint = HallMapStartingAt(std::nullopt);
    for (int nGame = 0; nGame < 3; ++nGame) {
        Load(aOnePoint);
        const cHousePlace* pHouse = Find<cHousePlace>();
        ASSERT_TRUE(pHouse);
        EXPECT_EQ(pHouse->SortOfHouse, HOUSE_StartHouse);
        EXPECT_EQ((POINT{pHouse->x1, pHouse->y1}), (POINT{3, FLOOR - 2}));
    }

    AnswerNextBox(IDCANCEL);
    Load(aNoPoint);
    EXPECT_EQ(ShownBoxes().back().sText,
              "Fatal Error: No Start Point Found!; "
              "(WINDOWS\\SAVELOAD,924: ptStart[nSelect].x)\rPress Cancel to Debug");
    EXPECT_EQ(Count<cHousePlace>(), 0);
}

TEST_F(cHouseLifeTest, TheStartHouseReleasesFiftyDwarfsAndNoMore)
{
    BuildHall(0);
    cWorkPlace::CreateStartHouse(5, FLOOR);
    cHousePlace* pHouse = Find<cHousePlace>();
    // Produce is called directly, without ticks, and far more often than there are dwarfs to
    // release, so the count can stop at 50 only through the house's own limit.
    for (int nStep = 0; nStep < 5000; ++nStep)
        pHouse->Produce();
    EXPECT_EQ(Count<cDwarf>(), 50);
}

TEST_F(cHouseLifeTest, TheEasyGamesHaveAHeadStartAtTheNearestTemple)
{
    for (const int nLevel : {10, 30, 60}) {
        BuildHall(0);
        nDifficulty = nLevel;
        const auto* pFar = new cEntryPlace(27, FLOOR);
        const auto* pNear = new cEntryPlace(20, FLOOR);
        cWorkPlace::CreateStartHouse(5, FLOOR);
        // Level 10 puts a dwarf at the nearer entry, level 30 marks that entry as found, and level
        // 60 does neither. Distance counts from the start house at column 5, so column 20 wins
        // over 27.
        EXPECT_FALSE(pFar->bFound);
        EXPECT_EQ(pNear->bFound, nLevel == 30);
        EXPECT_EQ(Dwarf() && Dwarf()->IsAt(20, FLOOR), nLevel == 10);
    }
}

TEST_F(cHouseLifeTest, NoRowIsBuiltUnpaid)
{
    BuildHall(6);
    Drop({4, FLOOR}, MATERIAL_Bamboo, 12);
    // Stones for three rows at four a row, with boards in plenty, so the stones run out. A pass
    // covers the dwelling's two rows, which leaves the second pass half done and the next row
    // unpaid.
    Drop({4, FLOOR}, MATERIAL_Stones, 3 * 4);
    Drop({4, FLOOR}, MATERIAL_Boards, 100);
    const cHousePlace* pSite = Order(HOUSE_TinyDwelling, 10);

    EXPECT_FALSE(WorkUntil([&] { return pSite->nStage > HOUSE_STAGE_Building; }, 15000));
    EXPECT_EQ(pSite->nState, WORKPLACE_STATE_WaitMaterial);
    EXPECT_EQ(pSite->nFrame, 0) << "three rows are one pass and a half";
    EXPECT_EQ(pSite->yWork, pSite->y1);
}

TEST_F(cHouseLifeTest, ABuilderWhoRunsOffIsReplaced)
{
    BuildHall(3);
    Drop({4, FLOOR}, MATERIAL_Bamboo, 40);
    const cHousePlace* pSite = Order(HOUSE_TinyDwelling, 10);
    ASSERT_TRUE(WorkUntil([&] { return pSite->pBuilder; }));
    // Giving up must clear the site's pointer at once; otherwise the site would go on counting on
    // a builder who is gone and never call another.
    pSite->pBuilder->GiveUpJob();
    EXPECT_EQ(pSite->pBuilder, nullptr);
    EXPECT_TRUE(WorkUntil([&] { return pSite->nStage == HOUSE_STAGE_Building; }));
}

TEST_F(cHouseLifeTest, ARefusedSiteLeavesTheMapAlone)
{
    BuildHall(1);
    Order(HOUSE_SmallStore, 10);
    const std::vector<U8> aBefore = PassagePlane();

    bInstantBuild = true;
    // The last four sites try the map's edges from both sides, where an unchecked footprint would
    // reach outside the grid.
    const POINT aSites[] = {{9, FLOOR - 1},  {14, FLOOR - 2}, {14, FLOOR}, {26, FLOOR - 1},
                            {-1, FLOOR - 1}, {63, FLOOR - 1}, {14, -1},    {14, 126}};
    for (const auto [x, y] : aSites) {
        auto* pStation = new cHousePlace(HOUSE_PowerStation, x, y);
        EXPECT_EQ(pStation->nState, WORKPLACE_STATE_Removed) << x << ',' << y;
        EXPECT_FALSE(pStation->Command(WORKPLACE_CMD_Remove));
    }
    bInstantBuild = false;
    EXPECT_EQ(Count<cLiftPlace>(), 0);
    SaveAndReload();
    Tick(2);
    EXPECT_EQ(Count<cHousePlace>(), 1);
    EXPECT_EQ(PassagePlane(), aBefore);
}

TEST_F(cHouseLifeTest, ASiteCanBeGivenUpAtEveryStage)
{
    for (int nStage = HOUSE_STAGE_Site; nStage < HOUSE_STAGE_Complete; ++nStage) {
        SCOPED_TRACE(nStage);
        BuildHall(4);
        nDifficulty = DIFFICULTY_Easiest;
        const std::vector<U8> aEmptyHall = PassagePlane();
        cHousePlace* pSite = Order(HOUSE_HugeDwelling, 10);
        ASSERT_TRUE(WorkUntil([&] { return pSite->nStage == nStage && pSite->nCommanded > 0; }));
        ASSERT_TRUE(pSite->Command(WORKPLACE_CMD_Remove));
        Tick(nStage == HOUSE_STAGE_Site ? 2 : 54);
        EXPECT_EQ(Count<cHousePlace>(), 0);
        EXPECT_EQ(PassagePlane(), aEmptyHall);
    }
}

TEST_F(cHouseLifeTest, DemolitionAtAnyMomentOfGoingInLetsTheDwarfGo)
{
    // Sixteen offsets move the removal across the ticks after pInside is set, so it falls into
    // different steps of entering. Each time the door must be freed and the home forgotten.
    for (int nTicksLater = 0; nTicksLater < 16; ++nTicksLater) {
        SCOPED_TRACE(nTicksLater);
        BuildHall(1);
        nDifficulty = DIFFICULTY_Easiest;
        cHousePlace* pDwelling = Erect(HOUSE_TinyDwelling, 4);
        ASSERT_TRUE(TickUntil([] { return Dwarf()->pInside; }));
        Tick(nTicksLater);
        pDwelling->Command(WORKPLACE_CMD_Remove);
        CheckInvariants();
        ASSERT_TRUE(TickUntil([] { return !Dwarf()->pInside; }, 10));
        EXPECT_FALSE(pDwelling->bDoorBusy);
        EXPECT_EQ(Dwarf()->pHome, nullptr);
        EXPECT_TRUE(TickUntil([] { return Count<cHousePlace>() == 0; }, 60));
    }
}

TEST_F(cHouseLifeTest, AFactoryFullOfToolsFallsAndTakesNoDeliveriesMeanwhile)
{
    BuildHall(3);
    cHousePlace* pFactory = Erect(HOUSE_Factory, 10);
    Stock(pFactory, {{MATERIAL_Pickaxes, 100}});
    pFactory->Command(WORKPLACE_CMD_Remove);
    // The factory uses coal and is the only house here, so any target found would be the one being
    // demolished.
    for (int nTry = 0; nTry < 20; ++nTry)
        EXPECT_EQ(cWorkPlace::FindMaterialTarget(MATERIAL_Coal, 2, FLOOR), nullptr);
    Tick(100);
    Drop({4, FLOOR}, MATERIAL_Dynamite, 20);
    EXPECT_TRUE(WorkUntil([] { return Count<cHousePlace>() == 0; }, 3000));
}

TEST_F(cHouseLifeTest, WhatADemolitionLeavesDependsOnTheDifficulty)
{
    // Of 61 coal, 40 survive at levels 10 and 60 and none at 90; building material comes back only
    // at level 10.
    const std::pair<int, std::vector<Amount>> aCases[] = {
        {10, {{MATERIAL_Coal, 40}, {MATERIAL_Stones, 10}, {MATERIAL_Boards, 4}}},
        {60, {{MATERIAL_Coal, 40}}},
        {90, {}},
    };
    for (const auto& [nLevel, aLeft] : aCases) {
        BuildHall(1);
        nDifficulty = nLevel;
        cHousePlace* pStore = Erect(HOUSE_SmallStore, 10);
        Stock(pStore, {{MATERIAL_Coal, 61}});
        Drop({4, FLOOR}, MATERIAL_Dynamite, 1);
        pStore->Command(WORKPLACE_CMD_Remove);
        ASSERT_TRUE(WorkUntil([&] {
            Find<cHaufenPlace>()->Contents[MATERIAL_Dynamite] = 20; // it spoils
            return pStore->nRemovePhase == HOUSE_PHASE_Fading && pStore->nCountdown == HOUSE_FADE_Vanish;
        }));
        // The remains are counted at the vanish countdown, while pStore still exists. Dynamite is
        // zeroed because the test itself kept topping it up.
        cMaterial left = LyingAndCarried();
        left[MATERIAL_Dynamite] = 0;
        EXPECT_EQ(left, Amounts(aLeft)) << "difficulty " << nLevel;
    }
}

TEST_F(cHouseLifeTest, ADamagedHouseIsDroppedAtLoadAndItsDwarfsLiveOn)
{
    // Some values are out of range by themselves. Others, such as the cinema sort or the work row
    // 0, are ordinary values that do not fit this dwelling, so a load must compare fields with
    // each other as well.
    void (*const aDamages[])(cHousePlace&) = {
        [](cHousePlace& house) { house.SortOfHouse = HouseSort(HOUSE_NumOfSorts); },
        [](cHousePlace& house) { house.SortOfHouse = HOUSE_Cinema; },
        [](cHousePlace& house) { house.nStage = HouseStage(5); },
        [](cHousePlace& house) { house.nState = WorkPlaceState(14); },
        [](cHousePlace& house) { house.y2 = MAP_HEIGHT; },
        [](cHousePlace& house) { house.yWork = 0; },
        [](cHousePlace& house) { house.xDoor = 40; },
        [](cHousePlace& house) { house.Store.nSlots = 9; },
    };
    for (const auto damage : aDamages) {
        BuildHall(1);
        cHousePlace* pDwelling = Erect(HOUSE_TinyDwelling, 4);
        // A dwarf is inside when the game is saved, so dropping the house must also clear its home
        // and bring it back into view.
        ASSERT_TRUE(TickUntil([&] { return pDwelling->nInside == 1; }));
        damage(*pDwelling);
        Load(ComposeSavedGame());
        EXPECT_EQ(Count<cHousePlace>(), 0);
        Tick(100);
        EXPECT_FALSE(Dwarf()->pHome || Dwarf()->IsOutOfSight());
    }
}

} // namespace
