// What stands in front of the sprites in one tile: an entry of a view's tile cache.
#pragma once

#include "core/memory.h"

#include <utility>

enum OccluderKind : U8 {
    TILE_EMPTY, // not built yet
    TILE_Clear, // hides nothing
    TILE_Solid, // hides everything
    TILE_Masked // hides a sprite wherever its image is not 0
};

class cOccluder {
public:
    U8 nOpenCode = 0;  // of its cell, when it was built
    bool bCut = false; // by gfxPutForeground

    cOccluder() = default;
    explicit cOccluder(OccluderKind nPlainKind) : nKind(nPlainKind) {}
    explicit cOccluder(const U8* pShared) : nKind(pShared ? TILE_Masked : TILE_Clear), pImage(pShared) {}
    explicit cOccluder(cBuffer<U8> pOwn) : nKind(TILE_Masked), pImage(pOwn.get()), pOwned(std::move(pOwn)) {}

    OccluderKind Kind() const { return nKind; }
    const U8* Image() const { return pImage; } // null unless masked

private:
    OccluderKind nKind = TILE_EMPTY;
    const U8* pImage = nullptr;
    cBuffer<U8> pOwned; // the image, unless that lies in a library
};
