/*
 * Shows the objects of one kind as a scrolled column of five rows, and turns mouse presses into
 * marking, opening and scrolling. Rebuild collects and sorts the pointers, ScrollTo sets the top
 * row and asks for a repaint, and Draw paints from both. ListLock is held where the object list is
 * refilled, shortened or drawn, but not where WndProc empties it. The list keeps its objects only
 * while the info window's pList names it, which WndProc checks at each message.
 */
#include "ui/panel/list_window.h"

#include "core/application.h"
#include "core/locks.h"
#include "ui/commands.h"
#include "ui/panel/info_window.h"
#include "ui/panel/list_order.h"
#include "ui/panel/list_rows.h"

namespace {

constexpr int PICTURE_ScrollBar = 30119; // its right half has the disabled arrows and the thumb

constexpr int ROWS = 5;
// One row of the old view stays in sight after a page. PressScrollBar also tells the track from
// the arrows by this value, so it must differ from 1.
constexpr int PAGE_STEP = ROWS - 1;
constexpr int BAR_LEFT = LIST_ROW_SIZE.cx;
constexpr int ARROW_SIZE = 24;
// The thumb is drawn one pixel longer than its rectangle: a full one covers 23 to 123 and ends
// just above the down arrow.
constexpr int TRACK_TOP = 23;
constexpr int TRACK_LENGTH = 100;
constexpr int DOWN_ARROW_TOP = 124;

constexpr U32 TIMER_FirstRepeat = 99;
constexpr U32 TIMER_Repeat = 100;
constexpr U32 REPEAT_DELAY = 500; // ms
constexpr U32 REPEAT_PERIOD = 100;

} // namespace

cListWindow::cListWindow(HWND hParent, const RECT& rc, InfoClass nListClass, int nListSubKind)
    : nClass(nListClass), nSubKind(nListSubKind)
{
    // WndProc empties the list at any message until pList names this one, so the window is made
    // first and filled after.
    CreateControl(hParent, rc, CONTROL_None);
    Rebuild();
    pInfoWindow->pList = this;
}

LRESULT cListWindow::WndProc(HWND hWindow, U32 nMessage, WPARAM wParam, LPARAM lParam)
{
    // A list that waits to be closed hears of no more deletions, so it must not touch its objects.
    if (!pInfoWindow || pInfoWindow->pList != this)
        ppItems.clear();
    else if (nMessage == WM_DESTROY)
        pInfoWindow->pList = nullptr;

    if (nMessage != WM_TIMER)
        return cPageControl::WndProc(hWindow, nMessage, wParam, lParam);
    KillTimer(hWnd, TIMER_FirstRepeat);
    SetTimer(hWnd, TIMER_Repeat, REPEAT_PERIOD);
    ScrollTo(nTop + nHeldStep);
    return 0;
}

// The objects

bool cListWindow::Lists(const cInfo* pInfo) const
{
    return pInfo && pInfo->nClass == nClass && (nClass == INFO_Dwarf || pInfo->nSubKind == nSubKind);
}

int cListWindow::IndexOf(const cInfo* pInfo) const
{
    return int(std::ranges::find(ppItems, pInfo) - ppItems.begin());
}

// A scrolled list keeps its top object.
void cListWindow::Rebuild()
{
    const cLockGuard lock(ListLock);
    // The anchor is only compared, never dereferenced. A null one is not found, so an unscrolled
    // list stays at its top even when sorting puts another object there.
    const cInfo* pAnchor = nTop > 0 ? ppItems[nTop] : nullptr;
    ppItems.clear();
    for (cInfo* pInfo = FindFirstInfoOfKind(nClass, nSubKind); pInfo; pInfo = FindNextInfoOfKind(pInfo))
        ppItems.push_back(pInfo);
    nSortMarkX = SortList(ppItems, nSortMode);

    const int nAnchor = IndexOf(pAnchor);
    ScrollTo(nAnchor < Count() ? nAnchor : 0);
}

void cListWindow::NextSortMode()
{
    ++nSortMode;
    Rebuild();
}

void cListWindow::ShowObject(cInfo* pInfo)
{
    const cLockGuard lock(ListLock);
    pMarked = pInfo;
    if (const int nIndex = IndexOf(pInfo); nIndex < Count())
        ScrollTo(nIndex - 2);
}

bool cListWindow::ForgetObject(const cInfo* pInfo)
{
    const cLockGuard lock(ListLock);
    if (pInfo == pMarked)
        pMarked = nullptr;
    if (const int nIndex = IndexOf(pInfo); nIndex < Count()) {
        ppItems.erase(ppItems.begin() + nIndex);
        // Scrolling again, even to the same row, repaints and fits the top to the shorter list: 8
        // objects allow a top row of 3, 7 only 2.
        ScrollTo(nIndex == nTop ? nTop - 1 : nTop);
    }
    return !ppItems.empty();
}

cInfo* cListWindow::ItemAt(POINT pt) const
{
    const int nIndex = nTop + (pt.y - 1) / LIST_ROW_SIZE.cy;
    return pt.x < BAR_LEFT && nIndex >= 0 && nIndex < Count() ? ppItems[nIndex] : nullptr;
}

void cListWindow::ScrollTo(int nRow)
{
    nTop = std::clamp(nRow, 0, std::max(Count() - ROWS, 0));
    Invalidate();
}

// Drawing

void cListWindow::Draw(HDC hdc)
{
    const cLockGuard lock(ListLock);
    DrawPicturePart(hdc, 0, 0, PICTURE_ListFrame, {0, 0, LIST_ROW_SIZE.cx, 1});
    for (int nRow = 0; nRow < ROWS; ++nRow) {
        const int y = 1 + nRow * LIST_ROW_SIZE.cy;
        // Each row's bitmap is one line higher than the row, so the next row, copied later, covers
        // that shared line.
        const cScratchDC row(LIST_ROW_SIZE.cx, LIST_ROW_SIZE.cy + 1);
        DrawPicturePart(row, 0, 0, PICTURE_ListFrame, RectAt(0, 1, LIST_ROW_SIZE.cx, LIST_ROW_SIZE.cy + 1));
        DrawTexture(row, {1, 0, LIST_ROW_SIZE.cx - 1, LIST_ROW_SIZE.cy}, {0, y - 1});
        if (nTop + nRow < Count())
            DrawListRow(row, *ppItems[nTop + nRow], ppItems[nTop + nRow] == pMarked);
        row.CopyTo(hdc, 0, y);
    }
    DrawScrollBar(hdc);
}

RECT cListWindow::ThumbRect() const
{
    constexpr int SMALLEST = 4;
    // DrawScrollBar halves the size, so it must be even. With 20 objects it is 25, made 24; at top
    // row 15 the position 75 would leave a gap below, and becomes 76.
    const int nSize = std::max(ROWS * TRACK_LENGTH / std::max(Count(), ROWS), SMALLEST) & ~1;
    int nPosition = nTop * TRACK_LENGTH / std::max(Count(), 1);
    if (nPosition + nSize > TRACK_LENGTH - SMALLEST)
        nPosition = TRACK_LENGTH - nSize;
    return RectAt(BAR_LEFT, TRACK_TOP + nPosition, ARROW_SIZE, nSize);
}

void cListWindow::DrawScrollBar(HDC hdc) const
{
    const auto DrawFromRightHalf = [hdc](int y, int yPicture, int nHeight) {
        DrawPicturePart(hdc, BAR_LEFT, y, PICTURE_ScrollBar,
                        RectAt(ARROW_SIZE, yPicture, ARROW_SIZE, nHeight));
    };
    DrawPicturePart(hdc, BAR_LEFT, 0, PICTURE_ScrollBar, {0, 0, ARROW_SIZE, DOWN_ARROW_TOP + ARROW_SIZE});
    if (nTop == 0)
        DrawFromRightHalf(0, 0, ARROW_SIZE);
    if (nTop + ROWS >= Count())
        DrawFromRightHalf(DOWN_ARROW_TOP, DOWN_ARROW_TOP, ARROW_SIZE);
    if (ppItems.empty())
        return;

    const RECT rcThumb = ThumbRect();
    const int nHalf = rcThumb.Height() / 2;
    // Two pieces of the full-length thumb, one from its upper end and one from its lower, keep
    // both ends intact at any size.
    DrawFromRightHalf(rcThumb.top, TRACK_TOP, nHalf + 1);
    DrawFromRightHalf(rcThumb.top + nHalf + 1, DOWN_ARROW_TOP - nHalf, nHalf);
}

// The mouse

void cListWindow::OnLButtonDown(POINT pt)
{
    if (pt.x > BAR_LEFT) {
        PressScrollBar(pt.y);
    } else if (cInfo* pInfo = ItemAt(pt)) {
        // The first click marks a row, the second opens its page.
        const bool bMarkOnly = std::exchange(pMarked, pInfo) != pInfo;
        Invalidate();
        pInfoWindow->SelectObject(pInfo, bMarkOnly);
    }
}

void cListWindow::PressScrollBar(int y)
{
    const RECT rcThumb = ThumbRect();
    const int nStep = y < ARROW_SIZE || y >= DOWN_ARROW_TOP ? 1 : PAGE_STEP;
    if (nStep == PAGE_STEP && y >= rcThumb.top && y <= rcThumb.bottom) {
        nThumbGrab = y - rcThumb.top;
        return;
    }
    // With the thumb at the very top its rectangle begins at 23, the up arrow's last line; without
    // the maximum a press there would scroll down.
    nHeldStep = y < std::max(rcThumb.top, ARROW_SIZE) ? -nStep : nStep;
    ScrollTo(nTop + nHeldStep);
    SetTimer(hWnd, TIMER_FirstRepeat, REPEAT_DELAY);
}

void cListWindow::OnMouseMove(POINT pt)
{
    // A grab of 0 is valid, so it is the empty optional that means no thumb is held.
    if (!nThumbGrab || pt.x <= BAR_LEFT)
        return;
    const int nTravel = std::max(TRACK_LENGTH - ThumbRect().Height(), 1);
    ScrollTo(std::clamp(pt.y - *nThumbGrab - TRACK_TOP, 0, nTravel) * Count() / nTravel);
}

void cListWindow::OnLButtonUp()
{
    KillTimer(hWnd, TIMER_FirstRepeat);
    KillTimer(hWnd, TIMER_Repeat);
    nThumbGrab.reset();
}

void cListWindow::OnRButtonDown(POINT pt)
{
    if (cInfo* pInfo = ItemAt(pt))
        SendMessageA(hMainWnd, MSG_CONTEXT_MENU, 0, ToParam(pInfo));
}
