// A plantation's growth step: its plants grow, seed and spread, and it calls its farmers.
#include "colony/places/plantation.h"

#include "colony/creatures/dwarf.h"
#include "colony/places/plants.h"
#include "core/modes.h"
#include "core/random.h"

namespace {

constexpr int WATER_Enough = 100;

} // namespace

// All of it is done once for each cell, so a long strip dries faster, and spreads and calls more often.
void cGrowingPlace::GrowthStep()
{
    nRedraw = 1;
    nCountdown = GetPlant().nGrowthPeriod;
    for (int nCell = 0; nCell < nStripCells; ++nCell) {
        if (aStage[nCell] != 0)
            Grow(nCell);
        else
            Seed(nCell);
        SetWater(nWater - (nWater / 25 + 1));
        Spread();
        for (int nMissing = nWorkersWanted - nWorkersCalled; nMissing > 0; --nMissing)
            CallHarvester(nCell);
        CallWaterer();
    }
}

int cGrowingPlace::StuntingAt(int nCell) const
{
    return GetPlant().aStunting[TilePattern(x1 + nCell, y1 + 1)];
}

void cGrowingPlace::Grow(int nCell)
{
    if (RandomUnlessEmpty(nDifficulty + 20) > nWater + 15)
        return;
    const int nMissing = GetPlant().nGrowthCap - StuntingAt(nCell) - (aStage[nCell] & PLANT_StageMask);
    if (nMissing > 0)
        aStage[nCell] += bInstantBuild ? nMissing : 1;
}

void cGrowingPlace::Seed(int nCell)
{
    const Plant& plant = GetPlant();
    const int nWetness = RandomUnlessEmpty(nWater);
    if (!RandomPercent(nWetness + plant.nSeedingChance))
        return;
    const auto Seeds = [&](int nOther) { return HasCell(nOther) && aStage[nOther] >= plant.nSeedingStage; };
    const auto IsAtEdge = [&](bool bLeft) { return nCell == EndCell(bLeft) && HasLadderOrDropBeyond(bLeft); };
    if ((Seeds(nCell - 1) || Seeds(nCell + 1)) && !IsAtEdge(true) && !IsAtEdge(false))
        aStage[nCell] = 1;
}

void cGrowingPlace::Spread()
{
    for (const bool bLeft : {true, false})
        if (aStage[EndCell(bLeft)] != 0 && Random(GetPlant().nSpreadOdds) == 0)
            Extend(bLeft);
}

bool cGrowingPlace::IsRipe(int nCell, int nStage) const
{
    return !(aStage[nCell] & PLANT_HarvesterCalled) && aStage[nCell] >= nStage;
}

// A lone plant inside the strip is left to seed its neighbours.
bool cGrowingPlace::CanSpare(int nCell) const
{
    return nCell < 2 || nCell >= nStripCells - 2 || aStage[nCell - 1] != 0 || aStage[nCell + 1] != 0;
}

void cGrowingPlace::CallHarvester(int nPatternCell)
{
    int nCell = Random(nStripCells);
    int nStage = GetPlant().nHarvestStage;
    if (nPlantType == MATERIAL_Mushrooms)
        nStage += 10 - StuntingAt(nPatternCell);

    // Whatever grows next to a ladder or a drop is cleared away.
    if (nPlantType != MATERIAL_Berries && Random(4) != 0) {
        const bool bLeft = RandomCoin();
        if (HasLadderOrDropBeyond(bLeft)) {
            nCell = EndCell(bLeft);
            nStage = 1;
        }
    }
    if (IsRipe(nCell, nStage) && CanSpare(nCell) &&
        CallWorker(PROFESSION_Farmer, x1 + nCell, y2, COMMAND_GoTo)) {
        aStage[nCell] |= PLANT_HarvesterCalled;
        ++nWorkersCalled;
    }
}

void cGrowingPlace::CallWaterer()
{
    if (nWater < WATER_Enough && nWorkersCalled < nWorkersWanted &&
        CallWorkerWithMaterial(MaterialBit(MATERIAL_Water), PROFESSION_Farmer, x1, y2))
        ++nWorkersCalled;
}
