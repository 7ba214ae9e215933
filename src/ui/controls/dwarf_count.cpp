/*
 * Paints a grid of dwarf figures for the object in the information panel and lets the player drag
 * a marker to set the number of workers wanted. Each paint reads the counts afresh from the
 * object, first dropping any drag that belonged to another one. It also records in nMarker where
 * the marker was drawn, and a mouse press is tested against that. While nDrag has a value it
 * replaces the wanted count on screen only; the release hands it to the panel's EditObject.
 */
#include "ui/controls/dwarf_count.h"

#include "colony/places/entry.h"
#include "colony/places/house.h"
#include "colony/places/way.h"
#include "ui/panel/info_window.h"
#include "ui/panel/page_ids.h"

#include <algorithm>
#include <array>
#include <ranges>

namespace {

constexpr int PICTURE_EmptyCell = 5139;
constexpr SIZE CELL = {13, 14};
constexpr int MARGIN = 5;
constexpr int MARKER_TOP = 10;
constexpr int MARKER_GRAB_HEIGHT = 10; // from a pixel above the marker's top
constexpr int DRAG_SLACK = 16;         // further from the control, the marker goes back
constexpr U8 COUNT_Wrapped = 255;      // a count that went below 0

// Pointers into the place itself, so that the caller can both test and reset the counts.
std::array<U8*, 3> WorkerCounts(cWorkPlace& place)
{
    return {&place.nInside, &place.nWorkersWanted, &place.nWorkersCalled};
}

} // namespace

// At least one column, however narrow the rectangle, since MarkerPoint divides by nCols.
cDwarfCountWindow::cDwarfCountWindow(HWND hParent, const RECT& rc, int nControlId)
    : nId(nControlId), rcGrid(rc), nCols(std::max(rc.Width() / CELL.cx, 1))
{
    CreateControl(hParent, WindowRect(), CONTROL_None);
}

// A fun fair's page gives each of its grids a row more than the page's layout.
int cDwarfCountWindow::Rows() const
{
    const auto* pHouse = Shown<cHousePlace>();
    return rcGrid.Height() / CELL.cy + (pHouse && pHouse->SortOfHouse == HOUSE_FunFair);
}

RECT cDwarfCountWindow::WindowRect() const
{
    // Ten columns give a width of 140: 130 for the cells and a margin of 5 on either side.
    return RectAt(rcGrid.left - MARGIN, rcGrid.top, nCols * CELL.cx + 2 * MARGIN, Rows() * CELL.cy + 3);
}

int cDwarfCountWindow::GetToolHelp(int /*x*/, int /*y*/, RECT& /*rcArea*/)
{
    // The workers' grid has a tool tip only while its marker can be moved; the other grids always
    // have theirs.
    return nId != CONTROL_Workers || IsEditable() ? nId : 0;
}

bool cDwarfCountWindow::IsEditable() const
{
    const auto* pWay = Shown<cWayPlace>();
    const auto* pEntry = Shown<cEntryPlace>();
    // Bamboo ways and entries with bDismiss set show their workers but give the player no marker.
    return nId == CONTROL_Workers && Shown<cWorkPlace>() && !(pWay && pWay->nMaterialKind == WAY_Bamboo) &&
           !(pEntry && pEntry->bDismiss);
}

// When the grid begins to show another object, a drag on the one before ends, and the place's counts
// that went below 0 are cleared.
void cDwarfCountWindow::BindShown()
{
    const cInfo* pShown = Shown<cInfo>();
    const U32 nShownId = pShown ? pShown->nId : 0;
    // An id is kept instead of a pointer, so the earlier object may be gone by now. 0 stands for
    // no object.
    if (std::exchange(nBoundId, nShownId) == nShownId)
        return;
    nDrag.reset();
    auto* pPlace = Shown<cWorkPlace>();
    const auto IsWrapped = [](const U8* pCount) { return *pCount == COUNT_Wrapped; };
    if (nId == CONTROL_Workers && pPlace && std::ranges::any_of(WorkerCounts(*pPlace), IsWrapped))
        pInfoWindow->EditObject([=] {
            for (U8* pCount : WorkerCounts(*pPlace) | std::views::filter(IsWrapped))
                *pCount = 0;
        });
}

cDwarfCountWindow::Counts cDwarfCountWindow::CountsOfShown() const
{
    const auto* pPlace = Shown<cWorkPlace>();
    const auto* pHouse = Shown<cHousePlace>();
    if (pPlace && nId == CONTROL_Workers) {
        Counts counts = {pPlace->nInside, pPlace->nWorkersWanted, pPlace->nWorkersCalled};
        // A heap shows its called workers as present: 3 called become 3 present and 0 called.
        if (pPlace->nSubKind == WORKPLACE_SUBKIND_Heap)
            counts.nPresent = std::exchange(counts.nCalled, 0);
        else if (pPlace->nSubKind == WORKPLACE_SUBKIND_Dwelling ||
                 pPlace->nSubKind == WORKPLACE_SUBKIND_Entertainment)
            counts.nPresent = std::max(counts.nPresent - pHouse->CountVisitors(), 0);
        return counts;
    }
    // The cases use pHouse, so without a house the id is replaced by 0.
    switch (pHouse ? nId : 0) {
    case CONTROL_OnTheWay: return {pHouse->CountOnTheWay()};
    case CONTROL_Showering: return {pHouse->CountShowering()};
    case CONTROL_Visitors: return {pHouse->CountVisitors(), pHouse->nCapacity, pHouse->nBooked};
    case CONTROL_Sleeping: return {pHouse->CountSleeping(), pHouse->nCapacity, pHouse->nBooked};
    default: return {};
    }
}

POINT cDwarfCountWindow::MarkerPoint(int nCount) const
{
    // Count 0 stands at the left edge, before the first cell. Other counts stand at the right side
    // of their last cell, so a full row keeps its marker: with ten columns, 10 is at x 130 in the
    // first row and 11 at x 13 in the second.
    if (nCount == 0)
        return {0, MARKER_TOP};
    return {((nCount - 1) % nCols + 1) * CELL.cx, (nCount - 1) / nCols * CELL.cy + MARKER_TOP};
}

void cDwarfCountWindow::Draw(HDC hdc)
{
    // One page serves houses with and without the extra row.
    if (ClientRect().Height() != WindowRect().Height())
        MoveWindow(hWnd, WindowRect());
    // Must precede the reading of nDrag below, or a drag on the former object would set this one's
    // limit.
    BindShown();

    const Counts counts = CountsOfShown();
    // During a drag the grid previews the count under the marker.
    const int nLimit = nDrag.value_or(Wanted());
    for (int nCell = 0; nCell < Cells(); ++nCell) {
        const int nFigure = FigureFor(nCell, counts.nPresent, counts.nCalled, nLimit);
        DrawIcon(hdc, MARGIN + nCell % nCols * CELL.cx, nCell / nCols * CELL.cy,
                 nFigure == 0 && nDrag ? PICTURE_EmptyCell : nFigure);
    }
    // OnLButtonDown tests against this value; -1 keeps it from starting a drag.
    nMarker = IsEditable() ? nLimit : -1;
    if (nMarker >= 0)
        DrawIcon(hdc, MarkerPoint(nMarker).x, MarkerPoint(nMarker).y,
                 nDrag ? PICTURE_MarkerHeld : PICTURE_Marker);
}

void cDwarfCountWindow::OnLButtonDown(POINT pt)
{
    const auto IsOnMarkerFor = [&](int nCount) {
        return PtInRect(RectAt(MarkerPoint(nCount).x, MarkerPoint(nCount).y - 1, CELL.cx, MARKER_GRAB_HEIGHT),
                        pt);
    };
    // Where the player sees it: the count may have changed since the last paint.
    if (IsEditable() && nMarker >= 0 && (IsOnMarkerFor(0) || IsOnMarkerFor(nMarker))) {
        // A press at the place for 0 also picks the marker up, but its count stays until the mouse
        // moves.
        nDrag = nMarker;
        Invalidate();
    }
}

void cDwarfCountWindow::OnMouseMove(POINT pt)
{
    if (!nDrag)
        return;
    // Column 0 is valid and means none of this row, so there is one position more than columns.
    // With ten columns, the point (30, 20) gives column 2 in row 1, which is 12.
    const int nCol = std::clamp(pt.x / CELL.cx, 0, nCols);
    const int nRow = std::clamp((pt.y - MARGIN) / CELL.cy, 0, std::max(Rows() - 1, 0));
    // Too far outside, the marker shows the stored count again, but the drag goes on and resumes
    // when the mouse returns.
    nDrag = PtInRect(InflateRect(ClientRect(), DRAG_SLACK, DRAG_SLACK), pt) ? nRow * nCols + nCol : Wanted();
    Invalidate();
}

// The page is repainted when the new count takes effect.
void cDwarfCountWindow::OnLButtonUp()
{
    // The drag ends in any case; the count is stored only if the place can still be edited.
    if (const auto nCount = std::exchange(nDrag, std::nullopt); nCount && IsEditable())
        pInfoWindow->EditObject(
            [pPlace = Shown<cWorkPlace>(), nCount] { pPlace->nWorkersWanted = U8(*nCount); });
}
