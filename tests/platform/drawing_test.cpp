/*
 * Tests the drawing calls on small bitmaps, whose pixels are turned into text or looked at as
 * indices. Picture is the common yardstick: it reads a context back pixel by pixel, and the tests
 * compare its string with the expected one. IndexedFormat gives the palette for the bitmaps with
 * indices, including entries that share a colour.
 */
#include "platform/latin1.h"
#include "platform/wing.h"
#include "support/machine.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF WHITE = RGB(255, 255, 255);

// Entry n is a red of that strength, but 255 is white; and 9 and 200 are black and white a second time.
BITMAPINFO IndexedFormat(int nWidth, int nHeight)
{
    BITMAPINFO info = {};
    WinGRecommendDIBFormat(&info);
    info.bmiHeader.biWidth = nWidth;
    info.bmiHeader.biHeight = nHeight;
    for (int nIndex = 0; nIndex < 256; ++nIndex)
        info.bmiColors[nIndex].rgbRed = nIndex == 9 ? 0 : nIndex;
    // Two entries are white and two are black, so a test can tell whether a call goes by the
    // colour or by the bare index.
    info.bmiColors[200] = info.bmiColors[255] = {255, 255, 255};
    return info;
}

// Rows apart by blanks: '.' is black, 'o' white and '#' any other colour.
std::string Picture(HDC hdc)
{
    std::string sPicture;
    // GetPixel returns CLR_INVALID outside the bitmap, which ends the rows and the columns without
    // the size being known.
    for (int y = 0; GetPixel(hdc, 0, y) != CLR_INVALID; ++y) {
        sPicture += y > 0 ? " " : "";
        for (int x = 0; GetPixel(hdc, x, y) != CLR_INVALID; ++x)
            sPicture += GetPixel(hdc, x, y) == 0 ? '.' : GetPixel(hdc, x, y) == WHITE ? 'o' : '#';
    }
    return sPicture;
}

TEST(Drawing, ShapesEndWhereTheirCallersExpect)
{
    // The right and lower borders are left out: 1 to 5 covers columns 1 to 4. Without a pen the
    // filling ends one pixel earlier still. A line leaves out its last point, so (3, 3) comes from
    // the second line and (5, 3) stays black.
    const struct {
        void (*pfnDraw)(HDC);
        const char* szPicture;
    } aCases[] = {
        {[](HDC hdc) {
             Rectangle(hdc, {1, 0, 5, 4});
         },
         ".####. .#oo#. .#oo#. .####. ......"},
        {[](HDC hdc) {
             SelectObject(hdc, GetStockObject(NULL_PEN));
             Rectangle(hdc, {1, 0, 5, 4});
         },
         ".ooo.. .ooo.. .ooo.. ...... ......"},
        {[](HDC hdc) {
             SelectObject(hdc, GetStockObject(HOLLOW_BRUSH));
             RoundRect(hdc, {0, 0, 6, 5}, 4, 4);
         },
         ".####. #....# #....# #....# .####."},
        {[](HDC hdc) {
             MoveToEx(hdc, -2, -2);
             LineTo(hdc, 3, 3);
             LineTo(hdc, 5, 3);
         },
         "#..... .#.... ..#... ...##. ......"},
    };
    for (const auto& test : aCases) {
        const cMemoryDC dc(CreateCompatibleBitmap(6, 5));
        SelectObject(dc, CreatePen(0, RGB(255, 0, 0)));
        test.pfnDraw(dc);
        EXPECT_EQ(Picture(dc), test.szPicture);
    }
}

TEST(Drawing, CopiesAreClippedToTheirSourceAndMayOverlapIt)
{
    // The lower row comes first, and rows are filled up to four bytes. Three rows would need 12
    // bytes, and 8 are too few.
    constexpr U8 aBottomUp[] = {255, 1, 0, 0, 1, 255, 0, 0};
    EXPECT_FALSE(CreateDIBitmap(IndexedFormat(2, 3), aBottomUp));
    const cMemoryDC source(CreateDIBitmap(IndexedFormat(2, 2), aBottomUp));
    const cMemoryDC dc(CreateCompatibleBitmap(5, 3));

    // The source's corner lands at -1 + 2 = 1 and 0 + 1 = 1. Pixels that the source does not have
    // leave the target as it was, and so does the context without a bitmap below.
    BitBlt(dc, -1, 0, 50, 50, source, -2, -1);
    BitBlt(dc, 0, 0, 5, 3, cMemoryDC(), 0, 0);
    EXPECT_EQ(Picture(dc), "..... .#o.. .o#..");
    // The context is copied onto itself one pixel to the right, which comes out right only if no
    // pixel is read after it has been overwritten.
    BitBlt(dc, 1, 0, 5, 3, dc, 0, 0, SRCPAINT);
    EXPECT_EQ(Picture(dc), "..... .#oo. .oo#.");
    // Two target pixels go to one of the source. The third source column does not exist, so the
    // fifth target column keeps its black.
    StretchBlt(dc, {0, 0, 6, 2}, source, {0, 0, 3, 1});
    EXPECT_EQ(Picture(dc), "##oo. ##oo. .oo#.");
}

TEST(Drawing, MasksCombineIndicesInAnIndexedBitmap)
{
    U8* pPixels = nullptr;
    const cMemoryDC dc(WinGCreateBitmap(IndexedFormat(3, -2), &pPixels));
    std::fill_n(pPixels, 6, 0x55);
    // The first two are the image, the last two its mask. White in the mask keeps the ground and
    // black clears it, by colour: as a bare index, 200 would make 0x40 of 0x55.
    constexpr U8 aImageAndMask[] = {9, 0xAA, 200, 9};
    const cMemoryDC picture(CreateDIBitmap(IndexedFormat(4, 1), aImageAndMask));

    BitBlt(dc, 0, 1, 2, 1, picture, 2, 0, SRCAND);
    BitBlt(dc, 0, 1, 2, 1, picture, 0, 0, SRCPAINT);
    // There is no such colour in the palette, and the nearest entry is 70.
    FillRect(dc, {2, 1, 3, 2}, CreateSolidBrush(RGB(70, 3, 3)));
    EXPECT_EQ(std::vector(pPixels, pPixels + 6), (std::vector<U8>{0x55, 0x55, 0x55, 0x55, 0xAA, 70}));
}

TEST(Drawing, EachThreadHasItsOwnBitmapInASharedContext)
{
    const HDC hdcShared = WinGCreateDC();
    U8* pMine = nullptr;
    SelectObject(hdcShared, WinGCreateBitmap(IndexedFormat(1, -1), &pMine));
    *pMine = 255;
    RunsToItsEnd(
        [&] { EXPECT_FALSE(SelectObject(hdcShared, WinGCreateBitmap(IndexedFormat(1, -1), nullptr))); });
    EXPECT_EQ(Picture(hdcShared), "o");
}

TEST(Drawing, TextStaysInsideItsExtentWhereverItIsAligned)
{
    const std::string sText = "HÄgüH"_l1;
    for (const int nHeight : {8, 10, 12}) {
        std::vector<std::string> asPictures;
        for (const TextAlign nAlign : {TA_LEFT, TA_CENTER, TA_RIGHT}) {
            const cMemoryDC dc(CreateCompatibleBitmap(60, 20));
            SelectObject(dc, CreateFontA(nHeight));
            const SIZE size = GetTextExtentPoint32A(dc, sText);
            SetBkMode(dc, TRANSPARENT);
            SetTextColor(dc, WHITE);
            SetTextAlign(dc, nAlign);
            // The point moves by half the width or the whole of it, so that the text should cover
            // the same pixels in the three cases.
            TextOutA(dc, 2 + (nAlign == TA_LEFT ? 0 : nAlign == TA_CENTER ? size.cx / 2 : size.cx), 2, sText);
            asPictures.push_back(Picture(dc));
            // Blackens just the measured extent. Any white left would be text that reaches beyond
            // it.
            FillRect(dc, RectAt(2, 2, size.cx, size.cy), GetStockObject(BLACK_BRUSH));
            EXPECT_EQ(Picture(dc).find('o'), std::string::npos) << nHeight;
        }
        EXPECT_NE(asPictures[0].find('o'), std::string::npos);
        EXPECT_EQ(asPictures, std::vector(3, asPictures[0]));
    }
}

} // namespace
