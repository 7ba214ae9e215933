// What farmers and monsters do on a plantation: sowing, watering, harvesting and eating.
#include "colony/places/plantation.h"

#include "colony/creatures/dwarf.h"
#include "colony/events.h"
#include "colony/places/heap.h"
#include "colony/places/plants.h"
#include "colony/places/routine.h"
#include "core/modes.h"
#include "core/random.h"

#include <utility>

namespace {

constexpr int FULL_ARMS = 15; // a harvester that carries more stops
constexpr U8 REDRAW_TICKS = 2;
constexpr U8 SHRINK_DELAY = 2;
constexpr U8 PAUSE_AfterMeal = 255; // ticks until the next growth step

// A bush bears from the first of these stages on, and is laden from the second.
constexpr int BERRIES_Bearing = 20;
constexpr int BERRIES_Laden = 37;
constexpr int BERRIES_PerPick = 7;

struct Cut {
    int nStageLeft;
    int nYield;
};

// Gives the stage a plant is left at and the amount gained. The stage must come without the
// harvester flag, which would otherwise count as growth.
Cut CutPlant(Material nCrop, int nStage)
{
    switch (nCrop) {
    case MATERIAL_Bamboo: {
        // Taller bamboo keeps a stalk and regrows from it: stage 30 leaves 22 and yields 4, while
        // stage 15 is cut to the ground for 7.
        const int nStalk = nStage < 16 ? 0 : nStage < 26 ? 13 : 22;
        return {nStalk, (nStage - nStalk) / 2};
    }
    // Plants next to a ladder are cleared from stage 1 on, where 3 * 1 - 10 is negative; the yield
    // then stops at 0.
    case MATERIAL_Logs: return {0, std::max(RandomUnlessEmpty(nStage) + 3 * nStage - 10, 0)};
    case MATERIAL_Grain: return {0, nStage + RandomUnlessEmpty(nStage)};
    case MATERIAL_Berries:
        if (nStage < BERRIES_Bearing)
            return {nStage, 0};
        // A laden bush drops to 21, which still bears, so it can be picked a second time before it
        // falls to 8.
        return {nStage < BERRIES_Laden ? 8 : 21, BERRIES_PerPick};
    // The division comes first, so yields go in steps of 3: stage 3 gives nothing, stage 9 gives
    // 6.
    default: return {0, (nStage + 1) / 5 * 3};
    }
}

// A monster strips the whole bush.
Cut EatBerries(int nStage)
{
    // Each comparison counts as 0 or 1, so stage 25 feeds 7 and stage 37 feeds 14.
    return {7, BERRIES_PerPick * ((nStage >= BERRIES_Bearing) + (nStage >= BERRIES_Laden))};
}

} // namespace

void cGrowingPlace::WorkerEvent(cDwarf* pDwarf, WorkerReport nCode)
{
    const bool bGrowing = nState == WORKPLACE_STATE_Complete;
    if (nCode == WORKER_Arrived) {
        if (bGrowing)
            Receive(pDwarf);
        else
            PlantFirstSeed(pDwarf);
    } else if (nCode == WORKER_GaveUp) {
        // During growth only this one call is written off. Before it, the site goes back to
        // Waiting, where EveryTickProcess looks for another farmer.
        if (bGrowing)
            LoseFarmer(pDwarf);
        else
            nState = WORKPLACE_STATE_Waiting;
    }
}

void cGrowingPlace::PlantFirstSeed(cDwarf* pFarmer)
{
    nState = WORKPLACE_STATE_Complete;
    Dismiss(pFarmer, 5);
    if (const int nCell = nFirstColumn - x1; HasCell(nCell))
        aStage[nCell] = 1;
}

void cGrowingPlace::LoseFarmer(const cDwarf* pFarmer)
{
    // The cell is worked out from the target column, as x1 may have moved since the call, and the
    // strip may no longer reach that far. Clearing the flag lets CallHarvester choose the plant
    // again.
    if (const int nCell = pFarmer->xTarget - x1; HasCell(nCell))
        aStage[nCell] &= ~PLANT_HarvesterCalled;
    ForgetCalledWorker();
}

void cGrowingPlace::Receive(cDwarf* pFarmer)
{
    const int nCell = pFarmer->xTarget - x1;
    if (!HasCell(nCell)) {
        Dismiss(pFarmer, 1);
        ForgetCalledWorker();
    } else if (pFarmer->matLoad.GetLargest() == MATERIAL_Water) {
        // The load tells the two errands apart: a farmer who carries mostly water came to pour,
        // one who does not came to harvest.
        Water(pFarmer, nCell);
    } else {
        pFarmer->PushAction(ACTION_Emotion2); // WorkStep follows in the middle of it
        pFarmer->nEmotion = GetPlant().nHarvestWork;
    }
}

void cGrowingPlace::Water(cDwarf* pFarmer, int nCell)
{
    const int nPoured = std::exchange(pFarmer->matLoad[MATERIAL_Water], 0);
    // A load is worth its full amount on a strip of 3 cells and less on longer ones: 60 poured on
    // 6 cells adds 30.
    SetWater(nWater + nPoured * STRIP_MinCells / nStripCells);
    Dismiss(pFarmer, 10);
    // An empty cell counts as stage 0, so watering it starts a plant.
    if ((aStage[nCell] & PLANT_StageMask) < GetPlant().nWateringLimit) {
        ++aStage[nCell];
        MarkDirty();
    }
    ForgetCalledWorker();
}

void cGrowingPlace::WorkStep(cDwarf* pDwarf, int /*nValue*/)
{
    const int nCell = pDwarf->xTarget - x1;
    // The farmer is released before Harvest, which may give a new command for the next plant.
    pDwarf->Release();
    if (HasCell(nCell))
        Harvest(pDwarf, nCell);
    ForgetCalledWorker();
}

void cGrowingPlace::Harvest(cDwarf* pFarmer, int nCell)
{
    const int x = x1 + nCell;
    const Cut cut = CutPlant(nPlantType, aStage[nCell] & PLANT_StageMask);
    // Writing the bare stage also clears the harvester flag.
    aStage[nCell] = cut.nStageLeft;
    nRedraw = REDRAW_TICKS;
    nShrinkDelay = SHRINK_DELAY;
    pFarmer->matLoad.Add(nPlantType, cut.nYield);
    if (nPlantType == MATERIAL_Grain)
        cHaufenPlace::DropLoad(x, y2, pFarmer->matLoad);

    // The coin is tossed only when nothing is left of the plant. The second test can succeed only
    // at a difficulty above 30.
    if ((cut.nStageLeft == 0 && RandomCoin()) || Random(70) + 30 < nDifficulty)
        pFarmer->ChangeMood(-1, EVENT_Farming);

    // Up to 15 the farmer tries to go on cutting. With more, the load is dropped only in cells of
    // pattern 0.
    if (pFarmer->matLoad[nPlantType] <= FULL_ARMS)
        SendToNeighbour(pFarmer, nCell);
    else if (TilePattern(x, y1) == 0)
        cHaufenPlace::DropLoad(x, y2, pFarmer->matLoad);
}

void cGrowingPlace::SendToNeighbour(cDwarf* pFarmer, int nCell)
{
    // Picks the cell itself or one beside it, kept within the strip. The same cell can be ripe
    // again: bamboo left at 13 or 22 is above its harvest stage of 11.
    const int nNext = std::clamp(nCell + Random(3) - 1, 0, nStripCells - 1);
    if (!IsRipe(nNext, GetPlant().nHarvestStage))
        return;
    pFarmer->SetCommand(this, COMMAND_GoTo, x1 + nNext, y2);
    if (nNext != nCell)
        pFarmer->PushAction(ACTION_Walk, nNext < nCell ? DIR_Left : DIR_Right);
    aStage[nNext] |= PLANT_HarvesterCalled;
    // Counted as a new call, because WorkStep closes the present one after Harvest returns.
    ++nWorkersCalled;
}

// The cell must lie within the strip, as it is not checked here. Eating also clears a harvester
// flag and puts off the next growth step.
int cGrowingPlace::FeedMonster(int nCell)
{
    const int nStage = aStage[nCell] & PLANT_StageMask;
    const Cut cut = nPlantType == MATERIAL_Berries ? EatBerries(nStage) : CutPlant(nPlantType, nStage);
    aStage[nCell] = cut.nStageLeft;
    nRedraw = REDRAW_TICKS;
    nCountdown = PAUSE_AfterMeal;
    return cut.nYield;
}
