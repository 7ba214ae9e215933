// Drawing into the current view by the map's cells. A cell that the view does not show is ignored.
#pragma once

#include "colony/places/site.h"
#include "gfx/sprites.h"

// The layers of cWorkPlace::Draw, from the first drawn to the last.
constexpr int PLACE_LAYER_Erase = 2;
constexpr int PLACE_LAYER_Back = 1;
constexpr int PLACE_LAYER_Middle = 0; // between the busy dwarfs and the others
constexpr int PLACE_LAYER_Front = -1;

void DrawInCell(int x, int y, const U8* pImage, bool bBehind, bool bNoReport = false);
void RedrawCellWith(int x, int y, const U8* pImage, bool bBehind, int nFlags);
bool IsCellUpdated(int x, int y);
bool IsCellDirty(int x, int y);
bool IsCellChanged(int x, int y); // either of the two

// The terrain of the cells is drawn anew.
void EraseCells(const CellBox& box);

// For cells that have changed their shape.
void ForgetOccluders(const CellBox& box);

// The hole that a digger in the cell has made so far, in its own cell and in the next.
void DrawDigProgress(int x, int y, Direction nDirection, int nProgress);

// A mine or a lift stop during its builder's work cycle; the picture appears half-way through.
void DrawInstallation(const cWorkPlace& place, int nLayer, const U8* pPicture);
