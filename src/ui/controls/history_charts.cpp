// The line graph of the colony's past, and the bar chart of its present stock.

#include "ui/controls/history_curves.h"
#include "ui/controls/history_window.h"
#include "ui/framework/frame_window.h"

namespace {

constexpr int PICTURE_AxisPieces = 30131; // a cross, from which the corner and the ends are cut
constexpr RECT AXIS_Corner = RectAt(0, 3, 13, 13);
constexpr RECT AXIS_TopEnd = RectAt(6, 0, 3, 3);
constexpr RECT AXIS_LeftEnd = RectAt(0, 6, 13, 3);
constexpr RECT AXIS_RightEnd = RectAt(6, 6, 3, 3);
constexpr int AXIS_PIECE = 64;
constexpr int AXIS_WIDTH = 3;

constexpr int GRAPH_LEFT = 12;
constexpr int GRAPH_RIGHT = 10;
constexpr int GRAPH_BELOW = 16; // the base line
// Pixels between two neighbouring points of a curve.
constexpr int POINT_PITCH = 5;
constexpr int BARS_BELOW = 48;

void DrawLevelAxis(HDC hdc, int xLeft, int xRight, int y)
{
    // The last piece may run past xRight. Both callers pass the window's width, so the excess is
    // cut off there.
    for (int x = xLeft; x < xRight; x += AXIS_PIECE)
        DrawBitmapPart(hdc, x, y, hbmAxisEdgeH, RectAt(8, 5, AXIS_PIECE, AXIS_WIDTH));
    DrawPicturePart(hdc, xRight - 4, y, PICTURE_AxisPieces, AXIS_RightEnd);
}

void DrawGraphAxes(HDC hdc, int nWidth, int yBase)
{
    // The last piece is cut to what remains, as the area below the base line is visible: a base at
    // 150 takes pieces of 64, 64 and 22.
    for (int y = 0; y < yBase; y += AXIS_PIECE)
        DrawBitmapPart(hdc, GRAPH_LEFT - 1, y, hbmAxisEdgeV,
                       RectAt(5, 8, AXIS_WIDTH, std::min(AXIS_PIECE, yBase - y)));
    DrawLevelAxis(hdc, GRAPH_LEFT, nWidth, yBase - 1);
    // The corner and the top end go over the finished lines and hide their joints.
    DrawPicturePart(hdc, 5, yBase - 4, PICTURE_AxisPieces, AXIS_Corner);
    DrawPicturePart(hdc, GRAPH_LEFT - 1, 0, PICTURE_AxisPieces, AXIS_TopEnd);
}

void DrawCurve(HDC hdc, int nValue, int nPen, int xNewest, int yBase)
{
    // Leaves 3 pixels free at the top and above the base line: with the base at 106, 0 per cent
    // lies at 103 and 100 per cent at 3.
    const auto YOf = [yBase](int nPercent) { return yBase - 3 - (yBase - 6) * nPercent / 100; };
    const cSelection pen(hdc, HistoryPen(nPen));
    // The points are laid out from the right edge leftwards, beginning with the newest. The line
    // starts one pitch further right at the same height, so even a single point shows as a short
    // level stroke. Points that would reach the axis are not drawn.
    int x = xNewest;
    for (const int nPercent : CurvePoints(*pHistory, pHistory->aRing[nHistoryScale], nValue)) {
        if (x == xNewest)
            MoveToEx(hdc, x + POINT_PITCH, YOf(nPercent));
        if (x > GRAPH_LEFT)
            LineTo(hdc, x, YOf(nPercent));
        x -= POINT_PITCH;
    }
}

// The shorter it is, the more time the graph covers.
void DrawTimeBracket(HDC hdc)
{
    constexpr int X_Left = 20;
    // Scale 0 gives a bracket 30 pixels long, scale 2 one of 10.
    const int xRight = X_Left + 30 - 10 * nHistoryScale;
    for (const RECT& line : {RECT{X_Left, 0, X_Left, 8}, RECT{X_Left, 3, xRight, 3},
                             RECT{X_Left, 5, xRight, 5}, RECT{xRight, 0, xRight, 8}}) {
        MoveToEx(hdc, line.left, line.top);
        LineTo(hdc, line.right, line.bottom);
    }
}

void DrawStockBars(HDC hdc, int x, int nRange, int nMaterial)
{
    // The caller must have checked that both the history and its newest entry exist.
    const HistoryEntry& newest = *pHistory->pNewest;
    // One third the material's own maximum, two thirds the largest stock: 30 and 60 give 50. So
    // small stocks stay visible beside large ones, yet look smaller.
    const int nScale = (pHistory->aMax[HISTORY_Stored + nMaterial] + 2 * newest[HISTORY_LargestStock]) / 3;
    // A scale of 0 would divide by zero. The 2 extra pixels keep a tiny amount visible when its
    // height rounds down to 0.
    const auto DrawOne = [&](int nAmount, POINT ptFoot, BarColour nColour) {
        if (nAmount != 0 && nScale != 0)
            DrawBar(hdc, {ptFoot.x, ptFoot.y - nAmount * nRange / nScale - 2, ptFoot.x + 13, ptFoot.y},
                    nColour);
    };
    // Both bars share one scale, so their heights compare. The yellow one comes second and covers
    // part of the green one, 4 pixels further right and 1 lower.
    DrawOne(newest[HISTORY_Stored + nMaterial], {x + 3, nRange + 3}, BAR_Green);
    DrawOne(newest[HISTORY_Carried + nMaterial], {x + 7, nRange + 4}, BAR_Yellow);
}

} // namespace

void cHistoryWindow::DrawGraph(HDC hdc) const
{
    const RECT rcClient = ClientRect();
    const int yBase = rcClient.bottom - GRAPH_BELOW;
    // The axes are drawn even when there is no history yet.
    DrawGraphAxes(hdc, rcClient.right, yBase);
    if (!pHistory)
        return;

    const int xNewest = rcClient.right - GRAPH_RIGHT;
    for (int nCurve = 0; nCurve < HISTORY_CURVES; ++nCurve) {
        if (!pHistory->abCurveOn[nCurve])
            continue;
        // A material gets a second curve in its second pen: moving the index from the stored to
        // the carried values keeps the same material.
        const HistorySource source = GetHistorySource(pHistory->aCurveSource[nCurve]);
        DrawCurve(hdc, source.nValue, pHistory->aCurvePen[nCurve], xNewest, yBase);
        if (source.IsMaterial())
            DrawCurve(hdc, source.nValue + HISTORY_Carried - HISTORY_Stored, pHistory->aCurvePen2[nCurve],
                      xNewest, yBase);
    }
    DrawTimeBracket(hdc);
}

// The icons are wider than the bars, so they stand in two rows.
POINT cHistoryWindow::BarIconPoint(int nMaterial) const
{
    const RECT rcClient = ClientRect();
    // Dividing by one more than the number of bars leaves a spare slot at the right, where the
    // last icon can spread. Odd materials stand 20 pixels lower.
    return {4 + nMaterial * (rcClient.right / (HISTORY_BARS + 1)),
            rcClient.bottom - BARS_BELOW + 4 + nMaterial % 2 * 20};
}

void cHistoryWindow::DrawBars(HDC hdc) const
{
    const int yBase = ClientRect().bottom - BARS_BELOW;
    for (int nMaterial = 0; nMaterial < HISTORY_BARS; ++nMaterial) {
        const POINT ptIcon = BarIconPoint(nMaterial);
        // The icon appears even without data; only the bars need a newest entry. With a range of
        // yBase - 8 their feet end just above the axis, and an amount equal to the scale reaches
        // to 1 pixel below the window's top.
        DrawIcon(hdc, ptIcon.x, ptIcon.y, SmallIconOf(nMaterial));
        if (pHistory && pHistory->pNewest)
            DrawStockBars(hdc, ptIcon.x, yBase - 8, nMaterial);
    }
    DrawLevelAxis(hdc, 0, ClientRect().right, yBase - 1);
    DrawPicturePart(hdc, 0, yBase - 1, PICTURE_AxisPieces, AXIS_LeftEnd);
}
