/*
 * Prepares the palettes and the colour table that the off-screen bitmaps share, and creates and
 * frees the back buffers of views. InitPalettes must run first, because CreateWinGBitmap copies
 * the header and colours that it fills in. A view's buffer is a bitmap plus a table of row
 * pointers into its pixels, and the two are made and dropped together.
 */
#include "gfx/screen.h"

#include "core/fatal.h"
#include "gfx/view.h"
#include "platform/resources.h"
#include "platform/wing.h"

#include <cstring>

HPALETTE hGamePalette;
HPALETTE hMenuPalette;
std::array<PaletteColour, 256> aGamePaletteRGB;
HDC hdcWinG;
HDC hdcWinG2;

namespace {

constexpr int PALETTE_SIZE = 256;

constexpr BITMAPINFOHEADER PLAIN_HEADER = {.biSize = sizeof(BITMAPINFOHEADER),
                                           .biPlanes = 1,
                                           .biBitCount = 8,
                                           .biCompression = BI_RGB,
                                           .biClrUsed = PALETTE_SIZE,
                                           .biClrImportant = PALETTE_SIZE};

BITMAPINFO WinGBitmapInfo = {PLAIN_HEADER};

// All black when the resource is missing.
LOGPALETTE LoadPaletteResource(int nId)
{
    LOGPALETTE palette;
    const std::span<const U8> aBytes = FindResourceA(RT_PALETTE, nId);
    // A resource shorter than the structure is ignored as a whole.
    if (aBytes.size() >= sizeof palette)
        std::memcpy(&palette, aBytes.data(), sizeof palette);
    return palette;
}

void InitBitmapInfo(const LOGPALETTE& colours)
{
    BITMAPINFOHEADER& header = WinGBitmapInfo.bmiHeader;
    if (!WinGRecommendDIBFormat(&WinGBitmapInfo))
        header = PLAIN_HEADER;
    // Set whatever format was recommended, since the drawing code writes one byte per pixel.
    header.biBitCount = 8;
    header.biCompression = BI_RGB;

    for (int i = 0; i < PALETTE_SIZE; ++i) {
        const PALETTEENTRY& entry = colours.palPalEntry[i];
        WinGBitmapInfo.bmiColors[i] = {entry.peBlue, entry.peGreen, entry.peRed, 0};
        aGamePaletteRGB[i] = {entry.peBlue, entry.peGreen, entry.peRed};
    }
    // Changes only the bitmaps' colour table; aGamePaletteRGB keeps the resource's own colours at
    // both ends.
    WinGBitmapInfo.bmiColors[COLOUR_Black] = {0, 0, 0, 0};
    WinGBitmapInfo.bmiColors[COLOUR_White] = {255, 255, 255, 0};
}

// A desktop with a palette keeps some entries at both ends for itself.
HPALETTE CreateLogicalPalette(HDC hdcDesktop, const LOGPALETTE& colours)
{
    LOGPALETTE palette;
    if (GetDeviceCaps(hdcDesktop, BITSPIXEL) == 8) {
        GetSystemPaletteEntries(hdcDesktop, palette.palPalEntry);
        SetSystemPaletteUse(hdcDesktop, SYSPAL_NOSTATIC);
        SetSystemPaletteUse(hdcDesktop, SYSPAL_STATIC);
    }
    const int nReserved = GetDeviceCaps(hdcDesktop, NUMCOLORS) / 2;
    for (int i = 0; i < PALETTE_SIZE; ++i) {
        // With 20 desktop colours nReserved is 10, and entries 10 to 245 are the program's. A
        // display without a palette reports -1, which halves to 0, so all 256 are.
        const bool bOwn = i >= nReserved && i < PALETTE_SIZE - nReserved;
        if (bOwn)
            palette.palPalEntry[i] = colours.palPalEntry[i];
        // PC_NOCOLLAPSE stops Windows from merging an entry with an equal system colour, which
        // would move it away from its index.
        palette.palPalEntry[i].peFlags = bOwn ? PC_NOCOLLAPSE : 0;
    }
    return CreatePalette(palette);
}

} // namespace

void InitPalettes()
{
    const LOGPALETTE menuColours = LoadPaletteResource(PALETTE_Menu);
    const LOGPALETTE gameColours = LoadPaletteResource(PALETTE_Game);
    InitBitmapInfo(gameColours);

    const cWindowDC hdcDesktop(nullptr);
    hGamePalette = CreateLogicalPalette(hdcDesktop, gameColours);
    hMenuPalette = CreateLogicalPalette(hdcDesktop, menuColours);
    hdcWinG = WinGCreateDC();
    hdcWinG2 = WinGCreateDC();
}

HBITMAP CreateWinGBitmap(int nWidth, int nHeight, U8** ppBits)
{
    BITMAPINFO info = WinGBitmapInfo;
    info.bmiHeader.biWidth = nWidth;
    // A negative height makes the bitmap top-down.
    info.bmiHeader.biHeight = -nHeight;
    return WinGCreateBitmap(info, ppBits);
}

void CreateViewBuffer(cView* pView)
{
    const int nWidth = pView->nTilesX * TILE_SIZE;
    const int nHeight = pView->nTilesY * TILE_SIZE;
    pView->hBitmap = CreateWinGBitmap(nWidth, nHeight, &pView->pBits);
    pView->scrLine = AllocBuffer<U8*>(nHeight);
    if (!Verify(pView->scrLine && pView->pBits, {"WINDOWS\\SCREEN", 181}, "pView->scrLine && pLine"))
        return;
    // Bitmap rows are padded to 4 bytes. A width in whole tiles of 48 needs no padding, so the
    // rows lie exactly nWidth apart.
    for (int y = 0; y < nHeight; ++y)
        pView->scrLine[y] = pView->pBits + std::size_t(y) * nWidth;
}

void FreeViewBuffer(cView* pView)
{
    DeleteObject(std::exchange(pView->hBitmap, nullptr));
    // The pixels belong to the bitmap and went with it, so neither this pointer nor the row table
    // may outlive it.
    pView->pBits = nullptr;
    pView->scrLine.reset();
}
