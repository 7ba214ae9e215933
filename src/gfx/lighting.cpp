/*
 * Works out the light along a tile's left and right edges, then shades each pixel row by
 * interpolating between the two through pShadeTable. Neighbouring tiles compute their common edge
 * from the same cells, so the light meets there without a seam. pCurView and pCurScrLine must
 * already be set to the same view.
 */
#include "gfx/lighting.h"

#include "core/modes.h"
#include "gfx/tiles.h"
#include "gfx/view.h"
#include "world/grid.h"

#include <algorithm>

namespace {

constexpr int LIGHT_Unexplored = -64; // darkens the corners that the cell touches
constexpr int FIXED_ONE = 256;        // light is interpolated in 8.8 fixed point
constexpr int FIXED_LEVEL_MASK = 0xFF00;

int CellLight(int x, int y)
{
    if (bLightOff)
        return LIGHT_FULL;
    // Rows beyond the map take the light of its first or last row.
    const int nLight = MapLight(x, std::clamp(y, 0, MAP_HEIGHT - 1));
    return nLight > 0 ? nLight : LIGHT_Unexplored;
}

// The light along the left edge of a cell.
class cEdgeLight {
public:
    cEdgeLight(int x, int y)
    {
        const auto Across = [x](int nRow) { return CellLight(x - 1, nRow) + CellLight(x, nRow); };
        const int nBeside = Across(y);
        // A corner is the mean of the four cells that meet there, never below 0. With three cells
        // at 100 and one unexplored it is (300 - 64) / 4 = 59.
        nTop = std::max(Across(y - 1) + nBeside, 0) / 4;
        nMiddle = std::max(nBeside, 0) / 2;
        nBottom = std::max(nBeside + Across(y + 1), 0) / 4;
    }

    int AtRow(int nRow, Lighting nLighting) const
    {
        constexpr int HALF = TILE_SIZE / 2;
        if (nLighting == LIGHTING_Colony)
            return Blend<TILE_SIZE>(nTop, nBottom, nRow);
        return nRow < HALF ? Blend<HALF>(nTop, nMiddle, nRow) : Blend<HALF>(nMiddle, nBottom, nRow - HALF);
    }

private:
    int nTop;
    int nMiddle;
    int nBottom;

    template <int nSteps>
    static int Blend(int nFrom, int nTo, int nStep)
    {
        // Multiplies before dividing to keep the fraction. Halfway from 0 to 100 over 48 steps
        // gives 2400 * 256 / 48 = 12800, which is level 50.
        return ((nSteps - nStep) * nFrom + nStep * nTo) * FIXED_ONE / nSteps;
    }
};

// A level times 256 is at once its fixed-point value and the start of its row in the table.
void ShadeRow(const U8* pShades, const U8* pFrom, U8* pTo, int nLeft, int nRight)
{
    // Rounds towards zero, so the row never passes the right edge's light. From level 10 to 20 the
    // step is 2560 / 48 = 53.
    const int nStep = (nRight - nLeft) / TILE_SIZE;
#pragma GCC unroll 8
    for (int x = 0, nLight = nLeft; x < TILE_SIZE; ++x, nLight += nStep)
        pTo[x] = pShades[(nLight & FIXED_LEVEL_MASK) | pFrom[x]];
}

} // namespace

void gfxShadeTile(int nCol, int nRow, const U8* pImage, Lighting nLighting)
{
    if (!pCurView->HasTile(nCol, nRow))
        return;
    const POINT ptCell = pCurView->CellOfTile(nCol, nRow);
    const cEdgeLight left(ptCell.x, ptCell.y);
    const cEdgeLight right(ptCell.x + 1, ptCell.y);
    for (int y = 0; y < TILE_SIZE; ++y)
        ShadeRow(pShadeTable, pImage + y * TILE_SIZE, pCurScrLine[nRow * TILE_SIZE + y] + nCol * TILE_SIZE,
                 left.AtRow(y, nLighting), right.AtRow(y, nLighting));
}
