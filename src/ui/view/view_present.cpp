// How a view's back buffer reaches the screen: directly, or through the compose bitmap while the placement
// overlay lies on it.
#include "ui/view/view_window.h"

#include "core/fatal.h"
#include "core/locks.h"
#include "core/modes.h"
#include "gfx/hooks.h"
#include "gfx/screen.h"
#include "platform/wing.h"
#include "ui/framework/bitmaps.h"

namespace {

constexpr char MODULE_LABEL[] = "WINDOWS\\CLASS\\VIEWWIN";

// The values are frame positions in the picture: the mask starts two frame widths from the left.
enum CursorFrame : U8 { CURSOR_Invalid, CURSOR_Valid, CURSOR_Mask };

// The two lines around a dragged-out site.
constexpr struct {
    int nInset;
    // Width and height of the ellipse that rounds the corners.
    int nCorner;
} aOutlines[] = {{7, 18}, {10, 14}};

void CopyRect(HDC hdcTo, HDC hdcFrom, const RECT& rc)
{
    WinGBitBlt(hdcTo, rc.left, rc.top, rc.Width(), rc.Height(), hdcFrom, rc.left, rc.top);
}

void DrawDebugFrames(HDC hdc, const std::vector<RECT>& aParts, const RECT& rcClient)
{
    int nIndex = 0;
    for (const RECT& rcPart : aParts) {
        const RECT rcClipped = IntersectRect(rcPart, rcClient);
        // Red shows the part within the window, green the whole one. Green is drawn last, so red
        // remains visible only where the window cuts a part off.
        FrameRect(hdc, rcClipped, hbrRed);
        TextOutA(hdc, rcClipped.left + 2, rcClipped.top + 2, std::to_string(nIndex++));
        FrameRect(hdc, rcPart, hbrGreen);
    }
}

} // namespace

void ReportUpdateRect(cView* pView, const RECT& rcChanged)
{
    if (pView->pWindow)
        pView->pWindow->AddUpdateRect(rcChanged);
}

void ReportFlush(cView* pView)
{
    if (pView->pWindow)
        pView->pWindow->FlushUpdateRects();
}

bool IsRightDragScrolling()
{
    return pViewWindow && pViewWindow->IsDragScrolling();
}

void cViewWindow::AddUpdateRect(const RECT& rcNew)
{
    // When everything is to be presented, FlushUpdateRects copies the whole client area, so single
    // rectangles add nothing.
    if (!pView || pView->bPresentAll)
        return;
    if (!Verify(rcNew.right >= rcNew.left, {MODULE_LABEL, 1575},
                "prcNewUpdate->right >= prcNewUpdate->left") ||
        !Verify(rcNew.bottom >= rcNew.top, {MODULE_LABEL, 1576}, "prcNewUpdate->bottom >= prcNewUpdate->top"))
        return;
    const cLockGuard lock(ViewLock);
    UpdateRects.Add(rcNew);
}

void cViewWindow::FlushUpdateRects()
{
    if (!pView)
        return;
    const cLockGuard lock(ViewLock);
    if (!IsWindowVisible(hWnd)) {
        // A hidden window shows nothing, and its rectangles would otherwise pile up.
        UpdateRects.Clear();
        return;
    }

    const cWindowDC hdc(hWnd);
    const cPaletteSelection palette(hdc, hGamePalette);
    if (bDebugUpdateFill)
        Rectangle(hdc, rcClient);
    if (pView->bPresentAll) {
        UpdateRects.Clear();
        PresentPart(hdc, rcClient);
    } else {
        PresentUpdateRects(hdc);
    }

    // When the view has scrolled, another site lies under the mouse.
    if (std::exchange(bOverlayRecheck, false) || (pView->bPresentAll && !bDragScrolling))
        RecheckOverlay();
}

void cViewWindow::PresentUpdateRects(HDC hdc)
{
    std::vector<RECT> aParts = UpdateRects.TakeMerged();
    for (RECT& rcPart : aParts) {
        // Changes are recorded in back buffer coordinates: with an offset of 12, a left edge at 40
        // is drawn at 28. The result is stored back because the debug frames need window
        // coordinates too.
        rcPart = OffsetRect(rcPart, -pView->nOffsetX, -pView->nOffsetY);
        PresentPart(hdc, IntersectRect(rcPart, rcClient));
    }
    if (bDebugUpdateFrames)
        DrawDebugFrames(hdc, aParts, rcClient);
}

void cViewWindow::PresentPart(HDC hdc, const RECT& rcPart)
{
    if (IsRectEmpty(rcPart))
        return;
    if (IsPlacing()) {
        // BlitComposed reads only the compose bitmap, so the changed pixels have to be copied
        // there first.
        CopyToCompose(rcPart);
        BlitComposed(hdc, rcPart);
    } else {
        BlitBackBuffer(hdc, rcPart);
    }
}

void cViewWindow::OnEraseBackground(HDC hdc)
{
    if (!IsWindowVisible(hWnd))
        return;
    const cPaletteSelection palette(hdc, hGamePalette);
    const RECT rcUpdate = GetUpdateRect(hWnd);
    // Without an update region the whole client area is drawn.
    const RECT rcErase = IsRectEmpty(rcUpdate) ? rcClient : rcUpdate;
    if (!pView || !pView->bDrawn)
        TileBitmap(hdc, rcClient, hPanelTexture);
    else if (IsPlacing() && bInGameLoop)
        BlitComposed(hdc, rcErase);
    else
        BlitBackBuffer(hdc, rcErase);
}

void cViewWindow::OnPaint()
{
    // Constructed even if nothing is drawn below, because it validates the update region; without
    // that Windows would keep sending WM_PAINT. Outside a placement the erase handler has already
    // drawn the view.
    const cPaintDC hdc(hWnd);
    if (!IsPlacing() || !bInGameLoop)
        return;
    const cPaletteSelection palette(hdc, hGamePalette);
    BlitComposed(hdc, hdc.rcPaint);
}

void cViewWindow::BlitBackBuffer(HDC hdc, const RECT& rcPart) const
{
    const cSelection bitmap(hdcWinG, pView->hBitmap);
    WinGBitBlt(hdc, rcPart.left, rcPart.top, rcPart.Width(), rcPart.Height(), hdcWinG,
               rcPart.left + pView->nOffsetX, rcPart.top + pView->nOffsetY);
}

void cViewWindow::CopyToCompose(const RECT& rcPart)
{
    // Nothing is clipped here, so rcPart must lie within the client area. A compose row is as many
    // bytes long as the client is wide: at a width of 640, pixel (10, 2) is byte 1290.
    for (int y = rcPart.top; y < rcPart.bottom; ++y)
        std::copy_n(pView->scrLine[y + pView->nOffsetY] + rcPart.left + pView->nOffsetX, rcPart.Width(),
                    pComposeBits + y * rcClient.right + rcPart.left);
}

void cViewWindow::BlitComposed(HDC hdc, const RECT& rcPart) const
{
    // Held from drawing the overlay to restoring what was under it, so that rcPlacePixels cannot
    // change in between under the same lock and the compose bitmap ends up without the overlay.
    const cLockGuard lock(ViewLock);
    const cSelection compose(hdcWinG, hCompose);
    const cSelection saveUnder(hdcWinG2, hSaveUnder);
    const bool bWithOverlay = !bOverlaySuppressed && RectsOverlap(rcPlacePixels, rcPart);
    if (bWithOverlay)
        DrawOverlay(hdcWinG);
    CopyRect(hdc, hdcWinG, rcPart);
    if (bWithOverlay)
        RestoreOverlay(hdcWinG);
}

// What it covers is kept in hdcWinG2 until RestoreOverlay.
void cViewWindow::DrawOverlay(HDC hdcCompose) const
{
    // Must come before any drawing, as RestoreOverlay copies back just this rectangle.
    CopyRect(hdcWinG2, hdcCompose, IntersectRect(rcPlacePixels, rcClient));

    // A site one cell wide or high shows the picture at its first tile and, if longer, at its
    // last. One that extends both ways, as a cave can, gets the outlines alone.
    const bool bLine = ptAnchorCell.x == ptEndCell.x || ptAnchorCell.y == ptEndCell.y;
    if (bPlacing || bLine)
        DrawCursorPicture(hdcCompose, TopLeft(rcPlacePixels));
    if (bPlacing || ptAnchorCell == ptEndCell)
        return;

    const cSelection pen(hdcCompose, bPlacementValid ? hpenWhite : hpenRed);
    // The hollow brush keeps RoundRect from filling the site.
    const cSelection brush(hdcCompose, GetStockObject(HOLLOW_BRUSH));
    for (const auto [nInset, nCorner] : aOutlines)
        RoundRect(hdcCompose, InflateRect(rcPlacePixels, -nInset, -nInset), nCorner, nCorner);
    if (bLine)
        DrawCursorPicture(hdcCompose,
                          {rcPlacePixels.right - (TILE_SIZE - 1), rcPlacePixels.bottom - (TILE_SIZE - 1)});
}

void cViewWindow::RestoreOverlay(HDC hdcCompose) const
{
    CopyRect(hdcCompose, hdcWinG2, IntersectRect(rcPlacePixels, rcClient));
}

// Cut to the placement, since only that is saved and repainted.
void cViewWindow::DrawCursorPicture(HDC hdcCompose, POINT pt) const
{
    // Callers pass a point inside the placement, so only the right and bottom can be cut, and the
    // source may start at the frame's left edge.
    const RECT rc = IntersectRect(RectAt(pt.x, pt.y, nPictureFrameWidth, nPictureHeight), rcPlacePixels);
    const auto DrawFrame = [&](CursorFrame nFrame, RasterOp nOperation) {
        DrawBitmapPart(hdcCompose, pt.x, pt.y, hPicture,
                       RectAt(nFrame * nPictureFrameWidth, 0, rc.Width(), rc.Height()), nOperation);
    };
    // The mask goes first: its white leaves the view as it is and its black clears the shape. The
    // frame is then combined into that hole, and its black background changes nothing around it.
    DrawFrame(CURSOR_Mask, SRCAND);
    DrawFrame(bPlacementValid ? CURSOR_Valid : CURSOR_Invalid, SRCPAINT);
}
