// Brushes, pens, and what they draw.

#include "platform/drawing/context.h"

#include <cmath>
#include <cstdlib>

namespace {

// The canvas must have a context, so callers test it first. A pen that is gone counts as the null
// pen, of width 0.
Pen SelectedPen(const cCanvas& canvas)
{
    const Pen* pPen = Drawing().pens.Find(canvas.Context().hPen);
    return pPen ? *pPen : Pen{};
}

// A hollow or unknown brush paints nothing.
void FillWithBrush(cCanvas& canvas, const RECT& rc, HBRUSH hBrush)
{
    if (const Brush* pBrush = Drawing().brushes.Find(hBrush); pBrush && pBrush->nPixel)
        canvas.Fill(rc, *pBrush->nPixel);
}

// As a region, the frame has corners that are drawn once. Width 0 leaves nothing; a width that
// uses up the inside leaves no hole, and the whole rectangle is filled.
void Outline(cCanvas& canvas, const RECT& rc, int nWidth, Pixel nPixel)
{
    cRegion outline(rc);
    outline.Subtract(InflateRect(rc, -nWidth, -nWidth));
    for (const RECT& rcSide : outline)
        canvas.Fill(rcSide, nPixel);
}

// The corners may be given either way round.
RECT ShapeRect(const RECT& rc, const Pen& pen)
{
    // Without a pen the shape is a pixel smaller at the right and bottom: corners at 0 and 10
    // cover 0 to 8 instead of 0 to 9.
    const int nShort = pen.nWidth == 0 ? 1 : 0;
    return {std::min(rc.left, rc.right), std::min(rc.top, rc.bottom), std::max(rc.left, rc.right) - nShort,
            std::max(rc.top, rc.bottom) - nShort};
}

// Row y of a rectangle whose corners are the quarters of an ellipse of that size.
RECT RoundedRow(const RECT& rc, SIZE corner, int y)
{
    if (y < rc.top || y >= rc.bottom)
        return {};
    // std::clamp needs a limit that isn't below 0, hence the max. The height needs none, since a
    // row between top and bottom proves it positive.
    const double fRadiusX = std::clamp(corner.cx, 0, std::max(rc.Width(), 0)) / 2.0;
    const double fRadiusY = std::clamp(corner.cy, 0, rc.Height()) / 2.0;
    // How far the middle of the row lies above the centre of the corner's ellipse, or below it in
    // the lower half. For a corner of 10 by 10 the top row has 5 - 0 - 0.5 = 4.5, and an inset of
    // 5 * (1 - sqrt(1 - 0.81)), rounded to 3. Where it isn't positive the row has full width; that
    // also rules out a division by a zero radius.
    const double fRise = fRadiusY - std::min(y - rc.top, rc.bottom - 1 - y) - 0.5;
    const double fInset =
        fRise > 0 ? fRadiusX * (1 - std::sqrt(1 - fRise * fRise / (fRadiusY * fRadiusY))) : 0;
    const int nInset = static_cast<int>(std::lround(fInset));
    return {rc.left + nInset, y, rc.right - nInset, y + 1};
}

// The part of that row which lies at least nDepth pixels inside the shape.
RECT InnerRow(const RECT& rc, SIZE corner, int y, int nDepth)
{
    // A pixel is deep enough if the shape also covers those nDepth above and below it, so both
    // rows are moved onto y and intersected. Near the top and bottom one of them lies outside the
    // shape and empties the result.
    const RECT rcAbove = OffsetRect(RoundedRow(rc, corner, y - nDepth), 0, nDepth);
    const RECT rcBelow = OffsetRect(RoundedRow(rc, corner, y + nDepth), 0, -nDepth);
    return IntersectRect(InflateRect(RoundedRow(rc, corner, y), -nDepth, 0), IntersectRect(rcAbove, rcBelow));
}

} // namespace

HBRUSH GetStockObject(StockBrush nBrush)
{
    return HBRUSH(nBrush);
}

HPEN GetStockObject(StockPen nPen)
{
    return HPEN(nPen);
}

HBRUSH CreateSolidBrush(COLORREF nColour)
{
    return Drawing().brushes.Add({SwapRedAndBlue(nColour)});
}

HPEN CreatePen(int nWidth, COLORREF nColour)
{
    // At least 1, because width 0 is kept for the null pen.
    return Drawing().pens.Add({std::max(nWidth, 1), SwapRedAndBlue(nColour)});
}

void FillRect(HDC hdc, const RECT& rc, HBRUSH hBrush)
{
    cCanvas canvas(hdc);
    FillWithBrush(canvas, rc, hBrush);
}

void FrameRect(HDC hdc, const RECT& rc, HBRUSH hBrush)
{
    cCanvas canvas(hdc);
    if (const Brush* pBrush = Drawing().brushes.Find(hBrush); pBrush && pBrush->nPixel)
        Outline(canvas, rc, 1, *pBrush->nPixel);
}

void Rectangle(HDC hdc, const RECT& rc)
{
    cCanvas canvas(hdc);
    // SelectedPen and Context need a context, which a bad handle doesn't have.
    if (!canvas)
        return;
    const Pen pen = SelectedPen(canvas);
    const RECT rcShape = ShapeRect(rc, pen);
    FillWithBrush(canvas, rcShape, canvas.Context().hBrush);
    // After the filling, which covers the outline's pixels too.
    Outline(canvas, rcShape, pen.nWidth, pen.nPixel);
}

void RoundRect(HDC hdc, const RECT& rc, int nCornerWidth, int nCornerHeight)
{
    cCanvas canvas(hdc);
    if (!canvas)
        return;
    const Pen pen = SelectedPen(canvas);
    const RECT rcShape = ShapeRect(rc, pen);
    const RECT rcRows = IntersectRect(rcShape, canvas.Readable());
    const SIZE corner = {nCornerWidth, nCornerHeight};
    for (int y = rcRows.top; y < rcRows.bottom; ++y) {
        const RECT rcInner = InnerRow(rcShape, corner, y, pen.nWidth);
        FillWithBrush(canvas, rcInner, canvas.Context().hBrush);
        // What the inner part leaves of the row: a piece at either end, or the whole row within
        // the pen's width of the top or bottom.
        cRegion edge(RoundedRow(rcShape, corner, y));
        edge.Subtract(rcInner);
        for (const RECT& rcEdge : edge)
            canvas.Fill(rcEdge, pen.nPixel);
    }
}

void LineTo(HDC hdc, int x, int y)
{
    cCanvas canvas(hdc);
    if (!canvas)
        return;
    const Pen pen = SelectedPen(canvas);
    const POINT ptFrom = std::exchange(canvas.Context().ptPen, {x, y});
    const POINT ptWay = POINT{x, y} - ptFrom;
    // One step per pixel of the longer way, so that the line has no gaps.
    const int nSteps = std::max(std::abs(ptWay.x), std::abs(ptWay.y));
    // The end point is left out, so a line of no length draws nothing and never divides by zero.
    // From (0, 0) to (4, 2) it visits (0, 0), (1, 1), (2, 1) and (3, 2).
    for (int nStep = 0; nStep < nSteps; ++nStep) {
        const auto Along = [&](int nWay) {
            return static_cast<int>(std::lround(1.0 * nWay * nStep / nSteps));
        };
        const POINT pt = ptFrom + POINT{Along(ptWay.x), Along(ptWay.y)};
        // A square around the point: width 3 at x = 10 covers 9 to 11. With the null pen it is
        // empty, and just the pen's position moves.
        canvas.Fill(RectAt(pt.x - pen.nWidth / 2, pt.y - pen.nWidth / 2, pen.nWidth, pen.nWidth), pen.nPixel);
    }
}
