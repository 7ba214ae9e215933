/*
 * Derives five ore scores for a cell from its coordinates and ground layer alone, mixing noise
 * that changes from cell to cell with coarser regional patterns.
 */
#include "colony/places/ore.h"

#include "world/grid.h"

std::array<int, ORE_NumOfKinds> RawRichness(int x, int y)
{
    const auto Near = [=](int dx, int dy) { return TilePattern(x + dx, y + dy); };
    // Integer division gives all cells of one block the same pattern, so with a width of 16 the
    // columns 32 to 47 share a value.
    const auto Region = [=](int nWidth, int nHeight) { return TilePattern(x / nWidth, y / nHeight); };
    const int nLayer = GroundLayer(x, y);

    // Three kinds of noise, which differ from cell to cell.
    const int a = Near(0, 0) + (Near(3, 1) == 0 ? 3 : 0);
    const int b = (Near(2, 3) != 0 ? 3 : 0) + Near(1, 7) + (Near(6, 4) == 2 ? 4 : 0);
    const int c = (Near(1, 6) == 1 ? 1 : 0) + Near(5, 2);

    const int nIron = a + b + c + (nLayer == 0 ? a + 1 : 0);
    const int nGold = 3 * Region(16, 16) + (3 - nLayer) * c + (b == 9 ? 4 : 0) + 1;
    const int nCoal = 2 * Region(3, 20) + 3 * nLayer + b + 1;
    const int nCrystals = nLayer < 2 ? 2 * Region(10, 10) + c + nLayer + 1 : 3 * Region(10, 10) + b + 5;
    const int nMystrium = 3 * Region(30, 30) + Region(40, 40) * a + c + 1;
    return {nIron, nGold, nCoal, nCrystals, nMystrium};
}
