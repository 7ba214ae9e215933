// The pictures of Library3 as device bitmaps, and the blits that all windows share. The cache owns the
// bitmaps: nobody else deletes one.
#pragma once

#include "platform/gdi.h"

#include <initializer_list>

// The texture behind every panel, loaded by the main window.
constexpr int PICTURE_PanelTexture = 30003;
inline HBITMAP hPanelTexture;

// Null for a picture that the library lacks. The palette of the first request holds for all later ones;
// null means the game's.
HBITMAP LoadGfxBitmap(int nId, HPALETTE hPalette = nullptr);
HBITMAP FindCachedBitmap(int nId);
void PreloadBitmaps(std::initializer_list<int> anIds);

// Hands hBitmap to the cache in place of a cached one, which is then the caller's to delete. Returns
// null if the id is not cached.
HBITMAP ReplaceCachedBitmap(int nId, HBITMAP hBitmap, bool bReload);

void ReloadAllBitmaps();
void FreeAllBitmaps();

// All blits ignore a null bitmap.
void DrawBitmap(HDC hdc, int x, int y, HBITMAP hBitmap);
void DrawBitmapPart(HDC hdc, int x, int y, HBITMAP hBitmap, const RECT& rcPart,
                    RasterOp nOperation = SRCCOPY);

// A masked picture has its image on the left and its mask, white where transparent, on the right.
// DrawMasked shows only the finished result; DrawMaskedDirect is for a destination that nobody sees yet.
void DrawMasked(HDC hdc, int x, int y, int nWidth, int nHeight, HBITMAP hBitmap);
void DrawMaskedDirect(HDC hdc, int x, int y, HBITMAP hBitmap);

// Tiles from the destination's origin up to the rectangle's right and bottom edges.
void TileBitmap(HDC hdc, const RECT& rcArea, HBITMAP hBitmap);

// A black bitmap to compose a picture in, so that the screen gets only the result. It converts to its HDC.
class [[nodiscard]] cScratchDC : public cMemoryDC {
public:
    cScratchDC(int nWidth, int nHeight) : hScratch(CreateCompatibleBitmap(nWidth, nHeight))
    {
        SelectObject(*this, hScratch);
    }
    ~cScratchDC() { DeleteObject(hScratch); }

    HBITMAP Bitmap() const { return hScratch; }
    void CopyTo(HDC hdcTarget, int x = 0, int y = 0) const { DrawBitmap(hdcTarget, x, y, hScratch); }

private:
    HBITMAP hScratch;
};
