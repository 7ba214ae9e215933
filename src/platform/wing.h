// 8-bit bitmaps whose pixels the program writes itself. Everything in platform/gdi.h works on them too.
#pragma once

#include "platform/gdi.h"

// Fills in the header of an 8-bit, top-down bitmap.
bool WinGRecommendDIBFormat(BITMAPINFO* pInfo);

// A memory context that threads may share: each has its own selected bitmap.
HDC WinGCreateDC();

// The top row comes first, and a row is exactly as long as the bitmap is wide. The pixels start as 0 and
// stay where they are until DeleteObject. Null, and no pixels, for an impossible size.
HBITMAP WinGCreateBitmap(const BITMAPINFO& info, U8** ppPixels);

void WinGBitBlt(HDC hdc, int x, int y, int nWidth, int nHeight, HDC hdcWinGSource, int xSource, int ySource);
