// The five crops of the plantations.
#pragma once

#include "colony/creatures/actions.h"
#include "core/random.h"
#include "world/material.h"

struct Plant {
    Material nCrop;
    int nRows;
    int nImagesPerVariant;
    int nGrowthCap;
    std::array<int, 3> aStunting; // stages below the cap, by the cell's pattern
    int nWateringLimit;           // below this stage a watered plant grows at once
    U8 nGrowthPeriod;             // ticks
    int nSeedingStage;
    int nSeedingChance; // per cent
    int nSpreadOdds;    // one in so many
    int nHarvestStage;
    Emotion nHarvestWork;
};

// In the order of cGrowingPlace::nPlantIndex and of PlantSprites.
// clang-format off
inline constexpr Plant aPlants[] = {
    // crop          rows images cap  stunting  water period seeding spread harvest
    {MATERIAL_Bamboo,    2,   0,  33, {0, 1, 2},   30,  37,  22, 70,  20,  11, EMOTION_Farm3},
    {MATERIAL_Logs,      3,   0,  15, {0, 2, 4},   10,  67,   7,  5,  20,  11, EMOTION_Farm2},
    {MATERIAL_Mushrooms, 1,  15,  15, {0, 5, 10},   5,  43,   5, 40,  20,   3, EMOTION_Farm1},
    {MATERIAL_Berries,   2,  40,  38, {15, 0, 0},  12,  52,  21, 30,  15,  21, EMOTION_Farm1},
    {MATERIAL_Grain,     1,   9,   7, {0, 0, 0},    7,  99,   1, 40,  20,   6, EMOTION_Farm3},
};
// clang-format on

// As Random, but an empty range costs no draw.
inline int RandomUnlessEmpty(int nRange)
{
    return nRange != 0 ? Random(nRange) : 0;
}
