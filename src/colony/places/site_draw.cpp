/*
 * Turns map cells into tiles of the current view and hands them to the tile drawing. The view's
 * first column and row are taken off each cell, so pCurView must be set before a call. Digging and
 * installing choose what to draw by the progress of the work.
 */
#include "colony/places/site_draw.h"

#include "colony/places/place_sprites.h"
#include "colony/places/workplace.h"
#include "gfx/terrain.h"
#include "gfx/tiles.h"
#include "gfx/view.h"

namespace {

constexpr int DIG_PIXELS_IntoNextCell = 8;

// Of a work cycle.
constexpr int STEP_Pause = 6;
constexpr int STEP_LastShown = 11;

int TileColumn(int x)
{
    // With nFirstCol at 10, cell 12 is column 2, and cell 9 gives -1, left of the view.
    return x - pCurView->nFirstCol;
}

int TileRow(int y)
{
    return y - pCurView->nFirstRow;
}

void CutProgress(int x, int y, Direction nDirection, bool bForward, int nProgress)
{
    // The next cell of a dig can lie outside the view while the digger's own is shown, so each is
    // tested by itself.
    if (pCurView->ShowsCell(x, y))
        gfxPutForeground(TileColumn(x), TileRow(y),
                         cWorkPlace::GetProgressSprite(x, y, nDirection, bForward, nProgress));
}

} // namespace

void DrawInCell(int x, int y, const U8* pImage, bool bBehind, bool bNoReport)
{
    gfxDrawSpriteInTile(TileColumn(x), TileRow(y), pImage, bBehind, bNoReport);
}

void RedrawCellWith(int x, int y, const U8* pImage, bool bBehind, int nFlags)
{
    gfxRedrawTileWithSprite(TileColumn(x), TileRow(y), pImage, bBehind, nFlags);
}

bool IsCellUpdated(int x, int y)
{
    return pCurView->IsTileUpdated(TileColumn(x), TileRow(y));
}

bool IsCellDirty(int x, int y)
{
    return pCurView->IsTileDirty(TileColumn(x), TileRow(y));
}

bool IsCellChanged(int x, int y)
{
    return pCurView->IsTileChanged(TileColumn(x), TileRow(y));
}

void EraseCells(const CellBox& box)
{
    pCurView->InvalidateTiles(TileColumn(box.x1), TileRow(box.y1), TileColumn(box.x2), TileRow(box.y2), true);
}

void ForgetOccluders(const CellBox& box)
{
    for (const auto [x, y] : box)
        gfxFreeCachedTile(pCurView, TileColumn(x), TileRow(y));
}

void DrawDigProgress(int x, int y, Direction nDirection, int nProgress)
{
    CutProgress(x, y, nDirection, true, nProgress);
    if (nProgress >= DIG_PIXELS_IntoNextCell)
        CutProgress(x + StepX(nDirection), y + StepY(nDirection), nDirection, false, nProgress);
}

void DrawInstallation(const cWorkPlace& place, int nLayer, const U8* pPicture)
{
    const int nStep = place.nProgress;
    if (place.nState != WORKPLACE_STATE_Working || nStep == PROGRESS_None)
        return;
    if (nLayer == PLACE_LAYER_Back && nStep > STEP_Pause)
        RedrawCellWith(place.x1, place.y1, pPicture, true, 0);
    if (nLayer == PLACE_LAYER_Middle && nStep >= 1 && nStep <= STEP_LastShown) {
        // The frames run forth and back: steps 1 to 6 give 0 to 5, and steps 7 to 11 give 4 down
        // to 0. From step 12 on only the picture is drawn.
        const int nFrame = nStep <= STEP_Pause ? nStep - 1 : STEP_LastShown - nStep;
        DrawInCell(place.x1, place.y1, BuildingSprites.Image(nFrame), true);
    }
}
