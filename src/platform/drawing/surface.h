// The pixels of a bitmap or a top-level window.
#pragma once

#include "platform/gdi.h"

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

using Pixel = U32; // 0x00RRGGBB

// Turns a COLORREF into a Pixel, and back.
constexpr U32 SwapRedAndBlue(U32 nColour)
{
    return (nColour & 0xFF) << 16 | (nColour & 0xFF00) | (nColour >> 16 & 0xFF);
}

class cColourTable {
public:
    explicit cColourTable(const BITMAPINFO& info);

    // The first exact entry, else the nearest; but black is 0 and white 255, as masks need it.
    U8 IndexOf(Pixel nPixel) const;

    std::array<Pixel, 256> aPixels;

private:
    U8 NearestIndex(Pixel nPixel) const;

    mutable std::unordered_map<Pixel, U8> knownIndices;
};

// With a colour table it has indices, without one pixels.
struct Surface {
    Surface() = default;
    explicit Surface(SIZE ownSize, std::shared_ptr<const cColourTable> pTable = nullptr);

    static bool IsPossible(SIZE size);

    RECT Bounds() const { return {0, 0, size.cx, size.cy}; }
    std::size_t OffsetOf(int x, int y) const { return static_cast<std::size_t>(y) * size.cx + x; }
    Pixel PixelAt(int x, int y) const;
    void Fill(const RECT& rcInside, Pixel nPixel);

    SIZE size;
    std::shared_ptr<const cColourTable> pColours;
    std::vector<U8> aIndices;
    std::vector<Pixel> aPixels;
};

// Both rectangles must lie inside their surfaces, and those must be two.
void CopyPixels(Surface& target, const RECT& rcTarget, const Surface& source, POINT ptSource,
                RasterOp nOperation = SRCCOPY);
