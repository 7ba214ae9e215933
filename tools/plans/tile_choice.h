// Which pictures of Library1 a temple's cell shows.
#pragma once

#include "plans/plan.h"
#include "storage/library_index.h"

// Where an elevator runs. One that rests at the foot draws nothing, so the tiles there have to show it.
struct Shaft {
    int nLevel;
    int nColumn;
    int nTop;
    int nFoot;
};

// The shaft of assets/temple/shafts.table that holds the cell, or null.
const Shaft* FindShaft(int nLevel, POINT ptCell);

// The cells of a temple have no tunnel mask, since switches, blockers and portals are drawn straight onto
// the rock picture: that picture is the whole cell, with its walls, floor and ladder.
TileType ChooseTile(const TemplePlan& plan, POINT ptCell, const cLibraryIndex& tiles);
