// What the drawing handles name, and the canvas through which every drawing call reaches its pixels.
#pragma once

#include "platform/drawing/region.h"
#include "platform/drawing/surface.h"
#include "platform/system/handle_table.h"

#include <map>
#include <optional>

class cTypeface;
struct Window;

struct Brush {
    std::optional<Pixel> nPixel; // none: hollow
};

struct Pen {
    int nWidth; // 0: the null pen
    Pixel nPixel;
};

// The font of a new context, which cannot be deleted.
constexpr HFONT DEFAULT_FONT{1};

struct DeviceContext {
    HBITMAP& SelectedBitmap();

    HWND hWnd;                      // null for a memory context
    std::optional<cRegion> invalid; // of a paint context, in client coordinates
    bool bBitmapPerThread = false;
    std::map<U32, HBITMAP> bitmaps; // by thread id, or else under 0

    HBRUSH hBrush = GetStockObject(WHITE_BRUSH);
    HPEN hPen = GetStockObject(BLACK_PEN);
    HFONT hFont = DEFAULT_FONT;
    HPALETTE hPalette;
    COLORREF nTextColour = RGB(0, 0, 0);
    COLORREF nBackgroundColour = RGB(255, 255, 255);
    BackgroundMode nBackgroundMode = OPAQUE;
    TextAlign nTextAlign = TA_LEFT;
    POINT ptPen;
};

struct DrawingObjects {
    DrawingObjects();

    cHandleTable<HDC, DeviceContext> contexts;
    cHandleTable<HBITMAP, Surface> bitmaps;
    cHandleTable<HBRUSH, Brush> brushes;
    cHandleTable<HPEN, Pen> pens;
    cHandleTable<HFONT, std::shared_ptr<cTypeface>> fonts;
    cHandleTable<HPALETTE, LOGPALETTE> palettes;
};

DrawingObjects& Drawing();

// A context as it is at this moment. It lasts for one drawing call, and then tells the screen what changed.
// Its functions take the context's coordinates.
class cCanvas {
public:
    explicit cCanvas(HDC hdc);
    ~cCanvas();
    cCanvas(const cCanvas&) = delete;
    cCanvas& operator=(const cCanvas&) = delete;

    // False if there are no pixels behind the context.
    explicit operator bool() const { return pSurface; }
    DeviceContext& Context() const { return *pContext; }

    RECT Readable() const { return rcReadable; }
    Pixel PixelAt(POINT pt) const { return pSurface->PixelAt(pt.x + ptOrigin.x, pt.y + ptOrigin.y); }

    void Fill(const RECT& rc, Pixel nPixel);
    void Copy(const RECT& rc, const cCanvas& source, POINT ptSource, RasterOp nOperation);
    void Copy(const RECT& rc, const Surface& source, POINT ptSource, RasterOp nOperation);

private:
    template <class Draw>
    void ForEachVisiblePiece(const RECT& rc, Draw draw);

    DeviceContext* pContext;
    Surface* pSurface = nullptr;
    const Window* pTopLevel = nullptr;
    POINT ptOrigin;
    RECT rcReadable;
    cRegion clip;   // on the surface
    RECT rcChanged; // likewise
};
