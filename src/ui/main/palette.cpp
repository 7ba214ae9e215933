/*
 * Runs the fold-out picture menus: their size, their opening and closing, and what a click does.
 * ItemAt finds what lies under the mouse, and SetOpen does the opening and closing, folding the
 * other palettes before it unfolds one. The width follows from the open flag in dwState and from
 * the group chosen by nGroup, so FitWindow has to run after either changes. The parent hears of
 * picks, openings and the window's end through WM_COMMAND.
 */
#include "ui/main/palette.h"

#include "audio/sound.h"
#include "platform/gdi.h"
#include "ui/commands.h"

#include <utility>

namespace {

using PaletteList = cRingList<cFingerWindow>;

constexpr int SOUND_PaletteOpens = 10010;

constexpr int TIMER_Close = 1002;
constexpr int TIMER_Open = 1003;
constexpr int CLOSE_DELAY = 800; // ms after the mouse has left
constexpr int OPEN_DELAY = 250;  // ms of rest on the handle

constexpr int POPUP_MARGIN = 4;

struct CellLayout {
    int nCellSize;
    int nPitch; // of the items
    int nHeight;
    int nPopupEnd; // the width of a pop-up's right end; a palette has a whole cell there
    RECT rcHandle;
};

constexpr CellLayout LARGE_CELLS = {48, 44, 48, 8, {8, 8, 40, 40}};
constexpr CellLayout SMALL_CELLS = {16, 16, 17, 2, {0, 0, 16, 17}};

const CellLayout& LayoutFor(bool bSmall)
{
    return bSmall ? SMALL_CELLS : LARGE_CELLS;
}

} // namespace

// The mask keeps a caller from setting FINGER_OPEN or FINGER_PICKED. The window starts at its
// closed size and without WS_VISIBLE; a pop-up is shown and unfolded here, while a palette waits
// for LeaveJrMode.
cFingerWindow::cFingerWindow(HWND hParent, POINT ptPlace, std::vector<cFingerItems> aOwnGroups, U32 nFlags)
    : aGroups(std::move(aOwnGroups)), dwState(nFlags & (FINGER_POPUP | FINGER_SMALL))
{
    PaletteList::Append(pFirst, this);
    if (IsPopup())
        ptPlace = KeepInsideParent(hParent, ptPlace);
    const SIZE size = GetSize(false);
    Create(WS_CHILD | WS_CLIPSIBLINGS, RectAt(ptPlace.x, ptPlace.y, size.cx, size.cy), hParent);
    if (IsPopup()) {
        ShowWindow(hWnd, SW_SHOW);
        SetOpen(OPEN_Yes);
    }
}

void cFingerWindow::OnDestroy()
{
    PaletteList::Unlink(pFirst, this);
    DeleteObject(hBackBuffer);
    // Sent, not posted, so that the parent deals with it while the window handle still exists.
    // Dispose comes last because nothing may touch the object after it.
    SendMessageA(GetParent(hWnd), WM_COMMAND, CMD_PALETTE_DESTROYED, ToParam(hWnd));
    Dispose();
}

RECT cFingerWindow::HandleCell() const
{
    return LayoutFor(IsSmall()).rcHandle;
}

RECT cFingerWindow::ItemCell(std::size_t nItem) const
{
    const CellLayout& layout = LayoutFor(IsSmall());
    // With large cells the first item starts at x = 8 + 48 = 56 and the second at 56 + 44 = 100.
    return OffsetRect(layout.rcHandle, layout.nCellSize + int(nItem) * layout.nPitch, 0);
}

// With three items in large cells, an open palette is 48 + 3 * 44 + 48 = 228 wide and an open
// pop-up 188; closed they are 48 and 8.
SIZE cFingerWindow::GetSize(bool bOpen) const
{
    const CellLayout& layout = LayoutFor(IsSmall());
    const int nEnd = IsPopup() ? layout.nPopupEnd : layout.nCellSize;
    const int nRow = layout.nCellSize + int(ShownGroup().aSubItems.size()) * layout.nPitch;
    return {bOpen ? nRow + nEnd : nEnd, layout.nHeight};
}

POINT cFingerWindow::KeepInsideParent(HWND hParent, POINT ptPlace) const
{
    const RECT rcRoom = InflateRect(GetClientRect(hParent), -POPUP_MARGIN, -POPUP_MARGIN);
    // Measured open, though the window is created closed, because it unfolds to the right from
    // this place. If the parent is too small, the left and top edges win.
    const SIZE size = GetSize(true);
    return {std::max(std::min(ptPlace.x, rcRoom.right - size.cx), rcRoom.left),
            std::max(std::min(ptPlace.y, rcRoom.bottom - size.cy), rcRoom.top)};
}

// The shown group stands for its handle while closed, and for the next-group cell while open.
const cFingerItems* cFingerWindow::ItemAt(POINT ptMouse) const
{
    const cFingerItems& group = ShownGroup();
    if (!IsOpen())
        return PtInRect(HandleCell(), ptMouse) ? &group : nullptr;
    for (std::size_t nItem = 0; nItem < group.aSubItems.size(); ++nItem) {
        if (PtInRect(ItemCell(nItem), ptMouse))
            return &group.aSubItems[nItem];
    }
    return HasNextGroupCell() && PtInRect(NextGroupCell(), ptMouse) ? &group : nullptr;
}

void cFingerWindow::SetOpen(OpenMode nMode)
{
    if (nMode == OPEN_No) {
        if (IsOpen())
            Fold();
        // Posted, so the pop-up outlives the current call: Pick still writes to dwState
        // afterwards, and CloseOtherPalettes is still walking the list.
        if (IsPopup())
            PostMessageA(hWnd, WM_CLOSE);
        return;
    }
    CloseOtherPalettes();
    BringWindowToTop(hWnd);
    if (!IsOpen() || nMode == OPEN_Anew)
        Unfold();
}

void cFingerWindow::Unfold()
{
    // The flag must change before FitWindow, which reads it to choose the size.
    dwState |= FINGER_OPEN;
    FitWindow(IsPopup());
    PostSound(SOUND_PaletteOpens, SOUND_CAT_Interface);
    SendMessageA(GetParent(hWnd), WM_COMMAND, CMD_PALETTE_OPENED, 1);
}

void cFingerWindow::Fold()
{
    dwState &= ~FINGER_OPEN;
    FitWindow(false);
    SendMessageA(GetParent(hWnd), WM_COMMAND, CMD_PALETTE_OPENED, 0);
}

void cFingerWindow::CloseOtherPalettes()
{
    for (cFingerWindow* pOther : All()) {
        if (pOther != this)
            pOther->SetOpen(OPEN_No);
    }
}

// A palette keeps its right edge and grows to the left: closed at 752 to 800, it opens with three
// large items to 572 to 800. An unfolding pop-up keeps its left edge instead.
void cFingerWindow::FitWindow(bool bKeepLeft)
{
    const RECT rcOld = MapWindowPoints(hWnd, GetParent(hWnd), ClientRect());
    const SIZE size = GetSize(IsOpen());
    MoveWindow(hWnd, RectAt(bKeepLeft ? rcOld.left : rcOld.right - size.cx, rcOld.top, size.cx, size.cy));
    Invalidate();
}

void cFingerWindow::Pick(const cFingerItems& item, bool bRightButton)
{
    PlayClick();
    // A toggle that is off sends its command plus CMD_ON_OFFSET, which asks for it to be switched
    // on; one that is on sends the plain command.
    const int nCommand = item.nId + (item.bToggle && item.bLocked ? CMD_ON_OFFSET : 0);
    PostMessageA(GetParent(hWnd), WM_COMMAND, nCommand, bRightButton);
    SetOpen(OPEN_No);
    dwState |= FINGER_PICKED;
}

void cFingerWindow::OnMouseMove(POINT ptMouse)
{
    // The capture brings the one move that tells us the mouse has left.
    if (PtInRect(ClientRect(), ptMouse)) {
        SetCapture(hWnd);
        KillTimer(hWnd, TIMER_Close);
    } else {
        dwState &= ~FINGER_PICKED;
        ReleaseCapture();
        KillTimer(hWnd, TIMER_Open);
        SetTimer(hWnd, TIMER_Close, CLOSE_DELAY);
    }

    const cFingerItems* pItem = ItemAt(ptMouse);
    // Each further move on the handle starts the delay again, so the palette opens only once the
    // mouse rests there. After a pick the flag holds this back until the mouse has left.
    if (pItem && !IsOpen() && !(dwState & FINGER_PICKED))
        SetTimer(hWnd, TIMER_Open, OPEN_DELAY);
    if (std::exchange(pHover, pItem) != pItem)
        Invalidate();
}

void cFingerWindow::OnClick(POINT ptMouse, bool bRightButton)
{
    if (PtInRect(HandleCell(), ptMouse)) {
        OnHandleClick();
        return;
    }
    const cFingerItems* pItem = ItemAt(ptMouse);
    // Clicks on the handle are dealt with above, so here the group can only mean the next-group
    // cell. After the last group comes the first again. A palette's right edge stays put, which
    // leaves the mouse on that cell, so pHover has to move on to the new group.
    if (pItem == &ShownGroup()) {
        nGroup = (nGroup + 1) % aGroups.size();
        pHover = &ShownGroup();
        SetOpen(OPEN_Anew);
    } else if (pItem && pItem->CanBePicked()) {
        Pick(*pItem, bRightButton);
    }
}

void cFingerWindow::OnHandleClick()
{
    // A pop-up does not close by its handle; it is laid out again and stays open.
    if (!IsOpen() || IsPopup()) {
        SetOpen(OPEN_Anew);
    } else {
        SetOpen(OPEN_No);
        KillTimer(hWnd, TIMER_Close);
    }
}

void cFingerWindow::OnTimer(int nTimer)
{
    // Windows timers repeat until killed, and each of these is meant to fire once.
    KillTimer(hWnd, nTimer);
    SetOpen(nTimer == TIMER_Open ? OPEN_Yes : OPEN_No);
}

// Asked before the move has reached the window, so pHover is still the item of the move before.
int cFingerWindow::GetToolHelp(int x, int y, RECT&)
{
    const cFingerItems* pItem = ItemAt({x, y});
    return pItem ? pItem->nId : 0;
}

void cFingerWindow::EnterJrMode()
{
    ShowWindow(hWnd, SW_HIDE);
}

void cFingerWindow::LeaveJrMode()
{
    ShowWindow(hWnd, SW_SHOWNA);
}

LRESULT cFingerWindow::WndProc(HWND hWindow, U32 nMessage, WPARAM wParam, LPARAM lParam)
{
    switch (nMessage) {
    case WM_DESTROY: OnDestroy(); return 0;
    case WM_PAINT: OnPaint(); return 0;
    case WM_ERASEBKGND: OnEraseBackground(FromParam<HDC>(wParam)); return 1;
    case WM_TIMER: OnTimer(int(wParam)); return 0;
    case WM_MOUSEMOVE: OnMouseMove(PointFromParam(lParam)); return 0;
    case WM_LBUTTONDOWN: OnClick(PointFromParam(lParam), false); return 0;
    case WM_RBUTTONDOWN: OnClick(PointFromParam(lParam), true); return 0;
    case WM_NCHITTEST: return HTCLIENT;
    // WM_CLOSE ends up here too; the default handling destroys the window, which brings WM_DESTROY
    // and so OnDestroy.
    default: return DefWindowProcA(hWindow, nMessage, wParam, lParam);
    }
}
