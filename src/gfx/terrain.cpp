/*
 * Draws a cell's terrain by choosing its rock picture, or rock and open pictures joined through
 * the tunnel mask, and passing the result on to be lit. The redraw functions apply this to the
 * whole view, its dirty tiles or a rectangle. A foreground is cut into the tile's cached occluder,
 * so it both shapes the picture and hides sprites, until gfxTakeBackForegrounds drops the altered
 * entries. The current view must be set beforehand.
 */
#include "gfx/terrain.h"

#include "core/modes.h"
#include "gfx/hooks.h"
#include "gfx/lighting.h"
#include "gfx/sprites.h"
#include "gfx/tiles.h"
#include "gfx/view.h"
#include "platform/rect.h"
#include "world/grid.h"

namespace {

const U8* OrDefault(const U8* pPicture)
{
    return pPicture ? pPicture : aDefaultTile.data();
}

const TileType& TypeOfTile(int nCol, int nRow)
{
    const POINT ptCell = pCurView->CellOfTile(nCol, nRow);
    return pTileTypes[MapTileType(ptCell.x, ptCell.y)];
}

// An edge is drawn only where it parts two different colours.
U8 ComposePixel(U8 nRock, U8 nOpen, U8 nMask)
{
    // A mask value other than MASK_Rock and MASK_Open is the edge's own colour. Where rock and
    // open picture are both colour 5, the edge is left out and the pixel stays 5.
    const U8 nClosed = ((nMask == MASK_Rock) | (nRock == nOpen)) ? nRock : nMask;
    return nMask == MASK_Open ? nOpen : nClosed;
}

void RefreshTile(int nCol, int nRow)
{
    pCurView->MarkTileRedrawn(nCol, nRow);
    gfxDrawTerrain(nCol, nRow);
}

} // namespace

void gfxDrawLitTile(int nCol, int nRow, const U8* pPicture)
{
    gfxShadeTile(nCol, nRow, OrDefault(pPicture), bJrMode ? LIGHTING_Temple : LIGHTING_Colony);
}

void gfxDrawLitTunnelTile(int nCol, int nRow, const U8* pRock, const U8* pOpen, const U8* pMask)
{
    pRock = OrDefault(pRock);
    pOpen = OrDefault(pOpen);
    pMask = OrDefault(pMask);
    // Composed before lighting, so that rock, edge and opening are shaded alike.
    U8 aComposed[TILE_BYTES];
    for (int i = 0; i < TILE_BYTES; ++i)
        aComposed[i] = ComposePixel(pRock[i], pOpen[i], pMask[i]);
    gfxDrawLitTile(nCol, nRow, aComposed);
}

const U8* gfxRockPicture(int nCol, int nRow)
{
    return OrDefault(Library1Pointer(TypeOfTile(nCol, nRow).nRock));
}

const U8* gfxOpenPicture(int nCol, int nRow)
{
    return OrDefault(Library1Pointer(TypeOfTile(nCol, nRow).nOpen));
}

void gfxDrawTerrain(int nCol, int nRow)
{
    const auto [x, y] = pCurView->CellOfTile(nCol, nRow);
    const U8* pRock = gfxRockPicture(nCol, nRow);
    if (MapOpen(x, y) == OPEN_None)
        gfxDrawLitTile(nCol, nRow, pRock);
    else
        gfxDrawLitTunnelTile(nCol, nRow, pRock, gfxOpenPicture(nCol, nRow), gfxTunnelMask(x, y));
}

void gfxRedrawView()
{
    pCurView->ForEachTile(gfxDrawTerrain);
    // Asks for the whole buffer to be shown, in place of a report for each tile.
    gfxPresentView();
}

void gfxRedrawDirtyTiles()
{
    pCurView->ForEachTile([](int nCol, int nRow) {
        if (pCurView->IsTileDirty(nCol, nRow))
            RefreshTile(nCol, nRow);
    });
}

void gfxRedrawRect(int x, int y, int nWidth, int nHeight)
{
    const RECT rc = pCurView->ClipToBuffer(x, y, nWidth, nHeight);
    if (rc == RECT{})
        return;
    // Takes in tiles that are only partly covered. A rectangle from 50 to 100 redraws rows 1 and
    // 2, as row 3 starts at 144.
    for (int nRow = rc.top / TILE_SIZE; nRow * TILE_SIZE < rc.bottom; ++nRow)
        for (int nCol = rc.left / TILE_SIZE; nCol * TILE_SIZE < rc.right; ++nCol)
            RefreshTile(nCol, nRow);
    ReportUpdateRect(pCurView, rc);
}

bool gfxPutForeground(int nCol, int nRow, const U8* pImage)
{
    if (!pImage || !pCurView->HasTile(nCol, nRow))
        return false;
    const cOccluder& before = gfxTileOccluder(pCurView, nCol, nRow);
    // A tile that hides nothing has no cover to cut the foreground into.
    if (before.Kind() == TILE_Clear)
        return false;

    // A solid occluder has no image to merge with, so the new image becomes the whole mask. It is
    // only pointed to, not copied, and must outlive the cache entry.
    cOccluder after =
        before.Kind() == TILE_Solid ? cOccluder(pImage) : gfxMergeOccluder(before.Image(), pImage);
    after.nOpenCode = before.nOpenCode;
    // Lets gfxTakeBackForegrounds find the entry again.
    after.bCut = true;
    const cOccluder& entry = pCurView->CacheEntry(nCol, nRow) = std::move(after);
    // The new occluder's image serves as the tunnel mask, so what is seen matches what hides
    // sprites.
    gfxDrawLitTunnelTile(nCol, nRow, gfxRockPicture(nCol, nRow), gfxOpenPicture(nCol, nRow), entry.Image());
    pCurView->MarkTileRedrawn(nCol, nRow);
    ReportUpdateRect(pCurView, RectAt(nCol * TILE_SIZE, nRow * TILE_SIZE, TILE_SIZE, TILE_SIZE));
    return true;
}

void gfxTakeBackForegrounds()
{
    pCurView->ForEachTile([](int nCol, int nRow) {
        if (pCurView->CacheEntry(nCol, nRow).bCut) {
            // The altered entry goes before the tile is invalidated, so that the later redraw does
            // not use the cut mask.
            gfxFreeCachedTile(pCurView, nCol, nRow);
            pCurView->InvalidateTiles(nCol, nRow, nCol, nRow, true);
        }
    });
}
