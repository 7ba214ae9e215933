// Composes and lights the terrain of the current view. Columns and rows count from the first tile of its
// window, pixels from the corner of its back buffer. Tiles outside the window are ignored.
#pragma once

#include "platform/types.h"

// A missing picture is drawn as aDefaultTile.
void gfxDrawLitTile(int nCol, int nRow, const U8* pPicture);
void gfxDrawLitTunnelTile(int nCol, int nRow, const U8* pRock, const U8* pOpen, const U8* pMask);

// The pictures of the tile's cell; aDefaultTile for a missing one.
const U8* gfxRockPicture(int nCol, int nRow);
const U8* gfxOpenPicture(int nCol, int nRow);

// The tile's cell as the map has it. Touches no flag.
void gfxDrawTerrain(int nCol, int nRow);

void gfxRedrawView();
void gfxRedrawDirtyTiles();
void gfxRedrawRect(int x, int y, int nWidth, int nHeight);

// Cuts a work's progress image, which has the form of a tunnel mask, into the tile's occluder and draws
// the tile with the result. False, with nothing done, where nothing stands in front or there is no image.
bool gfxPutForeground(int nCol, int nRow, const U8* pImage);

// Before each frame: like a sprite, a cut stays only as long as its work draws it.
void gfxTakeBackForegrounds();
