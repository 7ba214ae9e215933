// The mouse in a view window: picking, the hover highlight, and scrolling with the right button.
#include "ui/view/view_window.h"

#include "audio/sound.h"
#include "core/modes.h"
#include "ui/commands.h"
#include "ui/main/main_window.h"
#include "ui/view/map_window.h"
#include "world/info.h"

namespace {

constexpr int DRAG_Threshold = 5; // pixels

// Timer ticks until the highlight follows the mouse.
constexpr int HOVER_DelayOnObject = 5;
constexpr int HOVER_DelayOnNothing = 1;
constexpr int SOUND_Highlight = 10041;

U32 CellParam(POINT ptCell)
{
    return MAKELONG(ptCell.x, ptCell.y);
}

void HighlightInMainView(cInfo* pObject)
{
    if (pViewWindow)
        pViewWindow->SetHighlight(pObject);
}

} // namespace

LRESULT cViewWindow::TellParent(U32 nMessage, WPARAM wParam, LPARAM lParam) const
{
    return SendMessageA(GetParent(hWnd), nMessage, wParam, lParam);
}

cInfo* cViewWindow::ObjectUnderCursor() const
{
    if (!pView || !bPickObjects)
        return nullptr;
    return pView->ObjectAt(ptMouse.x, ptMouse.y, ObjectInPanel());
}

bool cViewWindow::UpdateCursorCell()
{
    if (!pView)
        return false;
    // The offset turns a position in the window into one in the back buffer, which begins at cell
    // nFirstCol, nFirstRow.
    const POINT ptCell = {(ptMouse.x + pView->nOffsetX) / TILE_SIZE + pView->nFirstCol,
                          (ptMouse.y + pView->nOffsetY) / TILE_SIZE + pView->nFirstRow};
    if (std::exchange(ptCursorCell, ptCell) == ptCell)
        return false;
    if (nKind == VIEW_Main && bShowDebugTitle)
        ShowDebugTitle(false);
    return true;
}

void cViewWindow::OnMouseMove(POINT pt, bool bLeftHeld)
{
    ptMouse = pt;
    const RECT rcNear = InflateRect(RectAt(pt.x, pt.y, 0, 0), DRAG_Threshold, DRAG_Threshold);
    // PtInRect leaves out the right and bottom edges, so five pixels to the left or up start a
    // scroll, and six to the right or down.
    if (bRightArmed && !PtInRect(rcNear, ptRightAnchor))
        BeginDragScroll();

    if (bDragScrolling) {
        // A null cursor hides the pointer while the world is dragged.
        hCursor = nullptr;
        DragScroll();
    } else {
        UpdateCursorCell();
        if (IsPlacing())
            OnPlacementMove(bLeftHeld);
        hCursor = LoadCursorA(pHover && !IsPlacing() ? IDC_HELP : IDC_ARROW);
    }
    SetCursor(hCursor);
}

void cViewWindow::OnLButtonDown(POINT pt)
{
    ptMouse = ptLeftDown = pt;
    UpdateCursorCell();
    bCommitOnRelease = false;

    const bool bBothButtons = std::exchange(bRightArmed, false);
    if (bBothButtons) {
        // Keeps the coming release of the right button from opening the context menu.
        bRightDown = false;
        if (!bJrMode)
            ToggleMapWindow();
    } else if (IsPlacing()) {
        OnPlacementClick();
    } else {
        PickObject();
    }
}

void cViewWindow::PickObject()
{
    cInfo* pObject = ObjectUnderCursor();
    // The world may run on while a message is handled.
    const auto StillThere = [pObject] { return IsLiveInfo(pObject) ? pObject : nullptr; };

    TellParent(MSG_VIEW_CLICK, 0, ToParam(this));
    // A handler may have taken the view away, just as it may have removed the object.
    if (!pView)
        return;
    // Sent with a null object as well, when nothing was hit or it has gone since.
    TellParent(MSG_SELECT_OBJECT, CellParam(ptCursorCell), ToParam(StillThere()));
    if (StillThere()) {
        HighlightInMainView(pObject);
        TellParent(WM_COMMAND, CMD_VIEW_OBJECT, ToParam(pObject));
    }
    TellParent(WM_COMMAND, CMD_VIEW_CELL, CellParam(ptCursorCell));
}

void cViewWindow::OnRButtonDown(POINT pt)
{
    // With the capture, the release arrives even if the pointer has left the window by then.
    SetCapture(hWnd);
    ptRightAnchor = pt;
    bRightArmed = bRightDragAllowed;
    bRightDown = true;
}

void cViewWindow::OnRButtonUp(POINT pt)
{
    ReleaseCapture();
    bRightArmed = false;
    const bool bPressedHere = std::exchange(bRightDown, false);
    if (bDragScrolling) {
        EndDragScroll();
    } else if (bPressedHere && pView && !bJrMode) {
        // Picks at the point of release, and regardless of bPickObjects, unlike ObjectUnderCursor.
        cInfo* pObject = pView->ObjectAt(pt.x, pt.y, nullptr);
        HighlightInMainView(pObject);
        TellParent(MSG_CONTEXT_MENU, CellParam(ptCursorCell), ToParam(pObject));
    }
}

void cViewWindow::BeginDragScroll()
{
    bDragScrolling = true;
    bRightArmed = false;
    if (IsPlacing())
        SuppressOverlay();
}

// The pointer stays at its anchor, and the world moves in its place.
void cViewWindow::DragScroll()
{
    // Moving from an anchor at (200, 150) to (207, 150) gives a scroll by (-7, 0). SetCursorPos
    // causes another mouse move, this time at the anchor; its delta is zero, and the early return
    // ends the chain.
    const POINT ptDelta = ptRightAnchor - std::exchange(ptMouse, ptRightAnchor);
    if (ptDelta == POINT{})
        return;
    SetCursorPos(ClientToScreen(hWnd, ptRightAnchor));
    if (pView)
        pView->ScrollBy(ptDelta.x, ptDelta.y);
}

void cViewWindow::EndDragScroll()
{
    bDragScrolling = false;
    // The overlay stays hidden until the next FlushUpdateRects, which sees this flag and calls
    // RecheckOverlay once the scrolled view has been presented.
    bOverlayRecheck = IsPlacing();
    if (pView)
        pView->SetClamp(-1, -1);
    hCursor = LoadCursorA(IDC_ARROW);
    SetCursor(hCursor);
}

// True only when another object has become highlighted, not when the highlight is removed or
// stays; UpdateHover plays its sound on that.
bool cViewWindow::SetHighlight(cInfo* pObject)
{
    cInfo* pOld = std::exchange(pHighlight, pObject);
    if (pOld == pObject)
        return false;
    if (pOld) {
        pOld->SetSelected((pOld->nSelected & ~MARK_Hovered) | MARK_Erase);
        AllInfoSelect(pOld);
    }
    if (!pHighlight)
        return false;
    pHighlight->SetSelected(pHighlight->nSelected | MARK_Hovered | MARK_Erase);
    AllInfoSelect(pHighlight);
    return true;
}

void cViewWindow::UpdateHover()
{
    cInfo* pObject = nullptr;
    if (WindowFromPoint(GetCursorPos()) == hWnd) {
        pObject = ObjectUnderCursor();
        SetCursor(LoadCursorA(pObject ? IDC_HELP : IDC_ARROW));
    }
    // While a context menu is open its object keeps the highlight, wherever the mouse is.
    if (pMainWindow && pMainWindow->pContextMenu)
        pObject = pMainWindow->pContextObject;

    // Each change of object restarts the countdown. An object first seen on one tick is
    // highlighted on the fifth tick after it if the mouse stays there, and leaving it for nothing
    // takes one more tick. At 0 the countdown rests, so SetHighlight is called once.
    if (std::exchange(pHover, pObject) != pObject)
        nHoverCountdown = pObject ? HOVER_DelayOnObject : HOVER_DelayOnNothing;
    else if (nHoverCountdown > 0 && --nHoverCountdown == 0 && SetHighlight(pObject))
        PostSoundNotify(SOUND_Highlight, nullptr, SOUND_CAT_Hover);
}
