// Which pictures of Library1 a temple's cell shows.
#pragma once

#include "plans/plan.h"
#include "storage/library_index.h"

// The cells of a temple have no tunnel mask, since switches, blockers and portals are drawn straight onto
// the rock picture: that picture is the whole cell, with its walls, floor and ladder.
TileType ChooseTile(const TemplePlan& plan, POINT ptCell, const cLibraryIndex& tiles);
