/*
 * Puts a border of bitmaps around a child window and decides where a dragged one may come to rest.
 * LoadShared must run before the first frame is made: it fills the style table with bitmaps and
 * border widths, from which the constructor, InnerRect and the painting take their geometry.
 * HitTest answers as caption or sizing border, which lets the system run the drag.
 * WM_ENTERSIZEMOVE stores the start rectangle, and WM_EXITSIZEMOVE calls OnDrop, which keeps the
 * new place, docks a camera frame in a slot or goes back to the start.
 */
#include "ui/framework/frame_window.h"

#include "core/application.h"
#include "gfx/screen.h"
#include "ui/framework/bitmaps.h"
#include "ui/main/main_window.h"
#include "ui/view/camera.h"
#include "ui/view/view_window.h"

#include <cstdlib>
#include <utility>

namespace {

constexpr int PICTURE_FrameBack = 30004;

// The corner picture has a corner in each quadrant. An edge picture has the top or left edge in its first
// half and the opposite one in its second, which also gives the borders their widths.
struct FramePictures {
    int idCorners;
    int idEdgeH;
    int idEdgeV;
    HBITMAP hbmCorners;
    HBITMAP hbmEdgeH;
    HBITMAP hbmEdgeV;
    SIZE border; // left and right; top and bottom
};

FramePictures FrameStyles[] = {
    {30008, 30009, 30007}, // FRAME_MainView
    {30011, 30012, 30010}, // FRAME_PopUp
    {30044, 30043, 30045}, // FRAME_Portrait
    {30044, 30043, 30045}, // FRAME_Plain
    {30123, 30124, 30122}, // FRAME_Temple
};

const FramePictures& PicturesOf(FrameStyle nStyle)
{
    // Styles count from 1 and the table from 0, so FRAME_PopUp, 2, takes entry 1. The table must
    // keep the order of the enum.
    return FrameStyles[nStyle - FRAME_MainView];
}

void DrawCorners(HDC hdc, const FramePictures& pictures, const RECT& rcInner)
{
    const auto [cx, cy] = pictures.border;
    for (const bool bRight : {false, true})
        for (const bool bBottom : {false, true})
            DrawBitmapPart(hdc, bRight ? rcInner.right : 0, bBottom ? rcInner.bottom : 0, pictures.hbmCorners,
                           RectAt(bRight ? cx : 0, bBottom ? cy : 0, cx, cy));
}

void DrawEdges(HDC hdc, const FramePictures& pictures, const RECT& rcInner)
{
    const auto [cx, cy] = pictures.border;
    const int nStepX = GetBitmapSize(pictures.hbmEdgeH).cx;
    // The last piece is cut to what is left: 100 pixels with a step of 48 take 48, 48 and 4. A
    // step of 0 would never advance, so no edge is drawn then.
    for (int x = rcInner.left; x < rcInner.right && nStepX > 0; x += nStepX) {
        const int nLength = std::min(nStepX, rcInner.right - x);
        DrawBitmapPart(hdc, x, 0, pictures.hbmEdgeH, RectAt(0, 0, nLength, cy));
        DrawBitmapPart(hdc, x, rcInner.bottom, pictures.hbmEdgeH, RectAt(0, cy, nLength, cy));
    }
    const int nStepY = GetBitmapSize(pictures.hbmEdgeV).cy;
    for (int y = rcInner.top; y < rcInner.bottom && nStepY > 0; y += nStepY) {
        const int nLength = std::min(nStepY, rcInner.bottom - y);
        DrawBitmapPart(hdc, 0, y, pictures.hbmEdgeV, RectAt(0, 0, cx, nLength));
        DrawBitmapPart(hdc, rcInner.right, y, pictures.hbmEdgeV, RectAt(cx, 0, cx, nLength));
    }
}

bool CoversGameControls(const RECT& rc)
{
    const RECT rcCornerButtons = {rcNoDropArea.right, 322, 640, 480};
    return RectsOverlap(rc, rcNoDropArea) || RectsOverlap(rc, rcCornerButtons);
}

} // namespace

bool IsWindowPlace(const RECT& rc, SIZE smallest, SIZE largest)
{
    // The range check comes first, so that the subtractions in Width and Height cannot overflow.
    // It also turns down a rectangle in which ReadWindowRect left a RECT_Unset.
    for (const S32 nEdge : {rc.left, rc.top, rc.right, rc.bottom})
        if (!std::in_range<S16>(nEdge))
            return false;
    return rc.Width() >= smallest.cx && rc.Width() <= largest.cx && rc.Height() >= smallest.cy &&
           rc.Height() <= largest.cy;
}

bool cFrameWindow::LoadShared()
{
    PreloadBitmaps({PICTURE_FrameBack});
    for (FramePictures& pictures : FrameStyles) {
        pictures.hbmCorners = LoadGfxBitmap(pictures.idCorners);
        pictures.hbmEdgeH = LoadGfxBitmap(pictures.idEdgeH);
        pictures.hbmEdgeV = LoadGfxBitmap(pictures.idEdgeV);
        pictures.border = {GetBitmapSize(pictures.hbmEdgeV).cx / 2, GetBitmapSize(pictures.hbmEdgeH).cy / 2};
    }
    hbmAxisEdgeV = PicturesOf(FRAME_Portrait).hbmEdgeV;
    hbmAxisEdgeH = PicturesOf(FRAME_Portrait).hbmEdgeH;
    return true;
}

cFrameWindow::cFrameWindow(HWND hParent, RECT& rc, int nSignedStyle)
    : nStyle(FrameStyle(std::abs(nSignedStyle)))
{
    const SIZE border = PicturesOf(nStyle).border;
    // With a child of 100 by 80 at (50, 50), a negative style and borders of 8, the outer
    // rectangle runs from (42, 42) to (158, 138), and rc comes back as (8, 8) to (108, 88).
    const RECT rcOuter = nSignedStyle < 0 ? InflateRect(rc, border.cx, border.cy) : rc;
    // Set before Create, because messages reach WndProc before it returns and WM_GETMINMAXINFO
    // reads both.
    ptMinTrack = ptMaxTrack = {rcOuter.Width(), rcOuter.Height()};
    Create(WS_CHILD | WS_CLIPSIBLINGS, rcOuter, hParent, -1, "Frame");
    if (nStyle != FRAME_Temple)
        ShowWindow(hWnd, SW_SHOW);
    rc = InnerRect();
}

RECT cFrameWindow::InnerRect() const
{
    const SIZE border = PicturesOf(nStyle).border;
    return InflateRect(ClientRect(), -border.cx, -border.cy);
}

RECT cFrameWindow::RectInMainWindow() const
{
    return MapWindowPoints(hWnd, hMainWnd, ClientRect());
}

void cFrameWindow::EnterJrMode()
{
    if (nStyle == FRAME_Temple)
        ShowWindow(hWnd, SW_SHOWNA);
}

void cFrameWindow::LeaveJrMode()
{
    if (nStyle == FRAME_Temple)
        ShowWindow(hWnd, SW_HIDE);
}

LRESULT cFrameWindow::WndProc(HWND hWindow, U32 nMessage, WPARAM wParam, LPARAM lParam)
{
    if (nMessage == WM_COMMAND || (nMessage >= WM_USER && nMessage < WM_APP))
        return SendMessageA(GetParent(hWnd), nMessage, wParam, lParam);

    switch (nMessage) {
    case WM_SIZE:
        SetWindowPos(GetTopWindow(hWnd), InnerRect(), SWP_NOZORDER | SWP_NOREDRAW);
        Invalidate();
        break;
    case WM_DESTROY:
        // The system would destroy the child only after this handler. Doing it here lets the child
        // finish its WM_DESTROY while the frame is not yet disposed of.
        DestroyWindow(GetTopWindow(hWnd));
        Dispose();
        break;
    case WM_CLOSE: DestroyWindow(hWnd); break;
    case WM_PAINT: OnPaint(); break;
    case WM_ERASEBKGND: DrawBitmap(FromParam<HDC>(wParam), 0, 0, hPanelTexture); return 1;
    case WM_GETMINMAXINFO: *FromParam<MINMAXINFO*>(lParam) = {ptMaxTrack, ptMinTrack, ptMaxTrack}; break;
    case WM_NCHITTEST: return HitTest(ScreenToClient(hWnd, PointFromParam(lParam)));
    case WM_ENTERSIZEMOVE: rcMoveStart = RectInMainWindow(); break;
    case WM_EXITSIZEMOVE: OnDrop(); break;
    case WM_MOUSEMOVE: SetCursor(LoadCursorA(IDC_ARROW)); break;
    default: return DefWindowProcA(hWindow, nMessage, wParam, lParam);
    }
    return 0;
}

void cFrameWindow::OnPaint() const
{
    const cPaintDC hdc(hWnd);
    const cPaletteSelection palette(hdc, hGamePalette);
    DrawCorners(hdc, PicturesOf(nStyle), InnerRect());
    DrawEdges(hdc, PicturesOf(nStyle), InnerRect());
}

LRESULT cFrameWindow::HitTest(POINT pt) const
{
    const RECT rcInner = InnerRect();
    if (nStyle != FRAME_PopUp || PtInRect(rcInner, pt))
        return HTCLIENT;
    if (!bSizable)
        return HTCAPTION;

    // Rows go by y and columns by x. The middle of the top edge moves the frame instead of sizing
    // it.
    constexpr LRESULT aBorderParts[3][3] = {
        {HTTOPLEFT, HTCAPTION, HTTOPRIGHT},
        {HTLEFT, HTCAPTION, HTRIGHT},
        {HTBOTTOMLEFT, HTBOTTOM, HTBOTTOMRIGHT},
    };
    // Gives 0 before the inner rectangle, 1 within and 2 beyond: with edges at 8 and 108,
    // positions 3, 50 and 112 give 0, 1 and 2.
    const auto Third = [](int nPos, int nFirst, int nLast) { return (nPos >= nFirst) + (nPos > nLast); };
    return aBorderParts[Third(pt.y, rcInner.top, rcInner.bottom)][Third(pt.x, rcInner.left, rcInner.right)];
}

void cFrameWindow::OnDrop() const
{
    if (!pMainWindow)
        return;
    const RECT rcDropped = RectInMainWindow();
    const bool bPlaced = bCameraFrame ? DockCamera(rcDropped) : RectContains(rcMainViewArea, rcDropped);
    // A frame that found no proper place may still stay where it touches no controls. Going back
    // restores the size too, as rcMoveStart is the whole rectangle.
    if (!bPlaced && CoversGameControls(rcDropped))
        SetWindowPos(hWnd, rcMoveStart, SWP_NOZORDER);
}

// False outside the dock, and over a slot that is taken.
bool cFrameWindow::DockCamera(const RECT& rcDropped) const
{
    if (!RectContains(rcCameraDock, rcDropped))
        return false;
    const int nSlot = CameraSlotAt(rcDropped.left);
    const RECT rcSlot = CameraSlotRect(nSlot);
    // The slot is checked before anything moves, so a false leaves the frame where it was dropped,
    // for OnDrop to deal with. The camera inside this frame is skipped, or it could block its own
    // slot.
    for (const cViewWindow* pOther : cViewWindow::All())
        if (pOther->bCameraWindow && pOther->pFrame != this &&
            RectsOverlap(pOther->RectInMainWindow(), rcSlot))
            return false;

    SetWindowPos(hWnd, RectAt(rcSlot.left, rcSlot.top, rcMoveStart.Width(), rcMoveStart.Height()),
                 SWP_NOZORDER);
    // This slot number stands for closing. The message is posted, so the frame is destroyed only
    // after the WM_EXITSIZEMOVE handler has returned.
    if (nSlot == CAMERA_SLOTS)
        PostMessageA(hWnd, WM_CLOSE);
    return true;
}
