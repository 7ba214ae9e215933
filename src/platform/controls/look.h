// The look of what the layer draws itself: dark stone, brass and parchment.
#pragma once

#include "platform/gdi.h"

#include <string>
#include <string_view>
#include <vector>

constexpr COLORREF COLOUR_Stone = RGB(74, 68, 62);
constexpr COLORREF COLOUR_StoneLight = RGB(112, 104, 94);
constexpr COLORREF COLOUR_StoneDark = RGB(44, 40, 36);
constexpr COLORREF COLOUR_Shadow = RGB(20, 17, 14);
constexpr COLORREF COLOUR_Brass = RGB(196, 154, 72);
constexpr COLORREF COLOUR_BrassLight = RGB(244, 216, 140);
constexpr COLORREF COLOUR_BrassDark = RGB(116, 84, 34);
constexpr COLORREF COLOUR_Parchment = RGB(238, 226, 196);
constexpr COLORREF COLOUR_Ink = RGB(40, 28, 16);
constexpr COLORREF COLOUR_Ruby = RGB(168, 44, 36);

constexpr int LINE_HEIGHT = 15; // of the default font and the bold one
constexpr int CAPTION_HEIGHT = 30;

HFONT BoldFont();

void FillWith(HDC hdc, const RECT& rc, COLORREF nColour);
// One pixel wide: one colour at the top and the left, the other at the bottom and the right.
void DrawBevel(HDC hdc, const RECT& rc, COLORREF nTopLeft, COLORREF nBottomRight);
void DrawDisc(HDC hdc, POINT ptCentre, int nRadius, COLORREF nFill, COLORREF nEdge);
// A dialog's whole background.
void DrawSlab(HDC hdc, const RECT& rc, std::string_view sCaption);
// The edge of a hollow in the stone, around rc.
void DrawRecess(HDC hdc, const RECT& rc);

// In the middle of rc's height.
void DrawLine(HDC hdc, const RECT& rc, std::string_view sText, COLORREF nColour, TextAlign nAlign = TA_LEFT);
// The same in parchment colour with a shadow, to be read on stone.
void DrawLabel(HDC hdc, const RECT& rc, std::string_view sText, TextAlign nAlign = TA_LEFT);

// Views into the text. A line ends at "\r", "\n" or both, or else after the last blank that fits.
std::vector<std::string_view> BreakIntoLines(HDC hdc, std::string_view sText, int nWidth);
// With "..." in place of its start, if it is too wide.
std::string ShortenedToFit(HDC hdc, std::string sText, int nWidth);
