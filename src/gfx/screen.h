// The program's two palettes, and the 8-bit off-screen bitmaps into which the world is drawn.
#pragma once

#include "platform/types.h"

#include <array>

class cView;

struct PaletteColour {
    U8 nBlue = 0;
    U8 nGreen = 0;
    U8 nRed = 0;
};

// Resources of the type RT_PALETTE.
constexpr int PALETTE_Game = 10002;
constexpr int PALETTE_Menu = 10003;

// In every WinG bitmap, whatever the palette says.
constexpr U8 COLOUR_Black = 0;
constexpr U8 COLOUR_White = 255;

extern HPALETTE hGamePalette;
extern HPALETTE hMenuPalette;
extern std::array<PaletteColour, 256> aGamePaletteRGB;

// A WinG bitmap is selected into one of these to be blitted or drawn on.
extern HDC hdcWinG;
extern HDC hdcWinG2;

// Once, before any window exists.
void InitPalettes();

// Top row first, in the game palette's colours. Rows are nWidth bytes apart.
HBITMAP CreateWinGBitmap(int nWidth, int nHeight, U8** ppBits);

void CreateViewBuffer(cView* pView);
void FreeViewBuffer(cView* pView);
