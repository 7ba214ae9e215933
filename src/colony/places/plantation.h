// cGrowingPlace: a strip of tunnel floor on which one crop grows, spreads, is watered and harvested.
#pragma once

#include "colony/places/site.h"
#include "colony/places/workplace.h"
#include "world/material.h"

constexpr int STRIP_MinCells = 3;
constexpr int STRIP_MaxCells = 32;

// The parts of a byte of cGrowingPlace::aStage. Only a byte of 0 is an empty cell.
constexpr U8 PLANT_StageMask = 0x3F;
constexpr U8 PLANT_HarvesterCalled = 0x80;

struct Plant;

class cGrowingPlace final : public cWorkPlace {
public:
    Material nPlantType = MATERIAL_Bamboo;   // the crop: bamboo, logs, mushrooms, berries or grain
    U8 nPlantIndex = 0;                      // 0..4, in that order
    std::array<U8, STRIP_MaxCells> aStage{}; // from the left end
    U8 nShrinkDelay = 0;                     // ticks until the empty ends are trimmed
    U8 nRedraw = 0;
    U16 nFirstColumn = 0; // where the first seed goes
    U8 nStripCells = STRIP_MinCells;
    U8 nWater = 0;

    cGrowingPlace(int nCrop, int x, int y); // the top left cell
    explicit cGrowingPlace(FromBlock);

    static bool IsPossible(int nCrop, int x, int y, bool bReserve);

    BlockType Serialize(bool bSave) override;
    int Command(int nCode) override;
    void Draw(int nLayer) override;
    void EveryTickProcess() override;
    void WorkStep(cDwarf* pDwarf, int nValue) override;
    void WorkerEvent(cDwarf* pDwarf, WorkerReport nCode) override;
    void Remove() override;
    bool HoldsCell(int x, int y) const override;

    // A monster eats from a cell, counted from x1. Returns how much it got.
    int FeedMonster(int nCell);

    void Extend(bool bLeft);
    void Shrink(bool bLeft);

private:
    const Plant& GetPlant() const;
    bool HasCell(int nCell) const { return nCell >= 0 && nCell < nStripCells; }
    int EndCell(bool bLeft) const { return bLeft ? 0 : nStripCells - 1; }
    bool HasLadderOrDropBeyond(bool bLeft) const;
    bool CanExtendTo(int x, int nStep) const;
    bool IsEndBare(bool bLeft) const;
    void SetStrip(int xLeft, int xRight);
    void SetWater(int nLevel);

    // plantation_growth.cpp
    void GrowthStep();
    int StuntingAt(int nCell) const;
    void Grow(int nCell);
    void Seed(int nCell);
    void Spread();
    bool IsRipe(int nCell, int nStage) const;
    bool CanSpare(int nCell) const;
    void CallHarvester(int nPatternCell);
    void CallWaterer();

    // plantation_farmers.cpp
    void PlantFirstSeed(cDwarf* pFarmer);
    void LoseFarmer(const cDwarf* pFarmer);
    void Receive(cDwarf* pFarmer);
    void Water(cDwarf* pFarmer, int nCell);
    void Harvest(cDwarf* pFarmer, int nCell);
    void SendToNeighbour(cDwarf* pFarmer, int nCell);
};
