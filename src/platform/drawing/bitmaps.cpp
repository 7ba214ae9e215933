// Making bitmaps and copying between them.

#include "platform/drawing/context.h"
#include "platform/system/lasting.h"
#include "platform/wing.h"

#include <cstdlib>

namespace {

constexpr U16 INDEXED_BITS = 8;

// Takes uncompressed 8-bit images and nothing else. The sign of the height gives just the order of
// the rows, so the size drops it.
std::optional<SIZE> IndexedSize(const BITMAPINFOHEADER& header)
{
    // In 64 bits, because the lowest 32-bit height has no positive counterpart in 32 bits.
    const SIZE size = {header.biWidth, static_cast<S32>(std::abs(S64{header.biHeight}))};
    const bool bUsable = header.biBitCount == INDEXED_BITS && header.biCompression == BI_RGB;
    return bUsable && Surface::IsPossible(size) ? std::optional(size) : std::nullopt;
}

// Bitmaps with the same colours share one table, and with it the nearest entries that it has found.
std::shared_ptr<const cColourTable> SharedColourTable(const BITMAPINFO& info)
{
    // Remembers one table, the latest: colours that alternate between two sets make a new one each
    // time. Bitmaps made earlier keep theirs alive through their own pointers.
    auto& pLast = Lasting<std::shared_ptr<const cColourTable>>();
    if (cColourTable table(info); !pLast || pLast->aPixels != table.aPixels)
        pLast = std::make_shared<cColourTable>(std::move(table));
    return pLast;
}

} // namespace

HBITMAP CreateCompatibleBitmap(int nWidth, int nHeight)
{
    const SIZE size = {nWidth, nHeight};
    return Surface::IsPossible(size) ? Drawing().bitmaps.Add(Surface(size)) : nullptr;
}

// Turns the indices into pixels once and for all, so the bitmap needs no colour table afterwards.
// Null if the format doesn't fit or the data is too short.
HBITMAP CreateDIBitmap(const BITMAPINFO& info, std::span<const U8> bits)
{
    const std::optional<SIZE> size = IndexedSize(info.bmiHeader);
    if (!size)
        return nullptr;
    // Rows are padded to four bytes: a width of 5 takes (5 + 3) / 4 * 4 = 8.
    const std::size_t nRowLength = (size->cx + 3) / 4 * 4;
    if (bits.size() < nRowLength * size->cy)
        return nullptr;

    const cColourTable colours(info);
    Surface surface(*size);
    for (int y = 0; y < size->cy; ++y) {
        // A positive height means that the bottom row comes first: of three rows, y = 0 reads row
        // 2.
        const int nRow = info.bmiHeader.biHeight < 0 ? y : size->cy - 1 - y;
        std::ranges::transform(bits.subspan(nRow * nRowLength, size->cx),
                               &surface.aPixels[surface.OffsetOf(0, y)],
                               [&](U8 nIndex) { return colours.aPixels[nIndex]; });
    }
    return Drawing().bitmaps.Add(std::move(surface));
}

// The negative height asks for rows from the top down. Only the header is written; the caller's
// colours stay as they are.
bool WinGRecommendDIBFormat(BITMAPINFO* pInfo)
{
    pInfo->bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                        .biWidth = 1,
                        .biHeight = -1,
                        .biPlanes = 1,
                        .biBitCount = INDEXED_BITS,
                        .biCompression = BI_RGB};
    return true;
}

// Gives the caller direct access to the indices, so it can draw without further calls. The pointer
// must not be used once the bitmap is deleted.
HBITMAP WinGCreateBitmap(const BITMAPINFO& info, U8** ppPixels)
{
    const std::optional<SIZE> size = IndexedSize(info.bmiHeader);
    const HBITMAP hBitmap = size ? Drawing().bitmaps.Add(Surface(*size, SharedColourTable(info))) : nullptr;
    // Asked of the surface in the table, not of the temporary that was handed to Add.
    if (ppPixels)
        *ppPixels = hBitmap ? Drawing().bitmaps.Find(hBitmap)->aIndices.data() : nullptr;
    return hBitmap;
}

SIZE GetBitmapSize(HBITMAP hBitmap)
{
    const Surface* pSurface = Drawing().bitmaps.Find(hBitmap);
    return pSurface ? pSurface->size : SIZE{};
}

COLORREF GetPixel(HDC hdc, int x, int y)
{
    const cCanvas canvas(hdc);
    // Without pixels Readable is empty, so the test also keeps PixelAt from a null surface. A
    // COLORREF has red in its lowest byte, a Pixel has blue there.
    return PtInRect(canvas.Readable(), {x, y}) ? SwapRedAndBlue(canvas.PixelAt({x, y})) : CLR_INVALID;
}

void BitBlt(HDC hdc, int x, int y, int nWidth, int nHeight, HDC hdcSource, int xSource, int ySource,
            RasterOp nOperation)
{
    cCanvas(hdc).Copy(RectAt(x, y, nWidth, nHeight), cCanvas(hdcSource), {xSource, ySource}, nOperation);
}

void WinGBitBlt(HDC hdc, int x, int y, int nWidth, int nHeight, HDC hdcWinGSource, int xSource, int ySource)
{
    BitBlt(hdc, x, y, nWidth, nHeight, hdcWinGSource, xSource, ySource);
}

// Looks up the nearest source pixel for each target pixel, gathers them on a surface of its own
// and copies that in one go. Source and target may therefore overlap.
void StretchBlt(HDC hdc, const RECT& rc, HDC hdcSource, const RECT& rcSource)
{
    if (rc.Width() == rcSource.Width() && rc.Height() == rcSource.Height())
        return BitBlt(hdc, rc.left, rc.top, rc.Width(), rc.Height(), hdcSource, rcSource.left, rcSource.top);

    cCanvas target(hdc);
    const cCanvas source(hdcSource);
    // Maps backwards, from target to source: at 4 pixels stretched to 10, offset 7 reads 7 * 4 /
    // 10 = 2. An empty rc divides nothing by zero, since rcWanted is then empty and the loops
    // don't run.
    const auto SourceOf = [&](int x, int y) {
        return TopLeft(rcSource) + POINT{(x - rc.left) * rcSource.Width() / rc.Width(),
                                         (y - rc.top) * rcSource.Height() / rc.Height()};
    };

    // Samples just the part that can land on the target, however far rc reaches beyond it.
    const RECT rcWanted = IntersectRect(rc, target.Readable());
    Surface stretched({rcWanted.Width(), rcWanted.Height()});
    RECT rcFilled; // where the source has pixels
    for (int y = 0; y < stretched.size.cy; ++y) {
        for (int x = 0; x < stretched.size.cx; ++x) {
            if (const POINT pt = SourceOf(rcWanted.left + x, rcWanted.top + y);
                PtInRect(source.Readable(), pt)) {
                stretched.aPixels[stretched.OffsetOf(x, y)] = source.PixelAt(pt);
                // The bounds hold no gaps: columns and rows are mapped apart from each other and
                // in order, so the pixels found form a rectangle.
                rcFilled = UnionRect(rcFilled, RectAt(x, y, 1, 1));
            }
        }
    }
    target.Copy(OffsetRect(rcFilled, rcWanted.left, rcWanted.top), stretched, TopLeft(rcFilled), SRCCOPY);
}
