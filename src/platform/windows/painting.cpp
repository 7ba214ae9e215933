// Invalid regions and the messages that mend them.

#include "platform/drawing/context.h"
#include "platform/windows/desktop.h"
#include "platform/windows/queue.h"

namespace {

void AddInvalid(Window& window, const RECT& rcClient, bool bErase)
{
    // An empty part must not stir the queue, as there would be nothing to paint.
    const RECT rcInside = IntersectRect(rcClient, window.ClientRect());
    if (IsRectEmpty(rcInside))
        return;
    window.invalid.AddRoughly(rcInside);
    // Once asked for, erasing stays due until BeginPaint takes it or nothing invalid is left.
    window.bEraseDue |= bErase;
    StirQueue(window.nThreadId);
}

// Passes the rectangle down in each child's own coordinates: {50, 50, 90, 90} becomes {10, 20, 50,
// 60} for a child at (40, 30). WS_CLIPCHILDREN keeps it from the children.
void InvalidateWithChildren(Window& window, const RECT& rcClient, bool bErase)
{
    AddInvalid(window, rcClient, bErase);
    if (window.nStyle & WS_CLIPCHILDREN)
        return;
    for (Window* pChild : window.aChildren) {
        if (pChild->nStyle & WS_VISIBLE)
            InvalidateWithChildren(*pChild, OffsetRect(rcClient, -pChild->rc.left, -pChild->rc.top), bErase);
    }
}

// Searches from front to back and finds a parent before its children. Windows of other threads are
// searched through but not returned, and a hidden window hides its whole branch.
Window* FindInvalidBelow(const Window& parent, U32 nThreadId)
{
    for (Window* pChild : parent.aChildren) {
        if (!(pChild->nStyle & WS_VISIBLE))
            continue;
        if (!pChild->invalid.IsEmpty() && pChild->nThreadId == nThreadId)
            return pChild;
        if (Window* pFound = FindInvalidBelow(*pChild, nThreadId))
            return pFound;
    }
    return nullptr;
}

void PaintIfInvalid(HWND hWnd)
{
    if (const Window* pWindow = FindWindow(hWnd);
        pWindow && pWindow->IsVisible() && !pWindow->invalid.IsEmpty())
        PaintWindow(hWnd);
}

} // namespace

// Takes a region of the surface and gives each window only what it shows itself, so nothing
// covered is painted.
void InvalidateTree(Window& window, const cRegion& region, bool bErase)
{
    if (region.IsEmpty() || !(window.nStyle & WS_VISIBLE))
        return;
    const POINT ptOrigin = window.OriginOnSurface();
    // A copy, since the cached region must stay whole.
    cRegion own = window.OwnRegion();
    own.Intersect(region);
    for (const RECT& rc : own)
        AddInvalid(window, OffsetRect(rc, -ptOrigin.x, -ptOrigin.y), bErase);
    for (Window* pChild : window.aChildren)
        InvalidateTree(*pChild, region, bErase);
}

Window* FindInvalidWindow(U32 nThreadId)
{
    return FindInvalidBelow(Desktop(), nThreadId);
}

// A window that doesn't begin to paint would be asked again without end.
void PaintWindow(HWND hWnd)
{
    if (Window* pWindow = FindWindow(hWnd))
        pWindow->bPaintBegun = false;
    SendMessageA(hWnd, WM_PAINT);
    // The handler may have destroyed the window, hence the second lookup. BeginPaint and EndPaint
    // alone are enough to empty the invalid region.
    if (const Window* pWindow = FindWindow(hWnd); pWindow && !pWindow->bPaintBegun)
        EndPaint(BeginPaint(hWnd));
}

void InvalidateRect(HWND hWnd, const RECT* pRect, bool bErase)
{
    if (Window* pWindow = FindWindow(hWnd); pWindow && pWindow->pParent && pWindow->IsVisible())
        InvalidateWithChildren(*pWindow, pRect ? *pRect : pWindow->ClientRect(), bErase);
}

void ValidateRect(HWND hWnd, const RECT* pRect)
{
    if (Window* pWindow = FindWindow(hWnd)) {
        pWindow->invalid.Subtract(pRect ? *pRect : pWindow->invalid.Bounds());
        pWindow->bEraseDue &= !pWindow->invalid.IsEmpty();
    }
}

RECT GetUpdateRect(HWND hWnd)
{
    const Window* pWindow = FindWindow(hWnd);
    if (!pWindow)
        return {};
    // While WM_ERASEBKGND is handled, BeginPaint has already emptied the invalid region, so the
    // rectangle set aside answers instead.
    return IsRectEmpty(pWindow->rcErasing) ? pWindow->invalid.Bounds() : pWindow->rcErasing;
}

void UpdateWindow(HWND hWnd)
{
    PaintIfInvalid(hWnd);
    EnumChildWindows(hWnd, PaintIfInvalid);
}

PAINTSTRUCT BeginPaint(HWND hWnd)
{
    Window* pWindow = FindWindow(hWnd);
    if (!pWindow)
        return {};
    pWindow->bPaintBegun = true;
    // The window may have shrunk since the region was gathered.
    pWindow->invalid.Intersect(pWindow->ClientRect());
    const RECT rcPaint = pWindow->invalid.Bounds();
    // The region moves into the context before any handler runs, so what is invalidated during the
    // painting counts for the next WM_PAINT. The context lasts until EndPaint deletes it.
    const HDC hdc = Drawing().contexts.Add({.hWnd = hWnd, .invalid = std::exchange(pWindow->invalid, {})});

    if (std::exchange(pWindow->bEraseDue, false)) {
        pWindow->rcErasing = rcPaint;
        SendMessageA(hWnd, WM_ERASEBKGND, ToParam(hdc));
        // Erasing runs the program's code, after which the old pointer may be dead.
        if ((pWindow = FindWindow(hWnd)))
            pWindow->rcErasing = {};
    }
    return {hdc, rcPaint};
}

void EndPaint(const PAINTSTRUCT& paint)
{
    DeleteDC(paint.hdc);
}
