// Where windows lie, what of them can be seen, and what a change uncovers.

#include "platform/windows/desktop.h"
#include "platform/windows/input.h"
#include "platform/windows/screen.h"

#include <utility>

namespace {

U64 nLayout = 1; // counts the changes, so that a window knows when its region is out of date

bool HasOwnVisibility(const Window& window)
{
    return window.nStyle & WS_VISIBLE;
}

// Cuts out the visible children of a window that lie above one of them, or else all.
void SubtractChildren(cRegion& region, Window& parent, const Window* pAbove = nullptr)
{
    // Children's rectangles are relative to this window, while regions are relative to the
    // top-level's surface, so each is shifted by the window's origin there.
    const POINT ptOrigin = parent.OriginOnSurface();
    for (const Window* pChild : parent.aChildren) {
        // The list runs from front to back, so stopping at pAbove leaves the siblings behind it
        // out. A null pAbove matches no child, and all the visible ones are cut.
        if (pChild == pAbove)
            break;
        if (HasOwnVisibility(*pChild))
            region.Subtract(OffsetRect(pChild->rc, ptOrigin.x, ptOrigin.y));
    }
}

// Gives a top-level the size it is allowed and a surface to match. The overlap with the old pixels
// is kept from the top left: growing from 640x480 to 800x600 carries over all the old 640x480.
// ChangeLayout calls it before it measures the new region, since a top-level's region is read from
// its surface.
void FitSurface(Window& topLevel)
{
    topLevel.rc = LimitedToHost(topLevel);
    const SIZE size = {topLevel.rc.Width(), topLevel.rc.Height()};
    if (size == topLevel.surface.size)
        return;
    Surface fitted(size);
    CopyPixels(fitted, IntersectRect(fitted.Bounds(), topLevel.surface.Bounds()), topLevel.surface, {});
    topLevel.surface = std::move(fitted);
}

RECT RectOnSurface(Window& window)
{
    const POINT ptOrigin = window.OriginOnSurface();
    return OffsetRect(window.ClientRect(), ptOrigin.x, ptOrigin.y);
}

// Yields the zero point when no window is found, so a null handle stands for the screen in
// MapWindowPoints.
POINT OriginOf(HWND hWnd)
{
    const Window* pWindow = FindWindow(hWnd);
    return pWindow ? pWindow->OriginOnScreen() : POINT{};
}

// Corner and size are chosen apart, and a negative size becomes zero. With SWP_NOMOVE, {10, 20,
// 110, 70} asked to become {0, 0, 300, -5} ends as {10, 20, 310, 20}.
RECT PlaceAfter(const RECT& rcNow, const RECT& rcWanted, U32 nFlags)
{
    const RECT& rcCorner = nFlags & SWP_NOMOVE ? rcNow : rcWanted;
    const RECT& rcSize = nFlags & SWP_NOSIZE ? rcNow : rcWanted;
    return RectAt(rcCorner.left, rcCorner.top, std::max(rcSize.Width(), 0), std::max(rcSize.Height(), 0));
}

} // namespace

// The part of the surface that the window and its children fill together, found by going up: the
// parent's part, cut to this window, less the visible siblings in front. A hidden parent empties
// it too. Each top-level has a surface of its own, so other top-levels don't count here.
cRegion Window::CoveredRegion()
{
    if (!pParent || !HasOwnVisibility(*this))
        return {};
    if (IsTopLevel())
        return cRegion(surface.Bounds());
    cRegion region = pParent->CoveredRegion();
    region.Intersect(RectOnSurface(*this));
    SubtractChildren(region, *pParent, this);
    return region;
}

const cRegion& Window::OwnRegion()
{
    // The stamp is renewed as it is compared, so the region is worked out at most once for each
    // layout.
    if (std::exchange(nOwnRegionLayout, nLayout) != nLayout) {
        ownRegion = CoveredRegion();
        SubtractChildren(ownRegion, *this);
    }
    return ownRegion;
}

// Runs a change to place, order or visibility and invalidates what it altered. Every such change
// must go through here, or the cached regions go stale and uncovered parts stay unpainted.
void ChangeLayout(Window& window, const std::function<void()>& change)
{
    const cRegion before = window.CoveredRegion();
    const RECT rcBefore = RectOnSurface(window);
    change();
    if (window.IsTopLevel())
        FitSurface(window);
    // Must follow the change and precede InvalidateTree, which asks each window for its cached
    // region.
    ++nLayout;

    cRegion gained = window.CoveredRegion();
    cRegion lost = before;
    lost.Subtract(gained);
    // A window that kept its place still has good pixels where it was seen before, so only the
    // newly seen part is painted. One that moved from x 0..100 to 50..150 loses 0..50 and paints
    // all of 50..150.
    if (RectOnSurface(window) == rcBefore)
        gained.Subtract(before);
    // Whatever lay behind may show in the lost part, so it is offered to the whole tree of the
    // top-level.
    InvalidateTree(window.TopLevel(), lost, true);
    InvalidateTree(window, gained, true);

    if (window.IsTopLevel())
        ArrangeScreen();
    NoteLayoutChange();
}

// Brings the window before the first sibling of its own or a lower level, so it can't pass a
// higher one: among levels 3, 1, 1 a window of level 1 comes second. Without bToTop nothing
// matches and it goes to the very back. The window must have a parent.
void MoveInOrder(Window& window, bool bToTop)
{
    std::vector<Window*>& aSiblings = window.pParent->aChildren;
    std::erase(aSiblings, &window);
    const auto IsBehind = [&](const Window* pSibling) { return bToTop && pSibling->nLevel <= window.nLevel; };
    aSiblings.insert(std::ranges::find_if(aSiblings, IsBehind), &window);
}

void ShowWindow(HWND hWnd, ShowCommand nCommand)
{
    const bool bShow = nCommand != SW_HIDE;
    if (HasVisibleStyle(hWnd) == bShow)
        return;
    SendMessageA(hWnd, WM_SHOWWINDOW, bShow);
    // The handler of WM_SHOWWINDOW may have destroyed the window, so it is looked up again.
    if (Window* pWindow = FindWindow(hWnd); pWindow && pWindow->pParent && !pWindow->bDying) {
        ChangeLayout(*pWindow, [&] {
            pWindow->nStyle = bShow ? pWindow->nStyle | WS_VISIBLE : pWindow->nStyle & ~WS_VISIBLE;
        });
    }
}

bool IsWindowVisible(HWND hWnd)
{
    const Window* pWindow = FindWindow(hWnd);
    return pWindow && pWindow->IsVisible();
}

bool HasVisibleStyle(HWND hWnd)
{
    const Window* pWindow = FindWindow(hWnd);
    return pWindow && HasOwnVisibility(*pWindow);
}

void SetWindowPos(HWND hWnd, const RECT& rc, U32 nFlags)
{
    Window* pWindow = FindWindow(hWnd);
    if (!pWindow || !pWindow->pParent)
        return;
    const RECT rcClientBefore = pWindow->ClientRect();
    ChangeLayout(*pWindow, [&] {
        pWindow->rc = PlaceAfter(pWindow->rc, rc, nFlags);
        if (!(nFlags & SWP_NOZORDER))
            MoveInOrder(*pWindow, true);
    });
    // Sent after the layout has settled, so that the handler sees the new size. From here on only
    // the handle is used, since the handler may destroy the window.
    if (const RECT rcClient = pWindow->ClientRect(); rcClient != rcClientBefore)
        SendMessageA(hWnd, WM_SIZE, SIZE_RESTORED, MAKELONG(rcClient.right, rcClient.bottom));
    if (nFlags & SWP_SHOWWINDOW)
        ShowWindow(hWnd, SW_SHOWNA);
}

void MoveWindow(HWND hWnd, const RECT& rc, bool bRepaint)
{
    SetWindowPos(hWnd, rc, bRepaint ? SWP_NOZORDER : SWP_NOZORDER | SWP_NOREDRAW);
}

void BringWindowToTop(HWND hWnd)
{
    // The empty rectangle is ignored under these flags. Without SWP_NOZORDER, the change of order
    // is all that is left.
    SetWindowPos(hWnd, {}, SWP_NOMOVE | SWP_NOSIZE);
}

void SetForegroundWindow(HWND hWnd)
{
    BringWindowToTop(hWnd);
}

RECT GetClientRect(HWND hWnd)
{
    const Window* pWindow = FindWindow(hWnd);
    return pWindow ? pWindow->ClientRect() : RECT{};
}

RECT GetWindowRect(HWND hWnd)
{
    return MapWindowPoints(hWnd, nullptr, GetClientRect(hWnd));
}

POINT ClientToScreen(HWND hWnd, POINT pt)
{
    return pt + OriginOf(hWnd);
}

POINT ScreenToClient(HWND hWnd, POINT pt)
{
    return pt - OriginOf(hWnd);
}

POINT MapWindowPoints(HWND hFrom, HWND hTo, POINT pt)
{
    return ScreenToClient(hTo, ClientToScreen(hFrom, pt));
}

RECT MapWindowPoints(HWND hFrom, HWND hTo, const RECT& rc)
{
    // Mapping only shifts, so the image of the zero point serves for the whole rectangle.
    const POINT ptShift = MapWindowPoints(hFrom, hTo, POINT{});
    return OffsetRect(rc, ptShift.x, ptShift.y);
}

int GetSystemMetrics(SystemMetric nMetric)
{
    return nMetric == SM_CXSCREEN ? Desktop().rc.right : nMetric == SM_CYSCREEN ? Desktop().rc.bottom : 0;
}
