// The colony's rock and what lies behind it. Each layer is one seamless picture of 8 x 8 cells, so a
// cell's tiles follow from its place; where two layers meet, their stones interlock.
#pragma once

#include "data/catalogue.h"
#include "world/grid.h"

constexpr int GROUND_CELLS = 8;
constexpr int LAYER_Border = GROUND_LAYERS;

enum GroundFace : U8 { FACE_Rock, FACE_Interior, FACE_Doorway };

// The corners of a cell that reach into the next layer. A seam climbs at most one row a column.
enum SeamCorner : U8 { SEAM_TopLeft = 1, SEAM_TopRight = 2, SEAM_BottomLeft = 4, SEAM_BottomRight = 8 };

// The tile's id in Library1. There are no doorways in seams or in the border.
constexpr U32 GroundTileId(GroundFace nFace, int nLayer, int nSeamCorners, int x, int y)
{
    return 1000000 + nFace * 100000 + nLayer * 10000 + nSeamCorners * 100 + y % GROUND_CELLS * 10 +
           x % GROUND_CELLS;
}

std::vector<Item> MakeGroundTiles();
