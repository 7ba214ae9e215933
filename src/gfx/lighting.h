// Lights a tile pixel by pixel from the light of its cell and the eight around it.
#pragma once

#include "platform/types.h"

enum Lighting : U8 {
    LIGHTING_Colony, // between the tile's four corners
    LIGHTING_Temple, // also through the middles of its left and right edges
};

// Writes the image, lit, into a tile of the current view.
void gfxShadeTile(int nCol, int nRow, const U8* pImage, Lighting nLighting);
