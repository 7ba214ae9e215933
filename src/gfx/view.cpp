// A view's life, its tile window and the flags of its tiles.
#include "gfx/view.h"

#include "gfx/hooks.h"
#include "gfx/screen.h"
#include "gfx/tiles.h"
#include "world/grid.h"

#include <algorithm>

cView* cView::Primary()
{
    for (cView* pView : All())
        if (pView->bPrimary)
            return pView;
    return nullptr;
}

// The tile counts must be set before the vectors, which take their sizes from them. They allow for
// any offset, so that scrolling needs no more room.
cView::cView(int x, int y, int nViewWidth, int nViewHeight)
    : nScrollX(x), nScrollY(y), nTargetX(x), nTargetY(y), nWidth(nViewWidth), nHeight(nViewHeight)
{
    Append(pFirst, this);
    SetTileCounts(true);
    CreateViewBuffer(this);

    const int nTiles = nTilesX * nTilesY;
    pDirty.resize(nTiles);
    pUpdated.resize(nTiles);
    pTileCache.resize(nTiles);
    // One more cell on each side, because DetectChanges also looks at the cells just beyond the
    // window.
    pCellShadow.resize((nTilesX + 2) * (nTilesY + 2));
}

cView::~cView()
{
    // Drawing goes through these two globals, which would otherwise point to a dead view and its
    // freed rows.
    if (pCurView == this) {
        pCurView = nullptr;
        pCurScrLine = nullptr;
    }
    FreeViewBuffer(this);
    Unlink(pFirst, this);
}

void cView::MakeCurrent()
{
    pCurView = this;
    pCurScrLine = scrLine.get();
}

void cView::Freeze(bool bFreeze)
{
    if (bFreeze == bFrozen)
        return;
    // Nothing was rendered while the view was frozen, so the back buffer is out of date.
    if (!bFreeze)
        ForceRedraw();
    gfxFreeTileCache(this);
    bFrozen = bFreeze;
}

void cView::ForceRedraw()
{
    bDrawn = false;
    bPresentAll = true;
}

void cView::UpdateTileWindow()
{
    nFirstCol = nScrollX / TILE_SIZE;
    nFirstRow = nScrollY / TILE_SIZE;
    nLastCol = nFirstCol + nTilesX - 1;
    nLastRow = nFirstRow + nTilesY - 1;
    nOffsetX = nScrollX % TILE_SIZE;
    nOffsetY = nScrollY % TILE_SIZE;
}

// Either enough tiles for any offset, or just those that the view covers now.
void cView::SetTileCounts(bool bAnyOffset)
{
    // A view exactly 10 tiles wide gets 11 columns for any offset, but 10 when counted for an
    // offset of 0.
    nTilesX = ((bAnyOffset ? TILE_SIZE : nOffsetX) + nWidth - 1) / TILE_SIZE + 1;
    nTilesY = ((bAnyOffset ? TILE_SIZE : nOffsetY) + nHeight - 1) / TILE_SIZE + 1;
    UpdateTileWindow();
}

RECT cView::ClipToBuffer(int x, int y, int cx, int cy) const
{
    const RECT rc{std::max(x, 0), std::max(y, 0), std::min(x + cx, nTilesX * TILE_SIZE),
                  std::min(y + cy, nTilesY * TILE_SIZE)};
    // An empty result is all zero, so that callers can compare it with RECT{}.
    return rc.Width() > 0 && rc.Height() > 0 ? rc : RECT{};
}

POINT cView::CellOfTile(int c, int r) const
{
    // The mask wraps rows only while MAP_HEIGHT is a power of two; row -1 then becomes the last
    // one.
    return {WrapColumn(nFirstCol + c), (nFirstRow + r) & (MAP_HEIGHT - 1)};
}

// Sets the flag of every tile of the box that lies in the window.
void cView::FlagTiles(std::vector<U8>& aFlags, int c1, int r1, int c2, int r2) const
{
    for (int r = std::max(r1, 0); r <= std::min(r2, nTilesY - 1); ++r)
        for (int c = std::max(c1, 0); c <= std::min(c2, nTilesX - 1); ++c)
            aFlags[TileIndex(c, r)] = true;
}

void cView::InvalidateTiles(int c1, int r1, int c2, int r2, bool bReport)
{
    FlagTiles(pDirty, c1, r1, c2, r2);
    FlagTiles(pUpdated, c1, r1, c2, r2);
    const RECT rc =
        ClipToBuffer(c1 * TILE_SIZE, r1 * TILE_SIZE, (c2 - c1 + 1) * TILE_SIZE, (r2 - r1 + 1) * TILE_SIZE);
    // A box wholly outside the window flags nothing and is not reported either.
    if (bReport && rc != RECT{})
        ReportUpdateRect(this, rc);
}

void cView::MarkTilesUpdated(int c1, int r1, int c2, int r2)
{
    FlagTiles(pUpdated, c1, r1, c2, r2);
}

void cView::MarkTileRedrawn(int c, int r)
{
    if (!HasTile(c, r))
        return;
    pDirty[TileIndex(c, r)] = false;
    pUpdated[TileIndex(c, r)] = true;
}

void cView::DetectChanges(bool bReport)
{
    // The edge tiles are lit by the columns beyond them, also where those wrap around the map.
    auto pSeen = pCellShadow.begin();
    // pSeen follows the order of this walk, not the map's cells. Once the window has moved, the
    // old values belong to other cells, and a call with bReport false takes in the new ones
    // without invalidating anything.
    for (int y = std::max(nFirstRow - 1, 0); y <= std::min(nLastRow + 1, MAP_HEIGHT - 1); ++y) {
        for (int x = nFirstCol - 1; x <= nLastCol + 1; ++x, ++pSeen) {
            const U8 nLight = MapLight(x, y);
            // The exchange has to stand first, so that the light is stored even when nothing is to
            // be reported.
            if (std::exchange(*pSeen, nLight) == nLight || !bReport)
                continue;
            const int c = x - nFirstCol;
            const int r = y - nFirstRow;
            // A cell's light also shows on its eight neighbours. The box may stick out of the
            // window, as InvalidateTiles clips it.
            InvalidateTiles(c - 1, r - 1, c + 1, r + 1, true);
        }
    }
}
