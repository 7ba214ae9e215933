/*
 * Keeps the objects behind the drawing handles and turns a context into pixels that can be drawn
 * on. The selecting and setting calls swap a field of the DeviceContext and return the old value.
 * A drawing call makes a cCanvas, which works out surface, origin and clip from the context as it
 * is then. Fill and Copy go through ForEachVisiblePiece, which cuts them to the clip and collects
 * what changed, and the destructor reports that to the screen.
 */
#include "platform/drawing/context.h"

#include "platform/host/typeface.h"
#include "platform/system/lasting.h"
#include "platform/threads.h"
#include "platform/windows/desktop.h"
#include "platform/windows/screen.h"
#include "platform/wing.h"

namespace {

constexpr int DEFAULT_FONT_HEIGHT = 12;

// Sets a field of a context and returns what it was.
template <class Value>
Value Exchange(HDC hdc, Value DeviceContext::*pField, Value value)
{
    // An unknown handle changes nothing and yields an empty value.
    DeviceContext* pContext = Drawing().contexts.Find(hdc);
    return pContext ? std::exchange(pContext->*pField, value) : Value{};
}

// A null tool is ignored, so a context keeps the brush, pen or font that it has.
template <class Tool>
Tool SelectTool(HDC hdc, Tool DeviceContext::*pField, Tool hTool)
{
    return hTool ? Exchange(hdc, pField, hTool) : nullptr;
}

} // namespace

// The stock objects are made in the order of their numbers.
DrawingObjects::DrawingObjects()
{
    // GetStockObject makes a handle straight from the stock number, so this order must match
    // StockBrush, and that of the pens StockPen. The last brush has no pixel and is the hollow
    // one.
    for (const Brush& brush : {Brush{0xFFFFFF}, {0xC0C0C0}, {0x404040}, {0x000000}, {}})
        brushes.Add(brush);
    for (const Pen& pen : {Pen{1, 0xFFFFFF}, {1, 0x000000}, {0, 0}})
        pens.Add(pen);
    // Has to be the first font, as DEFAULT_FONT is handle 1.
    fonts.Add(std::make_shared<cTypeface>(DEFAULT_FONT_HEIGHT, false));
}

DrawingObjects& Drawing()
{
    return Lasting<DrawingObjects>();
}

// Lets several threads draw through one WinG context, each on its own bitmap. A thread that has
// selected none gets a new, null entry.
HBITMAP& DeviceContext::SelectedBitmap()
{
    return bitmaps[bBitmapPerThread ? GetCurrentThreadId() : 0];
}

// A memory context draws on its selected bitmap, a window on the surface of its top-level window.
// If neither is found, pSurface stays null and the clip empty, so that Fill and Copy do nothing.
cCanvas::cCanvas(HDC hdc) : pContext(Drawing().contexts.Find(hdc))
{
    if (!pContext)
        return;
    if (!pContext->hWnd) {
        pSurface = Drawing().bitmaps.Find(pContext->SelectedBitmap());
        rcReadable = pSurface ? pSurface->Bounds() : RECT{};
        clip = cRegion(rcReadable);
    } else if (Window* pWindow = FindWindow(pContext->hWnd); pWindow && pWindow->pParent) {
        pTopLevel = &pWindow->TopLevel();
        pSurface = &pWindow->TopLevel().surface;
        // Added to client coordinates, this gives those of the surface: with an origin of (30, 0),
        // client x = 5 is surface x = 35.
        ptOrigin = pWindow->OriginOnSurface();
        rcReadable =
            IntersectRect(pWindow->ClientRect(), OffsetRect(pSurface->Bounds(), -ptOrigin.x, -ptOrigin.y));
        clip = pWindow->OwnRegion();
        // A copy, because it is moved to surface coordinates while the context must keep its own
        // in client coordinates.
        if (std::optional<cRegion> invalid = pContext->invalid) {
            invalid->Offset(ptOrigin);
            clip.Intersect(*invalid);
        }
    }
}

cCanvas::~cCanvas()
{
    // Bitmaps have no top-level window and nothing to report.
    if (pTopLevel)
        MarkScreenDirty(*pTopLevel, rcChanged);
}

// Takes rc in the context's coordinates and hands out pieces in the surface's. The rectangles of a
// region don't overlap, so no pixel is drawn twice, which matters for operations that combine with
// what is there.
template <class Draw>
void cCanvas::ForEachVisiblePiece(const RECT& rc, Draw draw)
{
    const RECT rcOnSurface = OffsetRect(rc, ptOrigin.x, ptOrigin.y);
    for (const RECT& rcVisible : clip) {
        if (const RECT rcPiece = IntersectRect(rcVisible, rcOnSurface); !IsRectEmpty(rcPiece)) {
            draw(rcPiece);
            rcChanged = UnionRect(rcChanged, rcPiece);
        }
    }
}

void cCanvas::Fill(const RECT& rc, Pixel nPixel)
{
    ForEachVisiblePiece(rc, [&](const RECT& rcPiece) { pSurface->Fill(rcPiece, nPixel); });
}

void cCanvas::Copy(const RECT& rc, const cCanvas& source, POINT ptSource, RasterOp nOperation)
{
    const POINT ptShift = TopLeft(rc) - ptSource;
    // Cuts rc down to what the source can supply: a copy to x = 10 from source x = 0, with 5
    // readable columns, keeps 10 to 15. A source without pixels leaves nothing, so its null
    // surface is not touched below.
    const RECT rcCopied = IntersectRect(rc, OffsetRect(source.rcReadable, ptShift.x, ptShift.y));
    if (!IsRectEmpty(rcCopied))
        Copy(rcCopied, *source.pSurface, TopLeft(rcCopied) - ptShift + source.ptOrigin, nOperation);
}

// Here ptSource is in the source surface's own coordinates, while rc is still in the context's.
void cCanvas::Copy(const RECT& rc, const Surface& source, POINT ptSource, RasterOp nOperation)
{
    // Within one surface, an early piece could overwrite pixels that a later one has yet to read.
    // So the source is copied out first; the second call then sees a different surface.
    if (&source == pSurface) {
        Surface snapshot({rc.Width(), rc.Height()}, source.pColours);
        CopyPixels(snapshot, snapshot.Bounds(), source, ptSource);
        return Copy(rc, snapshot, {}, nOperation);
    }
    // Leads from a point on the target surface to its source pixel. With rc at (10, 10), an origin
    // of (30, 0) and ptSource (0, 0) it is (-40, -10), which takes (40, 10) to (0, 0).
    const POINT ptToSource = ptSource - TopLeft(rc) - ptOrigin;
    ForEachVisiblePiece(rc, [&](const RECT& rcPiece) {
        CopyPixels(*pSurface, rcPiece, source, TopLeft(rcPiece) + ptToSource, nOperation);
    });
}

HDC GetDC(HWND hWnd)
{
    return Drawing().contexts.Add({.hWnd = hWnd ? hWnd : GetDesktopWindow()});
}

// Has no pixels until a bitmap is selected.
HDC CreateCompatibleDC()
{
    return Drawing().contexts.Add({});
}

HDC WinGCreateDC()
{
    return Drawing().contexts.Add({.bBitmapPerThread = true});
}

void DeleteDC(HDC hdc)
{
    Drawing().contexts.Remove(hdc);
}

// Unlike the other tools, a bitmap can be deselected with null.
HBITMAP SelectObject(HDC hdc, HBITMAP hBitmap)
{
    DeviceContext* pContext = Drawing().contexts.Find(hdc);
    if (!pContext)
        return nullptr;
    const HBITMAP hBefore = std::exchange(pContext->SelectedBitmap(), hBitmap);
    if (!hBitmap && pContext->bBitmapPerThread)
        pContext->bitmaps.erase(GetCurrentThreadId()); // threads come and go
    return hBefore;
}

HBRUSH SelectObject(HDC hdc, HBRUSH hBrush)
{
    return SelectTool(hdc, &DeviceContext::hBrush, hBrush);
}

HPEN SelectObject(HDC hdc, HPEN hPen)
{
    return SelectTool(hdc, &DeviceContext::hPen, hPen);
}

HFONT SelectObject(HDC hdc, HFONT hFont)
{
    return SelectTool(hdc, &DeviceContext::hFont, hFont);
}

void DeleteObject(HBITMAP hBitmap)
{
    Drawing().bitmaps.Remove(hBitmap);
}

void DeleteObject(HBRUSH hBrush)
{
    // The stock brushes have the numbers up to HOLLOW_BRUSH and must survive, as GetStockObject
    // goes on handing them out. The pens are kept likewise.
    if (hBrush.nValue > HOLLOW_BRUSH)
        Drawing().brushes.Remove(hBrush);
}

void DeleteObject(HPEN hPen)
{
    if (hPen.nValue > NULL_PEN)
        Drawing().pens.Remove(hPen);
}

void DeleteObject(HFONT hFont)
{
    if (hFont != DEFAULT_FONT)
        Drawing().fonts.Remove(hFont);
}

void DeleteObject(HPALETTE hPalette)
{
    Drawing().palettes.Remove(hPalette);
}

COLORREF SetTextColor(HDC hdc, COLORREF nColour)
{
    return Exchange(hdc, &DeviceContext::nTextColour, nColour);
}

COLORREF SetBkColor(HDC hdc, COLORREF nColour)
{
    return Exchange(hdc, &DeviceContext::nBackgroundColour, nColour);
}

BackgroundMode SetBkMode(HDC hdc, BackgroundMode nMode)
{
    return Exchange(hdc, &DeviceContext::nBackgroundMode, nMode);
}

TextAlign SetTextAlign(HDC hdc, TextAlign nAlign)
{
    return Exchange(hdc, &DeviceContext::nTextAlign, nAlign);
}

void MoveToEx(HDC hdc, int x, int y)
{
    Exchange(hdc, &DeviceContext::ptPen, {x, y});
}

HPALETTE CreatePalette(const LOGPALETTE& palette)
{
    return Drawing().palettes.Add(palette);
}

HPALETTE SelectPalette(HDC hdc, HPALETTE hPalette, bool /*bBackground*/)
{
    return Exchange(hdc, &DeviceContext::hPalette, hPalette);
}

// Pixels hold full colours, so there is no system palette to fill, and 0 says that no entry
// changed.
int RealizePalette(HDC)
{
    return 0;
}

void UpdateColors(HDC) {}

int GetDeviceCaps(HDC, DeviceCapability nCapability)
{
    return nCapability == BITSPIXEL ? 32 : -1;
}

int GetSystemPaletteEntries(HDC, std::span<PALETTEENTRY>)
{
    return 0;
}

void SetSystemPaletteUse(HDC, SystemPaletteUse) {}
