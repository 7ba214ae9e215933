/*
 * Checks the strips on which crops grow: sowing, spreading, harvesting, being eaten by monsters,
 * watering and shrinking. The fixture has its one dwarf sow a strip of three cells in a closed
 * hall; after that the tests write growth stages straight into the strip and either tick the game
 * or send the dwarf as a farmer. Stages are indexed from the strip's left end, so an index shifts
 * in the map when that end moves.
 */
#include "colony/places/heap.h"
#include "colony/places/plantation.h"
#include "colony/places/plants.h"
#include "works.h"

namespace {

class cPlantationTest : public cWorksTest {
protected:
    static constexpr int FLOOR = 3;

    // In columns 5 to 7 of a hall that reaches from 1 to 11.
    cGrowingPlace* Sow(Material nCrop)
    {
        BuildWilling({"#############", "#...........#", "#...........#", "#.....F.....#", "#############"});
        const int nRows = std::ranges::find(aPlants, nCrop, &Plant::nCrop)->nRows;
        // The strip is given by its top row, and its lowest row has to be FLOOR: a crop of two
        // rows starts at row 2.
        auto* pStrip = new cGrowingPlace(nCrop, 5, FLOOR + 1 - nRows);
        EXPECT_TRUE(TickUntilState(pStrip, WORKPLACE_STATE_Complete));
        return pStrip;
    }

    static void SendFarmer(cGrowingPlace* pStrip, int nCell)
    {
        Dwarf()->SetCommand(pStrip, COMMAND_GoTo, pStrip->x1 + nCell, FLOOR);
        // The command is given past the strip's own calling, so the call must be counted by hand;
        // the strip takes it off again when the farmer is done.
        ++pStrip->nWorkersCalled;
    }

    static int Harvested(Material nCrop)
    {
        // A harvest may be in the dwarf's hands or already lie on heaps, so both are added up.
        int nAmount = Dwarf()->matLoad[nCrop];
        for (const cWorkPlace* pHeap : cWorkPlace::AllOfType(WORKPLACE_Haufen))
            nAmount += static_cast<const cHaufenPlace*>(pHeap)->Contents[nCrop];
        return nAmount;
    }
};

TEST_F(cPlantationTest, EveryCropIsSownGrowsAndIsHarvested)
{
    for (const Plant& plant : aPlants) {
        cGrowingPlace* pStrip = Sow(plant.nCrop);
        EXPECT_GT(pStrip->aStage[1], 0);
        EXPECT_FALSE(pStrip->Command(WORKPLACE_CMD_Remove)) << "it lives by itself now";
        EXPECT_TRUE(TickUntil([&] { return Harvested(plant.nCrop) > 0; }, 20000)) << +plant.nCrop;
    }
}

TEST_F(cPlantationTest, LeftAloneItSpreadsToTheWallsButRestsWhileTheGameIsIdle)
{
    cGrowingPlace* pStrip = Sow(MATERIAL_Mushrooms);
    // With no workers wanted, nobody harvests while the strip spreads.
    pStrip->nWorkersWanted = 0;
    nIdleState = IDLE_Resting;
    const auto aSown = pStrip->aStage;
    Tick(500);
    EXPECT_EQ(pStrip->aStage, aSown);

    nIdleState = IDLE_None;
    // The hall reaches from 1 to 11, and the strip stops one cell short of either wall: 2 to 10
    // makes nine cells.
    ASSERT_TRUE(TickUntil([&] { return pStrip->nStripCells == 9; }, 50000));
    Tick(5000);
    EXPECT_EQ(pStrip->x1, 2);
    EXPECT_EQ(pStrip->x2, 10);
    EXPECT_TRUE(IsReserved({2, FLOOR}) && IsReserved({10, FLOOR}));
    for (int x = 2; x <= 10; ++x)
        EXPECT_EQ(pStrip->aStage[x - 2], 15 - 5 * TilePattern(x, FLOOR + 1));
}

TEST_F(cPlantationTest, WhatFarmersAndMonstersGetAndLeave)
{
    const struct {
        Material nCrop;
        int nStage;
        // Berries at stage 37 show the difference: a farmer picks 7 and leaves stage 21, a monster
        // eats 14 and leaves 7. Least and most differ just for logs and grain, whose yield varies.
        int nLeast, nMost, nLeft; // of a harvest
        int nLeastEaten, nMostEaten, nLeftByMonster;
    } aCases[] = {
        {MATERIAL_Bamboo, 15, 7, 7, 0, 7, 7, 0},    {MATERIAL_Bamboo, 25, 6, 6, 13, 6, 6, 13},
        {MATERIAL_Bamboo, 33, 5, 5, 22, 5, 5, 22},  {MATERIAL_Logs, 11, 23, 33, 0, 23, 33, 0},
        {MATERIAL_Logs, 1, 0, 0, 0, 0, 0, 0},       {MATERIAL_Grain, 7, 7, 13, 0, 7, 13, 0},
        {MATERIAL_Mushrooms, 14, 9, 9, 0, 9, 9, 0}, {MATERIAL_Berries, 19, 0, 0, 19, 0, 0, 7},
        {MATERIAL_Berries, 36, 7, 7, 8, 7, 7, 7},   {MATERIAL_Berries, 37, 7, 7, 21, 14, 14, 7},
    };
    for (const auto& row : aCases) {
        SCOPED_TRACE(testing::Message() << "crop " << +row.nCrop << " at stage " << row.nStage);
        cGrowingPlace* pStrip = Sow(row.nCrop);
        // Cell 0 is for the monster and cell 1 for the farmer, so that neither meal spoils the
        // other's result.
        pStrip->aStage[0] = pStrip->aStage[1] = row.nStage | PLANT_HarvesterCalled;

        const int nEaten = pStrip->FeedMonster(0);
        EXPECT_TRUE(nEaten >= row.nLeastEaten && nEaten <= row.nMostEaten) << nEaten;
        // Compared without the stage mask, so the mark of a called harvester must be gone as well.
        EXPECT_EQ(pStrip->aStage[0], row.nLeftByMonster);

        SendFarmer(pStrip, 1);
        ASSERT_TRUE(TickUntil([&] { return pStrip->nShrinkDelay > 0; }));
        const int nYield = Harvested(row.nCrop);
        EXPECT_TRUE(nYield >= row.nLeast && nYield <= row.nMost) << nYield;
        EXPECT_EQ(pStrip->aStage[1] & PLANT_StageMask, row.nLeft);
    }
}

TEST_F(cPlantationTest, AnUnhappyHarvesterLeavesNoCallOpen)
{
    cGrowingPlace* pStrip = Sow(MATERIAL_Mushrooms);
    pStrip->nWorkersWanted = 0;
    for (int nHarvest = 0; nHarvest < 10; ++nHarvest) {
        pStrip->aStage = {5, 5 | PLANT_HarvesterCalled, 5};
        Dwarf()->nMood = 0;
        SendFarmer(pStrip, 1);
        ASSERT_TRUE(TickUntil([] { return !Dwarf()->pCommander; }));
        EXPECT_EQ(pStrip->nWorkersCalled, 0);
        // A mark left on any cell would stand for a harvester who is no longer coming.
        EXPECT_FALSE((pStrip->aStage[0] | pStrip->aStage[1] | pStrip->aStage[2]) & PLANT_HarvesterCalled);
    }
}

TEST_F(cPlantationTest, WaterAddsUpToALimit)
{
    cGrowingPlace* pStrip = Sow(MATERIAL_Grain);
    pStrip->nCountdown = 255;
    // 10 + 20 gives 30, but 250 + 20 stops at 255 instead of wrapping round in a byte.
    for (const auto& [nBefore, nAfter] : {std::pair{10, 30}, std::pair{250, 255}}) {
        pStrip->nWater = nBefore;
        Dwarf()->matLoad[MATERIAL_Water] = 20;
        SendFarmer(pStrip, 1);
        ASSERT_TRUE(TickUntil([] { return !Dwarf()->pCommander; }));
        EXPECT_EQ(pStrip->nWater, nAfter);
    }
    pStrip->Extend(true);
    pStrip->nWater = 250;
    // Shrinking adds water as well, and it has to keep to the same limit.
    pStrip->Shrink(true);
    EXPECT_EQ(pStrip->nWater, 255);
}

TEST_F(cPlantationTest, BareEndsAreTrimmedAndABareStripGoes)
{
    cGrowingPlace* pStrip = Sow(MATERIAL_Grain);
    for (const bool bLeft : {true, true, false, false})
        pStrip->Extend(bLeft);
    // The strip now covers columns 3 to 9 with plants in 5 and 6. Trimming leaves one bare cell on
    // either side of them, hence 4 to 7, and moves the stages down to the new left end.
    pStrip->aStage = {0, 0, 1, 2, 0, 0, 0};
    pStrip->nShrinkDelay = 2;
    Tick(2);
    EXPECT_EQ(pStrip->x1, 4);
    EXPECT_EQ(pStrip->x2, 7);
    EXPECT_EQ(pStrip->aStage, (decltype(pStrip->aStage){0, 1, 2, 0}));

    pStrip->aStage = {};
    pStrip->nShrinkDelay = 2;
    EXPECT_TRUE(TickUntilGone<cGrowingPlace>());
}

} // namespace
