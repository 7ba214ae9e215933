/*
 * Shows entries in rows of equal height and draws its own scroll bar when they do not all fit.
 * Keys and clicks end in Select, which brings the row into view and tells the parent; dragging the
 * thumb ends in Scroll, which keeps nTopRow in range. Track and Thumb are worked out afresh from
 * the entry count and nTopRow, and DragThumb reverses that calculation. The selection is an index,
 * so it is dropped whenever the entries are replaced.
 */
#include "platform/controls/file_list.h"

#include "platform/controls/look.h"
#include "platform/threads.h"

#include <utility>

namespace {

constexpr int TRACK_WIDTH = 13;
constexpr int SHORTEST_THUMB = 16;
constexpr int NAME_LEFT = 26;
constexpr U32 DOUBLE_CLICK_TIME = 500;

void DrawEntrySign(HDC hdc, POINT pt, bool bFolder)
{
    const auto Box = [&](int x, int y, int nWidth, int nHeight, COLORREF nFill) {
        const RECT rc = RectAt(pt.x + x, pt.y + y, nWidth, nHeight);
        FillWith(hdc, rc, nFill);
        DrawBevel(hdc, rc, COLOUR_BrassDark, COLOUR_Ink);
    };
    if (bFolder) {
        Box(0, 0, 7, 4, COLOUR_BrassLight);
        Box(0, 2, 15, 10, COLOUR_Brass);
    } else {
        Box(2, 0, 11, 13, RGB(255, 250, 236));
        for (const int y : {3, 6, 9})
            FillWith(hdc, RectAt(pt.x + 5, pt.y + y, 5, 1), COLOUR_BrassDark);
    }
}

} // namespace

void cFileList::Show(std::vector<FolderEntry> aNewEntries)
{
    aEntries = std::move(aNewEntries);
    nTopRow = 0;
    Deselect();
}

// The pointer leads into aEntries and is valid only until the next Show.
const FolderEntry* cFileList::Selected() const
{
    return nSelected ? &aEntries[*nSelected] : nullptr;
}

void cFileList::Deselect()
{
    nSelected.reset();
    Repaint();
}

void cFileList::MoveSelection(int nRows)
{
    // No selection counts as row -1, so one step down selects row 0, and a page of 10 selects row
    // 9.
    if (!aEntries.empty())
        Select(std::clamp(nSelected.value_or(-1) + nRows, 0, RowCount() - 1));
}

void cFileList::Scroll(int nRows)
{
    // The lower limit comes last: with 5 rows and room for 10, min gives at most -5, and max makes
    // it 0.
    nTopRow = std::max(std::min(nTopRow + nRows, RowCount() - VisibleRows()), 0);
    Repaint();
}

int cFileList::VisibleRows() const
{
    return GetClientRect(hWnd).Height() / ROW_HEIGHT;
}

RECT cFileList::Track() const
{
    const RECT rc = GetClientRect(hWnd);
    return RowCount() > VisibleRows() ? RECT{rc.right - TRACK_WIDTH, 0, rc.right, rc.bottom} : RECT{};
}

// Call it only if Track() is not empty, or else the divisor may be 0. With a track of 180, 40 rows
// and 10 visible, the thumb is 45 high, and at nTopRow 30 it starts at 135 and ends exactly at
// 180.
RECT cFileList::Thumb() const
{
    const RECT rcTrack = Track();
    const int nHeight = std::max(rcTrack.Height() * VisibleRows() / RowCount(), SHORTEST_THUMB);
    return RectAt(rcTrack.left, (rcTrack.Height() - nHeight) * nTopRow / (RowCount() - VisibleRows()),
                  TRACK_WIDTH, nHeight);
}

void cFileList::Select(int nRow)
{
    nSelected = nRow;
    // Scrolls as little as possible: with 10 visible rows and nTopRow 0, selecting row 12 makes 3
    // the top row.
    Scroll(std::clamp(nTopRow, nRow - VisibleRows() + 1, nRow) - nTopRow);
    NotifyParent(LIST_Selected);
}

void cFileList::OnPress(POINT pt)
{
    const int nRow = nTopRow + pt.y / ROW_HEIGHT;
    if (PtInRect(Track(), pt)) {
        SetCapture(hWnd);
        DragThumb(pt.y);
    } else if (nRow < RowCount()) {
        const std::optional<U32> nBefore = std::exchange(nLastClickTime, GetTickCount());
        // A second press on the selected row in time is a double click. The unsigned difference
        // stays right when the tick count wraps round.
        if (nRow == nSelected && nBefore && GetTickCount() - *nBefore <= DOUBLE_CLICK_TIME)
            NotifyParent(LIST_Chosen);
        else
            Select(nRow);
    }
}

void cFileList::DragThumb(int y)
{
    if (IsRectEmpty(Track()))
        return;
    const int nThumb = Thumb().Height();
    const int nWay = std::max(Track().Height() - nThumb, 1);
    // Puts the thumb's middle under the pointer; nWay / 2 rounds to the nearest row. With the
    // numbers at Thumb, y = 90 gives (68 * 30 + 67) / 135 = 15. Scroll cuts off what lies outside.
    Scroll(((y - nThumb / 2) * (RowCount() - VisibleRows()) + nWay / 2) / nWay - nTopRow);
}

void cFileList::Paint() const
{
    const cPaintDC dc(hWnd);
    const RECT rc = GetClientRect(hWnd);
    FillWith(dc, rc, COLOUR_Parchment);
    for (int nRow = nTopRow; nRow < std::min(RowCount(), nTopRow + VisibleRows()); ++nRow) {
        RECT rcRow = RectAt(0, (nRow - nTopRow) * ROW_HEIGHT, rc.Width(), ROW_HEIGHT);
        if (nRow == nSelected)
            FillWith(dc, rcRow, COLOUR_BrassDark);
        DrawEntrySign(dc, {5, rcRow.top + 3}, aEntries[nRow].bFolder);
        rcRow.left = NAME_LEFT;
        DrawLine(dc, rcRow, DisplayName(aEntries[nRow].sName),
                 nRow == nSelected ? COLOUR_Parchment : COLOUR_Ink);
    }
    // Drawn last, because the rows and their highlight take up the whole width.
    if (!IsRectEmpty(Track())) {
        FillWith(dc, Track(), COLOUR_StoneDark);
        FillWith(dc, Thumb(), COLOUR_Brass);
        DrawBevel(dc, Thumb(), COLOUR_BrassLight, COLOUR_BrassDark);
    }
}

LRESULT cFileList::OnMessage(UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    if (nMessage == WM_PAINT)
        Paint();
    else if (nMessage == WM_LBUTTONDOWN)
        OnPress(PointFromParam(lParam));
    else if (nMessage == WM_MOUSEMOVE && GetCapture() == hWnd)
        DragThumb(PointFromParam(lParam).y);
    else if (nMessage == WM_LBUTTONUP && GetCapture() == hWnd)
        ReleaseCapture();
    else
        return DefWindowProcA(hWnd, nMessage, wParam, lParam);
    return 0;
}
