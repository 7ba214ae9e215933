// Draws 48 x 48 sprites into the current view; colour 0 is transparent. Columns and rows count from the
// first tile of its window, pixels from the corner of its back buffer. With bBehind a sprite is hidden
// by its tiles' occluders. A null sprite draws no pixel, and a tile outside the window is ignored.
#pragma once

#include "storage/library.h"

// Null for a missing set.
inline const U8* SpriteImage(const SpriteSet* pSet, int nFrame, int nCol = 0, int nRow = 0)
{
    return pSet ? pSet->Image(nFrame, nCol, nRow) : nullptr;
}

// Anywhere right of and below (-48, -48); callers ask cView::ShowsSprite first.
void gfxDrawSprite(int x, int y, const U8* pSprite, bool bBehind);

void gfxDrawSpriteInTile(int nCol, int nRow, const U8* pSprite, bool bBehind, bool bNoReport = false);

// The sprite on the cell's rock picture, both lit as terrain in a temple is.
void gfxDrawLitSprite(int nCol, int nRow, const U8* pSprite, bool bOnlyIfChanged, bool bBehind);

// Without a flag the terrain under the sprite is redrawn only if the tile is dirty.
enum RedrawFlags : U8 {
    REDRAW_Terrain = 1,
    REDRAW_NoTerrain = 2,
    REDRAW_IfChanged = 4, // only a tile that is dirty or updated, and that is then reported already
    REDRAW_Nothing = 8,
};
void gfxRedrawTileWithSprite(int nCol, int nRow, const U8* pSprite, bool bBehind, int nFlags);

// Erases: the terrain under the rectangle is drawn anew.
void gfxInvalidateRect(int x, int y, int nWidth, int nHeight);

void gfxPresentView();
void gfxAddUpdateRect(int nLeft, int nTop, int nRight, int nBottom);
