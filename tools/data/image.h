// Pixels in memory, top row first: in full colour, or as palette indices.
#pragma once

#include "platform/types.h"

#include <vector>

struct Colour {
    U8 r = 0;
    U8 g = 0;
    U8 b = 0;
    U8 a = 0; // not multiplied in
};

constexpr U8 HALF_COVERED = 128; // from this opacity on a pixel counts as drawn
constexpr Colour OUTLINE_INK = {22, 12, 12, 255};

template <class Pixel>
struct Raster {
    int nWidth = 0;
    int nHeight = 0;
    std::vector<Pixel> aPixels;

    Raster() = default;
    Raster(int cx, int cy, Pixel fill = {}) : nWidth(cx), nHeight(cy), aPixels(std::size_t(cx) * cy, fill) {}

    bool Has(int x, int y) const { return x >= 0 && y >= 0 && x < nWidth && y < nHeight; }
    Pixel& At(int x, int y) { return aPixels[std::size_t(y) * nWidth + x]; }
    const Pixel& At(int x, int y) const { return aPixels[std::size_t(y) * nWidth + x]; }

    // Calls visit(x, y, pixel) row by row.
    void ForEach(auto visit)
    {
        for (int y = 0; y < nHeight; ++y)
            for (int x = 0; x < nWidth; ++x)
                visit(x, y, At(x, y));
    }

    Raster Cut(int nLeft, int nTop, int cx, int cy) const
    {
        Raster piece(cx, cy);
        piece.ForEach([&](int x, int y, Pixel& pixel) { pixel = At(nLeft + x, nTop + y); });
        return piece;
    }
};

using Canvas = Raster<Colour>;
using Image = Raster<U8>;

constexpr U8 INDEX_Clear = 0;   // black; transparent in sprites, open in tunnel masks
constexpr U8 INDEX_White = 255; // transparent in a picture's mask, rock in tunnel masks

// Copies all that is not clear.
inline void Paste(Image& target, int nLeft, int nTop, const Image& source)
{
    for (int y = 0; y < source.nHeight; ++y)
        for (int x = 0; x < source.nWidth; ++x)
            if (source.At(x, y) != INDEX_Clear && target.Has(nLeft + x, nTop + y))
                target.At(nLeft + x, nTop + y) = source.At(x, y);
}
