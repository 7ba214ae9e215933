// What dwarfs and monsters share on the screen: each is one sprite, at most a cell away from its own.
#pragma once

#include "gfx/sprites.h"
#include "gfx/view.h"

#include <cstdlib>

// Whether a creature on this cell may reach into the current view.
inline bool IsNearCurView(int x, int y)
{
    return pCurView->ShowsCells(x - 1, y - 1, x + 1, y + 1);
}

// Takes a sprite off the current view again; its corner is in world pixels.
inline void EraseCreature(POINT ptDrawn)
{
    const POINT pt = pCurView->ToBuffer(ptDrawn);
    if (pCurView->ShowsSprite(pt.x, pt.y))
        gfxInvalidateRect(pt.x, pt.y, TILE_SIZE, TILE_SIZE);
}

// Whether a point lies on the body of the creature on cell (x, y).
inline bool HitsCreature(POINT pt, int x, int y, POINT ptCentre)
{
    const auto IsNear = [](int nPixel, int nCell) {
        return nPixel >= (nCell - 1) * TILE_SIZE && nPixel < (nCell + 2) * TILE_SIZE;
    };
    return IsNear(pt.x, x) && IsNear(pt.y, y) && std::abs(pt.x - ptCentre.x) < 16 &&
           std::abs(pt.y - ptCentre.y) < 20;
}

// For a loaded position at which a creature was drawn.
inline bool IsWorldPixel(S32 nPixel)
{
    constexpr S32 FAR_OFF_ANY_MAP = 1 << 20;
    return nPixel > -FAR_OFF_ANY_MAP && nPixel < FAR_OFF_ANY_MAP;
}
