/*
 * Draws sprites into the current view's back buffer, marks the tiles they touch and reports the
 * changed rectangle. A sprite between tiles is split into as many as four parts, each tested
 * against the cover of its own tile. Plain sprites go straight onto the pixels already there,
 * whereas gfxDrawLitSprite composes sprite and rock first and shades the result. pCurView and
 * pCurScrLine must belong to the same view.
 */
#include "gfx/sprites.h"

#include "core/fatal.h"
#include "gfx/hooks.h"
#include "gfx/lighting.h"
#include "gfx/terrain.h"
#include "gfx/tiles.h"
#include "gfx/view.h"
#include "world/grid.h"

#include <algorithm>

namespace {

constexpr char MODULE_LABEL[] = "SOURCES\\GFXMERGE";

// What hides a sprite in the tile, as an image; null when nothing of the sprite can be seen there.
const U8* CoverOfTile(int nCol, int nRow, bool bBehind)
{
    static constexpr std::array<U8, TILE_BYTES> aNoCover{};
    if (!bBehind)
        return pCurView->HasTile(nCol, nRow) ? aNoCover.data() : nullptr;
    const cOccluder& occluder = gfxTileOccluder(pCurView, nCol, nRow);
    // A solid tile has no image, so it yields null and the sprite is skipped there.
    return occluder.Kind() == TILE_Clear ? aNoCover.data() : occluder.Image();
}

void OverlayPixels(const U8* pSprite, const U8* pCover, U8* pTo, int nCount)
{
    // Computed without a branch: a transparent or covered pixel is written back unchanged.
    for (int i = 0; i < nCount; ++i)
        pTo[i] = ((pSprite[i] != 0) & (pCover[i] == 0)) ? pSprite[i] : pTo[i];
}

// Draws the part of a sprite at (x, y) that falls into one tile. False when the tile shows no sprite.
bool BlitPart(int nCol, int nRow, int x, int y, const U8* pSprite, bool bBehind)
{
    const U8* pCover = CoverOfTile(nCol, nRow, bBehind);
    // A null sprite in a visible tile still counts as shown, so that the caller marks and reports
    // the tile.
    if (!pCover || !pSprite)
        return pCover != nullptr;

    const int xTile = nCol * TILE_SIZE;
    const int yTile = nRow * TILE_SIZE;
    // The overlap of sprite and tile. A sprite at x = 30 has 0 + 48 - 30 = 18 columns in tile 0
    // and 30 + 48 - 48 = 30 in tile 1.
    const int xFirst = std::max(x, xTile);
    const int nCount = std::min(x, xTile) + TILE_SIZE - xFirst;
    for (int nLine = std::max(y, yTile); nLine < std::min(y, yTile) + TILE_SIZE; ++nLine)
        OverlayPixels(pSprite + (nLine - y) * TILE_SIZE + (xFirst - x),
                      pCover + (nLine - yTile) * TILE_SIZE + (xFirst - xTile), pCurScrLine[nLine] + xFirst,
                      nCount);
    return true;
}

// Rounds down, for pixels from -48 on.
int TileOfPixel(int nPixel)
{
    // Plain division would put pixel -1 into tile 0; here it gives 47 / 48 - 1 = -1.
    return (nPixel + TILE_SIZE) / TILE_SIZE - 1;
}

void ReportSquare(int x, int y)
{
    gfxAddUpdateRect(x, y, x + TILE_SIZE, y + TILE_SIZE);
}

void DrawTerrainUnderSprite(int nCol, int nRow)
{
    const POINT ptCell = pCurView->CellOfTile(nCol, nRow);
    // A cell open all round shows no rock, so its picture needs no mask.
    if (MapOpen(ptCell.x, ptCell.y) == OPEN_AllRound)
        gfxDrawLitTile(nCol, nRow, gfxOpenPicture(nCol, nRow));
    else
        gfxDrawTerrain(nCol, nRow);
}

} // namespace

void gfxDrawSprite(int x, int y, const U8* pSprite, bool bBehind)
{
    if (!Verify(x > -TILE_SIZE, {MODULE_LABEL, 663}) || !Verify(y > -TILE_SIZE, {MODULE_LABEL, 665}))
        return;
    const int c1 = TileOfPixel(x);
    const int r1 = TileOfPixel(y);
    // The last pixel counts, not the one after it: at x = 0 pixel 47 is still in tile 0, while x =
    // 1 reaches into tile 1.
    const int c2 = TileOfPixel(x + TILE_SIZE - 1);
    const int r2 = TileOfPixel(y + TILE_SIZE - 1);
    pCurView->MarkTilesUpdated(c1, r1, c2, r2);
    if (c1 == c2 && r1 == r2) {
        gfxDrawSpriteInTile(c1, r1, pSprite, bBehind);
        return;
    }

    for (int nRow = r1; nRow <= r2; ++nRow)
        for (int nCol = c1; nCol <= c2; ++nCol)
            BlitPart(nCol, nRow, x, y, pSprite, bBehind);
    ReportSquare(x, y);
}

void gfxDrawSpriteInTile(int nCol, int nRow, const U8* pSprite, bool bBehind, bool bNoReport)
{
    const int x = nCol * TILE_SIZE;
    const int y = nRow * TILE_SIZE;
    if (!BlitPart(nCol, nRow, x, y, pSprite, bBehind))
        return;
    if (!bNoReport)
        ReportSquare(x, y);
    // Marked even when the report is left out, but not when the tile hides the sprite.
    pCurView->MarkTileUpdated(nCol, nRow);
}

void gfxDrawLitSprite(int nCol, int nRow, const U8* pSprite, bool bOnlyIfChanged, bool bBehind)
{
    if (bOnlyIfChanged && !pCurView->IsTileChanged(nCol, nRow))
        return;
    pCurView->MarkTileRedrawn(nCol, nRow);
    const U8* pCover = CoverOfTile(nCol, nRow, bBehind);
    if (!pCover)
        return;

    // Sprite and rock are joined before shading, so that both receive the same light.
    U8 aComposed[TILE_BYTES];
    std::copy_n(gfxRockPicture(nCol, nRow), TILE_BYTES, aComposed);
    if (pSprite)
        OverlayPixels(pSprite, pCover, aComposed, TILE_BYTES);
    gfxShadeTile(nCol, nRow, aComposed, LIGHTING_Temple);
    if (!bOnlyIfChanged)
        ReportSquare(nCol * TILE_SIZE, nRow * TILE_SIZE);
}

void gfxRedrawTileWithSprite(int nCol, int nRow, const U8* pSprite, bool bBehind, int nFlags)
{
    const bool bIfChanged = nFlags & REDRAW_IfChanged;
    if (nFlags & REDRAW_Nothing || (bIfChanged && !pCurView->IsTileChanged(nCol, nRow)))
        return;
    // REDRAW_NoTerrain wins over both REDRAW_Terrain and a dirty tile.
    if ((nFlags & REDRAW_Terrain || pCurView->IsTileDirty(nCol, nRow)) && !(nFlags & REDRAW_NoTerrain))
        DrawTerrainUnderSprite(nCol, nRow);
    pCurView->MarkTileRedrawn(nCol, nRow);
    gfxDrawSpriteInTile(nCol, nRow, pSprite, bBehind, bIfChanged);
}

void gfxInvalidateRect(int x, int y, int nWidth, int nHeight)
{
    const RECT rc = pCurView->ClipToBuffer(x, y, nWidth, nHeight);
    if (rc == RECT{})
        return;
    // The right and bottom edges lie outside the rectangle. One that ends at 48 covers only tile
    // 0, since 47 / 48 is 0.
    pCurView->InvalidateTiles(rc.left / TILE_SIZE, rc.top / TILE_SIZE, (rc.right - 1) / TILE_SIZE,
                              (rc.bottom - 1) / TILE_SIZE, false);
    ReportUpdateRect(pCurView, rc);
}

void gfxPresentView()
{
    pCurView->bPresentAll = true;
}

void gfxAddUpdateRect(int nLeft, int nTop, int nRight, int nBottom)
{
    ReportUpdateRect(pCurView, {nLeft, nTop, nRight, nBottom});
}
