/*
 * Keeps a picture either as 32-bit pixels or as 8-bit indices into a shared colour table, and
 * fills it or copies between the two kinds. Whether a surface has a table decides which of its two
 * vectors is in use. A copy picks one conversion for the whole call and applies it row by row;
 * pixels bound for an indexed surface go through the table's lookup, which remembers its earlier
 * answers. Nothing here clips, so coordinates must already lie inside.
 */
#include "platform/drawing/surface.h"

#include <functional>

namespace {

constexpr Pixel PIXEL_Black = 0x000000;
constexpr Pixel PIXEL_White = 0xFFFFFF;
constexpr int LONGEST_SIDE = 16384;

int SquaredDistance(Pixel nOne, Pixel nOther)
{
    int nSum = 0;
    for (const int nShift : {0, 8, 16}) {
        // Both bytes are promoted to int before the subtraction, so a difference may be negative.
        // The largest sum, black against white, is 3 * 255 * 255 = 195075.
        const int nDifference = static_cast<U8>(nOne >> nShift) - static_cast<U8>(nOther >> nShift);
        nSum += nDifference * nDifference;
    }
    return nSum;
}

template <class Target, class Source, class Convert>
void CombineRow(Target* pTarget, const Source* pSource, int nCount, RasterOp nOperation, Convert convert)
{
    switch (nOperation) {
    case SRCCOPY:
        if constexpr (std::is_same_v<Convert, std::identity>)
            std::copy_n(pSource, nCount, pTarget);
        else
            std::transform(pSource, pSource + nCount, pTarget, convert);
        break;
    // A mask index of 255 keeps the target, as 44 & 255 = 44, and 0 clears it.
    case SRCAND:
        for (int x = 0; x < nCount; ++x)
            pTarget[x] &= convert(pSource[x]);
        break;
    case SRCPAINT:
        for (int x = 0; x < nCount; ++x)
            pTarget[x] |= convert(pSource[x]);
        break;
    }
}

} // namespace

cColourTable::cColourTable(const BITMAPINFO& info) : knownIndices{{PIXEL_Black, 0}, {PIXEL_White, 255}}
{
    std::ranges::transform(info.bmiColors, aPixels.begin(), [](const RGBQUAD& colour) {
        return SwapRedAndBlue(RGB(colour.rgbRed, colour.rgbGreen, colour.rgbBlue));
    });
}

U8 cColourTable::IndexOf(Pixel nPixel) const
{
    // A new colour first gets a placeholder 0, which is replaced at once. This changes the cache
    // inside a const method, so threads must not look up colours in one table at the same time.
    const auto [known, bNew] = knownIndices.try_emplace(nPixel);
    if (bNew)
        known->second = NearestIndex(nPixel);
    return known->second;
}

U8 cColourTable::NearestIndex(Pixel nPixel) const
{
    const auto Distance = [nPixel](Pixel nEntry) { return SquaredDistance(nEntry, nPixel); };
    // Of equally near entries the first wins: a colour that stands at 3 and at 7 gives 3.
    return static_cast<U8>(std::ranges::min_element(aPixels, {}, Distance) - aPixels.begin());
}

// An impossible size becomes 0 by 0, which leaves both vectors empty.
Surface::Surface(SIZE ownSize, std::shared_ptr<const cColourTable> pTable)
    : size(IsPossible(ownSize) ? ownSize : SIZE{}), pColours(std::move(pTable))
{
    if (pColours)
        aIndices.resize(OffsetOf(0, size.cy));
    else
        aPixels.resize(OffsetOf(0, size.cy));
}

bool Surface::IsPossible(SIZE size)
{
    return size.cx > 0 && size.cy > 0 && size.cx <= LONGEST_SIDE && size.cy <= LONGEST_SIDE;
}

Pixel Surface::PixelAt(int x, int y) const
{
    return pColours ? pColours->aPixels[aIndices[OffsetOf(x, y)]] : aPixels[OffsetOf(x, y)];
}

void Surface::Fill(const RECT& rcInside, Pixel nPixel)
{
    const U8 nIndex = pColours ? pColours->IndexOf(nPixel) : 0;
    for (int y = rcInside.top; y < rcInside.bottom; ++y) {
        if (pColours)
            std::fill_n(&aIndices[OffsetOf(rcInside.left, y)], rcInside.Width(), nIndex);
        else
            std::fill_n(&aPixels[OffsetOf(rcInside.left, y)], rcInside.Width(), nPixel);
    }
}

void CopyPixels(Surface& target, const RECT& rcTarget, const Surface& source, POINT ptSource,
                RasterOp nOperation)
{
    const auto CombineRows = [&](auto& aTarget, const auto& aSource, auto convert) {
        for (int nRow = 0; nRow < rcTarget.Height(); ++nRow)
            CombineRow(&aTarget[target.OffsetOf(rcTarget.left, rcTarget.top + nRow)],
                       &aSource[source.OffsetOf(ptSource.x, ptSource.y + nRow)], rcTarget.Width(), nOperation,
                       convert);
    };
    // Tables with equal colours let indices through unchanged, even where a colour occurs twice: 7
    // stays 7, while a lookup by colour could turn it into 3.
    const cColourTable* pFrom = source.pColours.get();
    const cColourTable* pTo = target.pColours.get();

    if (!pFrom && !pTo)
        CombineRows(target.aPixels, source.aPixels, std::identity());
    else if (!pTo)
        CombineRows(target.aPixels, source.aIndices, [pFrom](U8 nIndex) { return pFrom->aPixels[nIndex]; });
    else if (!pFrom)
        CombineRows(target.aIndices, source.aPixels, [pTo](Pixel nPixel) { return pTo->IndexOf(nPixel); });
    else if (pFrom->aPixels == pTo->aPixels)
        CombineRows(target.aIndices, source.aIndices, std::identity());
    else
        CombineRows(target.aIndices, source.aIndices,
                    [=](U8 nIndex) { return pTo->IndexOf(pFrom->aPixels[nIndex]); });
}
