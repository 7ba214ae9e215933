// Drawing: device contexts, bitmaps, brushes, pens, fonts and palettes. Windows and device bitmaps have
// 32 bits a pixel; platform/wing.h makes 8-bit bitmaps. A null or stale handle makes a call do nothing.
#pragma once

#include "platform/rect.h"
#include "platform/types.h"

#include <span>
#include <string_view>

using COLORREF = U32; // 0x00BBGGRR
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

constexpr COLORREF RGB(U8 nRed, U8 nGreen, U8 nBlue)
{
    return nRed | nGreen << 8 | nBlue << 16;
}

// Device contexts. A new one has the black pen, the white brush, a 12-pixel font and opaque black text.

struct PAINTSTRUCT {
    HDC hdc;
    RECT rcPaint;
};

HDC GetDC(HWND hWnd); // null or the desktop: a context that draws nowhere
HDC CreateCompatibleDC();
void DeleteDC(HDC hdc);
// Validates the window, sends WM_ERASEBKGND if that is due, and clips to what was invalid.
PAINTSTRUCT BeginPaint(HWND hWnd);
void EndPaint(const PAINTSTRUCT& paint);

// Each returns the object that it replaces. A bitmap may be selected into several contexts; the null
// bitmap leaves a context without one.
HBITMAP SelectObject(HDC hdc, HBITMAP hBitmap);
HBRUSH SelectObject(HDC hdc, HBRUSH hBrush);
HPEN SelectObject(HDC hdc, HPEN hPen);
HFONT SelectObject(HDC hdc, HFONT hFont);

// Stock objects ignore this.
void DeleteObject(HBITMAP hBitmap);
void DeleteObject(HBRUSH hBrush);
void DeleteObject(HPEN hPen);
void DeleteObject(HFONT hFont);
void DeleteObject(HPALETTE hPalette);

// Bitmaps

struct RGBQUAD {
    U8 rgbBlue, rgbGreen, rgbRed, rgbReserved;
};

constexpr U32 BI_RGB = 0;

struct BITMAPINFOHEADER {
    U32 biSize;
    S32 biWidth;
    S32 biHeight; // negative: the top row comes first
    U16 biPlanes;
    U16 biBitCount;
    U32 biCompression;
    U32 biSizeImage;
    S32 biXPelsPerMeter;
    S32 biYPelsPerMeter;
    U32 biClrUsed;
    U32 biClrImportant;
};

// As it lies in an 8-bit BMP file from offset 14.
struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[256];
};

HBITMAP CreateCompatibleBitmap(int nWidth, int nHeight); // black
// From 8-bit rows that are padded to 4 bytes. Null if the format is another or the bits are too few.
HBITMAP CreateDIBitmap(const BITMAPINFO& info, std::span<const U8> bits);
SIZE GetBitmapSize(HBITMAP hBitmap);
COLORREF GetPixel(HDC hdc, int x, int y); // CLR_INVALID outside

// In an 8-bit bitmap these combine indices; black is always 0 there and white 255.
enum RasterOp : U8 { SRCCOPY, SRCAND, SRCPAINT };

void BitBlt(HDC hdc, int x, int y, int nWidth, int nHeight, HDC hdcSource, int xSource, int ySource,
            RasterOp nOperation = SRCCOPY);
void StretchBlt(HDC hdc, const RECT& rc, HDC hdcSource, const RECT& rcSource); // nearest neighbour

// Shapes

enum StockBrush : U8 { WHITE_BRUSH = 1, LTGRAY_BRUSH, DKGRAY_BRUSH, BLACK_BRUSH, HOLLOW_BRUSH };
enum StockPen : U8 { WHITE_PEN = 1, BLACK_PEN, NULL_PEN };

HBRUSH GetStockObject(StockBrush nBrush);
HPEN GetStockObject(StockPen nPen);
HBRUSH CreateSolidBrush(COLORREF nColour);
HPEN CreatePen(int nWidth, COLORREF nColour); // solid; the width 0 is 1

// Outlined inside rc. With the null pen it ends one pixel short at the right and the bottom.
void Rectangle(HDC hdc, const RECT& rc);
void RoundRect(HDC hdc, const RECT& rc, int nCornerWidth, int nCornerHeight);
void FillRect(HDC hdc, const RECT& rc, HBRUSH hBrush);
void FrameRect(HDC hdc, const RECT& rc, HBRUSH hBrush);
void MoveToEx(HDC hdc, int x, int y);
void LineTo(HDC hdc, int x, int y); // leaves out its end point

// Text, in the one typeface that stands in for "ARIAL"

enum FontWeight : U16 { FW_THIN = 100, FW_NORMAL = 400, FW_BOLD = 700 };
enum TextAlign : U8 { TA_LEFT, TA_RIGHT, TA_CENTER };
enum BackgroundMode : U8 { TRANSPARENT = 1, OPAQUE };

HFONT CreateFontA(int nCharacterHeight, FontWeight nWeight = FW_NORMAL);

// Each returns the setting before.
COLORREF SetTextColor(HDC hdc, COLORREF nColour);
COLORREF SetBkColor(HDC hdc, COLORREF nColour);
BackgroundMode SetBkMode(HDC hdc, BackgroundMode nMode);
TextAlign SetTextAlign(HDC hdc, TextAlign nAlign);

void TextOutA(HDC hdc, int x, int y, std::string_view sText); // y is the top of the line
SIZE GetTextExtentPoint32A(HDC hdc, std::string_view sText);

// Palettes. The desktop has 32 bits a pixel, so they change no colour.

constexpr U8 PC_NOCOLLAPSE = 4;

struct PALETTEENTRY {
    U8 peRed, peGreen, peBlue, peFlags;
};

struct LOGPALETTE {
    U16 palVersion = 0x300;
    U16 palNumEntries = 256;
    PALETTEENTRY palPalEntry[256] = {};
};

enum DeviceCapability : U8 { BITSPIXEL, NUMCOLORS };
enum SystemPaletteUse : U8 { SYSPAL_STATIC = 1, SYSPAL_NOSTATIC };

HPALETTE CreatePalette(const LOGPALETTE& palette);
HPALETTE SelectPalette(HDC hdc, HPALETTE hPalette, bool bBackground);
int RealizePalette(HDC hdc); // the number of colours changed: 0
void UpdateColors(HDC hdc);
int GetDeviceCaps(HDC hdc, DeviceCapability nCapability);              // 32 and -1
int GetSystemPaletteEntries(HDC hdc, std::span<PALETTEENTRY> entries); // the number read: 0
void SetSystemPaletteUse(HDC hdc, SystemPaletteUse nUse);

// Scope guards. The three contexts convert to their HDC.

class [[nodiscard]] cScopedDC {
public:
    cScopedDC(const cScopedDC&) = delete;
    cScopedDC& operator=(const cScopedDC&) = delete;
    operator HDC() const { return hdc; }

protected:
    explicit cScopedDC(HDC hdcOwned) : hdc(hdcOwned) {}
    ~cScopedDC() { DeleteDC(hdc); }

private:
    HDC hdc;
};

class [[nodiscard]] cWindowDC : public cScopedDC {
public:
    explicit cWindowDC(HWND hWnd) : cScopedDC(GetDC(hWnd)) {}
};

class [[nodiscard]] cMemoryDC : public cScopedDC {
public:
    explicit cMemoryDC(HBITMAP hBitmap = nullptr) : cScopedDC(CreateCompatibleDC())
    {
        SelectObject(*this, hBitmap);
    }
};

class [[nodiscard]] cPaintDC : public cScopedDC {
public:
    explicit cPaintDC(HWND hWnd) : cPaintDC(BeginPaint(hWnd)) {}

    const RECT rcPaint;

private:
    explicit cPaintDC(const PAINTSTRUCT& paint) : cScopedDC(paint.hdc), rcPaint(paint.rcPaint) {}
};

// Selects a bitmap, brush, pen or font for a scope: cSelection pen(hdc, hpenRed).
template <class Object>
class [[nodiscard]] cSelection {
public:
    cSelection(HDC hdcTarget, Object hObject) : hdc(hdcTarget), hBefore(SelectObject(hdc, hObject)) {}
    ~cSelection() { SelectObject(hdc, hBefore); }
    cSelection(const cSelection&) = delete;
    cSelection& operator=(const cSelection&) = delete;

private:
    HDC hdc;
    Object hBefore;
};

// Selects and realises a palette for a scope.
class [[nodiscard]] cPaletteSelection {
public:
    cPaletteSelection(HDC hdcTarget, HPALETTE hPalette, bool bBackground = true)
        : hdc(hdcTarget), hBefore(SelectPalette(hdc, hPalette, bBackground))
    {
        RealizePalette(hdc);
    }
    ~cPaletteSelection() { SelectPalette(hdc, hBefore, true); }
    cPaletteSelection(const cPaletteSelection&) = delete;
    cPaletteSelection& operator=(const cPaletteSelection&) = delete;

private:
    HDC hdc;
    HPALETTE hBefore;
};
