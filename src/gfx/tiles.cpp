#include "gfx/tiles.h"

#include "core/fatal.h"
#include "core/trace.h"
#include "gfx/sprites.h"
#include "gfx/view.h"
#include "world/grid.h"

#include <algorithm>
#include <numeric>

namespace {

// The codes with open corners that have a shape of their own, from shape 16 on.
constexpr U8 aCornerCodes[] = {19,  23,  27,  31,  38,  39,  46,  47,  55,  63,  76,  77,  78,  79,  95, 110,
                               111, 127, 137, 139, 141, 143, 155, 159, 175, 191, 205, 207, 223, 239, 255};

constexpr std::array<U8, 256> MakeTunnelShapes()
{
    std::array<U8, 256> aShapes{};
    // Codes without a shape of their own keep the last shape, 47. The loops below hand out 0 to 46
    // in order, so code 19 gets 16, code 255 gets 46 and code 16 stays at 47. The order of
    // aCornerCodes must therefore match the order of the sprite's frames.
    aShapes.fill(TUNNEL_SHAPES - 1);
    U8 nShape = 0;
    for (int nCode = 0; nCode <= SIDE_All; ++nCode)
        aShapes[nCode] = nShape++;
    for (const U8 nCode : aCornerCodes)
        aShapes[nCode] = nShape++;
    return aShapes;
}

constexpr std::array<U8, TILE_BYTES> MakeHatch()
{
    std::array<U8, TILE_BYTES> aHatch{};
    for (int y = 0; y < TILE_SIZE; ++y)
        for (int x = 0; x < TILE_SIZE; ++x)
            aHatch[y * TILE_SIZE + x] = U8((y / 3 + x / 2) % 4 * 85);
    return aHatch;
}

// For a library without a shade table: every colour is itself at every level.
const U8* UnshadedTable()
{
    static std::array<U8, SHADE_TABLE_BYTES> aTable;
    // U8 wraps from 255 to 0, so each level's 256 entries count from 0 again.
    std::iota(aTable.begin(), aTable.end(), U8{0});
    return aTable.data();
}

cOccluder BuildOccluder(int x, int y)
{
    const S32 nForeground = pTileTypes[MapTileType(x, y)].nForeground;
    const U8 nOpen = MapOpen(x, y);
    if (nOpen == OPEN_AllRound || nForeground == TILE_IMAGE_Empty)
        return cOccluder(TILE_Clear);
    if (nOpen == OPEN_None)
        return nForeground == TILE_IMAGE_Solid ? cOccluder(TILE_Solid)
                                               : cOccluder(Library1Pointer(nForeground));

    // Only partly open cells get here. Without a foreground picture the mask alone is the
    // occluder.
    const U8* pMask = gfxTunnelMask(x, y);
    const U8* pForeground = Library1Pointer(nForeground);
    return pMask && pForeground ? gfxMergeOccluder(pForeground, pMask) : cOccluder(pMask);
}

} // namespace

const U8* pShadeTable = nullptr;
const SpriteSet* pTunnelAni = nullptr;
constexpr std::array<U8, 256> aTunnelShape = MakeTunnelShapes();
constexpr std::array<U8, TILE_BYTES> aDefaultTile = MakeHatch();

void gfxLoadShadeTable()
{
    const std::span<const U8> aTable = FindBitmap(BITMAP_ShadeTable);
    pShadeTable = aTable.size() >= SHADE_TABLE_BYTES ? aTable.data() : UnshadedTable();
}

void gfxFreeShadeTable()
{
    pShadeTable = nullptr;
}

void gfxInitTunnels()
{
    DebugTrace("loading Tunnels.\n");
    pTunnelAni = FindSprite(SPRITE_Tunnels);
    if (!pTunnelAni || pTunnelAni->nFrames != TUNNEL_SHAPES * TUNNEL_VARIANTS)
        QuitWithMessage("TunnelAni corrupt", {"SOURCES\\GFXMERGE", 133}, "pTunnelAni->nFrames==144");
}

const U8* gfxTunnelMask(int x, int y)
{
    // The frames are grouped by variant: open code 19 has shape 16, which in variant 2 is frame 16
    // + 48 * 2 = 112.
    return SpriteImage(pTunnelAni, aTunnelShape[MapOpen(x, y)] + TUNNEL_SHAPES * TilePattern(x, y));
}

void gfxMergeMask(const U8* pFirst, const U8* pSecond, U8* pOut)
{
    std::transform(pFirst, pFirst + TILE_BYTES, pSecond, pOut, [](U8 nFirst, U8 nSecond) {
        // Open wins over everything and rock gives way to everything; where both have an edge
        // colour, the second wins. So 40 with 255 gives 40, 40 with 7 gives 7, and 40 with 0 gives
        // 0.
        return nFirst == MASK_Open || nSecond == MASK_Rock ? nFirst : nSecond;
    });
}

cOccluder gfxMergeOccluder(const U8* pFirst, const U8* pSecond)
{
    cBuffer<U8> pMerged = AllocBuffer<U8>(TILE_BYTES);
    gfxMergeMask(pFirst, pSecond, pMerged.get());
    return cOccluder(std::move(pMerged));
}

const cOccluder& gfxTileOccluder(cView* pView, int nCol, int nRow)
{
    static const cOccluder outside(TILE_Solid);
    // Must come before CacheEntry, which does not check its indices.
    if (!pView->HasTile(nCol, nRow))
        return outside;

    cOccluder& entry = pView->CacheEntry(nCol, nRow);
    const auto [x, y] = pView->CellOfTile(nCol, nRow);
    // Only a new open code is noticed here. After another change to the cell, gfxFreeCachedTile
    // has to empty the entry.
    if (entry.Kind() == TILE_EMPTY || entry.nOpenCode != MapOpen(x, y)) {
        entry = BuildOccluder(x, y);
        entry.nOpenCode = MapOpen(x, y);
    }
    return entry;
}

void gfxFreeCachedTile(cView* pView, int nCol, int nRow)
{
    if (pView->HasTile(nCol, nRow))
        pView->CacheEntry(nCol, nRow) = {};
}

void gfxFreeTileCache(cView* pView)
{
    pView->ForEachTile([pView](int nCol, int nRow) { gfxFreeCachedTile(pView, nCol, nRow); });
}

void gfxScrollTileCache(cView* pView, int dx, int dy)
{
    DebugTrace("CUA(%d,%d)", dx, dy);
    pView->ForEachTile([=](int c, int r) {
        // Start at the end towards which the entries move, so that none is overwritten before its turn.
        const int nCol = dx > 0 ? pView->nTilesX - 1 - c : c;
        const int nRow = dy > 0 ? pView->nTilesY - 1 - r : r;
        const bool bKept = pView->HasTile(nCol - dx, nRow - dy);
        // Taking an entry leaves its old place empty. With dx = -1, column 0 takes over column 1's
        // entry, and the last column is left empty until its next use.
        pView->CacheEntry(nCol, nRow) =
            bKept ? std::exchange(pView->CacheEntry(nCol - dx, nRow - dy), {}) : cOccluder();
    });
}
