// The pictures and masks of which terrain is composed, the shade table that lights it, and the views'
// caches of occluders.
//
// In a tunnel mask 0 is open, 255 is rock, and any other value is the colour of an edge.
#pragma once

#include "gfx/occluder.h"
#include "storage/library.h"
#include "world/light.h"

#include <array>

class cView;

constexpr U8 MASK_Open = 0;
constexpr U8 MASK_Rock = 255;

// The open codes of MAP_PLANE_Open that need no mask.
constexpr U8 OPEN_None = 0;
constexpr U8 OPEN_AllRound = 255;

constexpr U32 SPRITE_Tunnels = 2000070;
constexpr int TUNNEL_SHAPES = 48;
constexpr int TUNNEL_VARIANTS = 3;

extern const U8* pShadeTable; // [level * 256 + colour]
extern const SpriteSet* pTunnelAni;
extern const std::array<U8, 256> aTunnelShape;        // by open code
extern const std::array<U8, TILE_BYTES> aDefaultTile; // a hatch that stands in for a missing picture

void gfxLoadShadeTable();
void gfxFreeShadeTable();
void gfxInitTunnels();

// The mask for the cell's open code and variant.
const U8* gfxTunnelMask(int x, int y);

void gfxMergeMask(const U8* pFirst, const U8* pSecond, U8* pOut);
cOccluder gfxMergeOccluder(const U8* pFirst, const U8* pSecond);

// Builds the entry on first use, and anew when the cell has been dug since. A tile outside the view's
// window counts as solid.
const cOccluder& gfxTileOccluder(cView* pView, int nCol, int nRow);

// For a cell that changes its shape. A tile outside the view's window is ignored.
void gfxFreeCachedTile(cView* pView, int nCol, int nRow);
void gfxFreeTileCache(cView* pView);

// dx and dy are the old first column and row minus the new ones.
void gfxScrollTileCache(cView* pView, int dx, int dy);
