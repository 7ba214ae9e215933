// Lays out a colony map from its row in maps/colonies.table: layers, hollows, starts, temples, monsters.
#pragma once

#include "data/ground.h"
#include "storage/map_format.h"

constexpr int COLONY_WIDTH = 512;

struct ColonyPlan {
    std::string sFile;
    Raster<U8> hollow;
    std::vector<std::array<int, 2>> aSeamRows; // at each column's left edge: where layers 1 and 2 begin
    std::vector<POINT> aStarts;                // the start house's top left cell
    std::vector<POINT> aEntrances;             // by temple level
    std::vector<POINT> aMonsters;

    bool IsBorder(int x, int y) const;
    int OpenCode(int x, int y) const;
    U32 TileId(int x, int y, bool bInterior) const;
};

std::vector<ColonyPlan> PlanColonies();
