/*
 * Makes bitmaps from the library's pictures, keeps them by number and draws them. LoadGfxBitmap
 * answers from the cache if it can, and otherwise converts the picture and stores the result. The
 * cache deletes its handles in ReloadAllBitmaps and FreeAllBitmaps, so a handle kept from before
 * either call is no longer valid. The masked drawing expects a bitmap of double width, with the
 * image in the left half and its mask in the right.
 */
#include "ui/framework/bitmaps.h"

#include "core/splash.h"
#include "gfx/screen.h"
#include "storage/library.h"

#include <cstring>
#include <map>
#include <optional>
#include <utility>

namespace {

struct CachedBitmap {
    HBITMAP hBitmap;
    bool bReload; // it can be made again from the library
};

std::map<int, CachedBitmap> BitmapCache;

struct Picture {
    BITMAPINFO info;
    // Points into the library's data and does not own it.
    std::span<const U8> aPixels;
};

// The library has checked that each of its pictures is whole. The shade table lies among them but is none.
std::optional<Picture> FindPicture(int nId)
{
    const std::span<const U8> aFile = FindBitmap(nId);
    if (nId == 0 || nId == BITMAP_ShadeTable || aFile.empty())
        return std::nullopt;

    Picture picture;
    U32 nPixelOffset;
    // Copied byte by byte, since the headers need not be aligned within the file.
    std::memcpy(&picture.info, &aFile[BMP_INFO_AT], sizeof picture.info);
    std::memcpy(&nPixelOffset, &aFile[BMP_PIXEL_OFFSET_AT], sizeof nPixelOffset);
    picture.aPixels = aFile.subspan(nPixelOffset);
    return picture;
}

HBITMAP ConvertPicture(int nId, HPALETTE hPalette)
{
    const std::optional<Picture> picture = FindPicture(nId);
    if (!picture)
        return nullptr;
    const cWindowDC screen(nullptr);
    const cPaletteSelection palette(screen, hPalette);
    return CreateDIBitmap(picture->info, picture->aPixels);
}

void CombineHalves(HDC hdc, int x, int y, int nWidth, int nHeight, HBITMAP hBitmap)
{
    const int xMask = GetBitmapSize(hBitmap).cx / 2;
    // The order matters: the mask first clears the image's shape from the background, then the
    // image is added. A background of 5A stays 5A under mask FF and image 00, and becomes 21 under
    // mask 00 and image 21.
    DrawBitmapPart(hdc, x, y, hBitmap, RectAt(xMask, 0, nWidth, nHeight), SRCAND);
    DrawBitmapPart(hdc, x, y, hBitmap, RectAt(0, 0, nWidth, nHeight), SRCPAINT);
}

} // namespace

HBITMAP FindCachedBitmap(int nId)
{
    const auto entry = BitmapCache.find(nId);
    return entry != BitmapCache.end() ? entry->second.hBitmap : nullptr;
}

HBITMAP LoadGfxBitmap(int nId, HPALETTE hPalette)
{
    // A cached bitmap is returned whatever palette is asked for, so hPalette matters only when the
    // picture is first converted.
    if (const HBITMAP hCached = FindCachedBitmap(nId))
        return hCached;
    const HBITMAP hBitmap = ConvertPicture(nId, hPalette ? hPalette : hGamePalette);
    // A failure is not remembered, so the next call tries again.
    if (hBitmap)
        BitmapCache[nId] = {hBitmap, true};
    return hBitmap;
}

void PreloadBitmaps(std::initializer_list<int> anIds)
{
    for (const int nId : anIds)
        LoadGfxBitmap(nId);
}

HBITMAP ReplaceCachedBitmap(int nId, HBITMAP hBitmap, bool bReload)
{
    // Only a number that is already cached can be replaced. Null tells the caller that the cache
    // has not taken hBitmap.
    if (!BitmapCache.contains(nId))
        return nullptr;
    BitmapCache[nId] = {hBitmap, bReload};
    return hBitmap;
}

void ReloadAllBitmaps()
{
    if (BitmapCache.empty())
        return;
    ShowSplash();
    // The cache is emptied first. LoadGfxBitmap would otherwise return the handle just deleted,
    // and its insertions would change the map under the loop.
    for (const auto& [nId, cached] : std::exchange(BitmapCache, {})) {
        DeleteObject(cached.hBitmap);
        // A bitmap that cannot be made again simply leaves the cache.
        if (cached.bReload)
            LoadGfxBitmap(nId);
    }
    HideSplash();
}

void FreeAllBitmaps()
{
    for (const auto& [nId, cached] : BitmapCache)
        DeleteObject(cached.hBitmap);
    BitmapCache.clear();
}

void DrawBitmap(HDC hdc, int x, int y, HBITMAP hBitmap)
{
    const SIZE size = GetBitmapSize(hBitmap);
    DrawBitmapPart(hdc, x, y, hBitmap, RectAt(0, 0, size.cx, size.cy));
}

void DrawBitmapPart(HDC hdc, int x, int y, HBITMAP hBitmap, const RECT& rcPart, RasterOp nOperation)
{
    if (!hBitmap)
        return;
    const cMemoryDC source(hBitmap);
    BitBlt(hdc, x, y, rcPart.Width(), rcPart.Height(), source, rcPart.left, rcPart.top, nOperation);
}

void DrawMasked(HDC hdc, int x, int y, int nWidth, int nHeight, HBITMAP hBitmap)
{
    const SIZE size = GetBitmapSize(hBitmap);
    // Half of the bitmap is mask, so one of 64 by 32 shows at most 32 by 32.
    nWidth = std::min(nWidth, size.cx / 2);
    nHeight = std::min(nHeight, size.cy);
    if (nWidth <= 0 || nHeight <= 0)
        return;

    // The background is copied out, combined with the image there and put back, so the cleared
    // shape does not flash on hdc.
    const cScratchDC scratch(nWidth, nHeight);
    BitBlt(scratch, 0, 0, nWidth, nHeight, hdc, x, y);
    CombineHalves(scratch, 0, 0, nWidth, nHeight, hBitmap);
    scratch.CopyTo(hdc, x, y);
}

void DrawMaskedDirect(HDC hdc, int x, int y, HBITMAP hBitmap)
{
    const SIZE size = GetBitmapSize(hBitmap);
    // Works on hdc itself, without the copy that DrawMasked makes, and at the bitmap's full size.
    CombineHalves(hdc, x, y, size.cx / 2, size.cy, hBitmap);
}

void TileBitmap(HDC hdc, const RECT& rcArea, HBITMAP hBitmap)
{
    const SIZE size = GetBitmapSize(hBitmap);
    // A size of 0 would keep the loops below from ever advancing.
    if (size.cx <= 0 || size.cy <= 0)
        return;
    // Tiling starts at the origin, not at the area's corner, and whole tiles are drawn: with a
    // right edge of 100 and tiles 64 wide, the second one reaches 128.
    for (int y = 0; y < rcArea.bottom; y += size.cy) {
        for (int x = 0; x < rcArea.right; x += size.cx)
            DrawBitmap(hdc, x, y, hBitmap);
    }
}
