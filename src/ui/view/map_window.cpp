/*
 * Shows a map of the world around a chosen cell in a small framed window. Redraw composes a fixed
 * 288 by 192 image from the background texture and the mini map, and Show stretches its middle
 * part onto the window according to the zoom. ptCentre and nMapZoom decide which cells appear, and
 * the same arithmetic turns a click back into a cell. While attached, the map closes after a left
 * click on a cell and is not saved; moved far enough out it counts as detached, stays open and is
 * saved.
 */
#include "ui/view/map_window.h"

#include "core/application.h"
#include "core/modes.h"
#include "gfx/screen.h"
#include "scene/mini_map.h"
#include "storage/blocks.h"
#include "storage/library.h"
#include "ui/commands.h"
#include "ui/controls/bitmap_window.h"
#include "ui/framework/bitmaps.h"
#include "ui/framework/frame_window.h"
#include "ui/main/main_window.h"
#include "ui/view/view_window.h"

namespace {

constexpr int PICTURE_MapBack = 3042;
constexpr int PICTURE_MapTitle = 3043;

constexpr SIZE IMAGE_Size = {288, 192};
constexpr int TITLE_Height = 19;
constexpr SIZE WINDOW_Full = {IMAGE_Size.cx, IMAGE_Size.cy + TITLE_Height}; // would show the whole image
constexpr POINT WINDOW_Largest = {287, 210};
constexpr POINT WINDOW_Smallest = {96, 64};
constexpr POINT DETACHED_Beyond = {608, 480};
constexpr int ZOOM_Max = 3;

constexpr U32 TIMER_Redraw = 1;
constexpr U32 TIMER_RedrawPeriod = 1000; // ms

HBITMAP hbmMapWork;
HBITMAP hbmMapBack;
HBITMAP hbmMapTitle;
U8* pMapWorkBits = nullptr;
U8* pMapBackBits = nullptr;

int CellPixels()
{
    // From 2 pixels at zoom 0 to 16 at zoom 3.
    return 2 << nMapZoom;
}

int Wrapped(int nValue, int nPeriod)
{
    // In C++ the remainder of a negative number is not positive, so the period is added before a
    // second %: -10 in 288 gives 278.
    return (nValue % nPeriod + nPeriod) % nPeriod;
}

RECT ButtonRect(int x)
{
    return RectAt(x, 1, 15, 15);
}

RECT CloseButtonRect(const RECT& rcClient)
{
    return ButtonRect(rcClient.right - 18);
}

} // namespace

bool ToggleMapWindow()
{
    if (!pViewWindow)
        return false;
    // A detached map is not closed by the toggle but centred on the cursor's cell again.
    if (pMapWindow && !pMapWindow->IsDetached()) {
        DestroyWindow(pMapWindow->hWnd);
        return true;
    }
    if (!pMapWindow) {
        const RECT rcView = pViewWindow->RectInMainWindow();
        new cMapWindow({rcView.left + rcView.Width() / 2 - WINDOW_Full.cx / 2,
                        rcView.top + rcView.Height() / 2 - WINDOW_Full.cy / 2});
    }
    pMapWindow->CentreOn(pViewWindow->ptCursorCell);
    return true;
}

bool cMapWindow::LoadShared()
{
    hbmMapWork = CreateWinGBitmap(IMAGE_Size.cx, IMAGE_Size.cy, &pMapWorkBits);
    hbmMapBack = CreateWinGBitmap(IMAGE_Size.cx, IMAGE_Size.cy, &pMapBackBits);
    if (!pMapWorkBits || !pMapBackBits)
        return false;

    // Without its picture the background stays black.
    SIZE size;
    const U8* pPixels = GetGfxPixels(PICTURE_MapBack, &size);
    // A smaller picture would be read past its end.
    if (pPixels && size.cx >= IMAGE_Size.cx && size.cy >= IMAGE_Size.cy)
        std::copy_n(pPixels, IMAGE_Size.cx * IMAGE_Size.cy, pMapBackBits);
    hbmMapTitle = LoadGfxBitmap(PICTURE_MapTitle);
    return true;
}

void cMapWindow::FreeShared()
{
    DeleteObject(std::exchange(hbmMapWork, nullptr));
    DeleteObject(std::exchange(hbmMapBack, nullptr));
    pMapWorkBits = pMapBackBits = nullptr;
}

cMapWindow::cMapWindow(POINT ptTopLeft)
    : rcWindow(RectAt(ptTopLeft.x, ptTopLeft.y, WINDOW_Largest.x, WINDOW_Largest.y))
{
    Open();
}

void cMapWindow::Open()
{
    // The old map's OnDestroy sets pMapWindow to null, so it has to run before this object is
    // entered there.
    if (pMapWindow)
        DestroyWindow(pMapWindow->hWnd);
    pMapWindow = this;
    bHiddenForJr = false;

    RECT rcInner = rcWindow;
    pFrame = new cFrameWindow(hMainWnd, rcInner, -FRAME_PopUp);
    pFrame->bSizable = true;
    pFrame->ptMinTrack = WINDOW_Smallest;
    pFrame->ptMaxTrack = WINDOW_Largest;
    Create(WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, rcInner, pFrame->hWnd, -1, "Map");
    BringWindowToTop(pFrame->hWnd);
    SetTimer(hWnd, TIMER_Redraw, TIMER_RedrawPeriod);
}

bool cMapWindow::IsDetached() const
{
    const POINT pt = MapWindowPoints(hWnd, hMainWnd, POINT{});
    return pt.x > DETACHED_Beyond.x || pt.y > DETACHED_Beyond.y;
}

void cMapWindow::CentreOn(POINT ptCell)
{
    ptCentre = ptCell;
    Invalidate(true);
}

void cMapWindow::StoreRect()
{
    rcWindow = MapWindowPoints(hWnd, hMainWnd, ClientRect());
}

BlockType cMapWindow::Serialize(bool bSave)
{
    if (bSave && !IsDetached())
        return BLOCK_None;
    if (bSave)
        StoreRect();
    ioField(bSave, 64, rcWindow);
    ioField(bSave, 65, ptCentre);
    ioField(bSave, 66, nMapZoom);
    // The zoom is used as a shift count, so a loaded value must be brought into range before use.
    nMapZoom = std::clamp(nMapZoom, 0, ZOOM_Max);
    return BLOCK_MapWindow;
}

void cMapWindow::ReadBlock()
{
    auto* pMap = new cMapWindow;
    pMap->Serialize(false);
    const bool bSound =
        ioExpect(IsWindowPlace(pMap->rcWindow, {1, TITLE_Height}, WINDOW_Full) &&
                 std::in_range<S16>(pMap->ptCentre.x) && std::in_range<S16>(pMap->ptCentre.y));
    // Once posted, the object belongs to the handler of MSG_OPEN_MAP. If its data is unsound or
    // the post fails it is disposed of here, as it has no window whose end would do it.
    if (!bSound || !PostMessageA(hMainWnd, MSG_OPEN_MAP, 0, ToParam(pMap)))
        pMap->Dispose();
}

void cMapWindow::HideForJr(bool bHide)
{
    bHiddenForJr = bHide;
    if (pFrame)
        ShowWindow(pFrame->hWnd, bHide ? SW_HIDE : SW_SHOWNA);
}

void cMapWindow::OnCloseGame(bool bKeep)
{
    if (!bKeep)
        PostMessageA(hWnd, WM_CLOSE);
}

LRESULT cMapWindow::WndProc(HWND hWindow, U32 nMessage, WPARAM wParam, LPARAM lParam)
{
    switch (nMessage) {
    case WM_CREATE: OnCreate(); break;
    case WM_DESTROY: OnDestroy(); break;
    case WM_CLOSE: DestroyWindow(hWnd); break;
    // An erase composes the image anew, while a paint only copies the one last composed. Changes
    // to the centre or the zoom therefore need Invalidate(true).
    case WM_ERASEBKGND: Redraw(FromParam<HDC>(wParam)); return 1;
    case WM_PAINT: Show(cPaintDC(hWnd)); break;
    case WM_NCHITTEST: return HTCLIENT;
    case WM_MOUSEMOVE: SetCursor(LoadCursorA(IDC_ARROW)); break;
    case WM_LBUTTONDOWN:
    case WM_MBUTTONDOWN: OnLButtonDown(PointFromParam(lParam)); break;
    case WM_RBUTTONDOWN: OnRButtonDown(PointFromParam(lParam)); break;
    case WM_COMMAND: OnCommand(LOWORD(wParam)); break;
    case WM_SIZE:
        if (wParam != SIZE_MINIMIZED)
            OnSize();
        break;
    case WM_TIMER:
        if (!bHiddenForJr)
            Invalidate(true);
        break;
    default: return DefWindowProcA(hWindow, nMessage, wParam, lParam);
    }
    return 0;
}

void cMapWindow::OnCreate()
{
    new cBitmapWindow(hWnd, CloseButtonRect(ClientRect()), BITMAP_Button15, CMD_MAP_CLOSE);
    new cBitmapWindow(hWnd, ButtonRect(3), BITMAP_Button15, CMD_MAP_ZOOM_IN);
    new cBitmapWindow(hWnd, ButtonRect(19), BITMAP_Button15, CMD_MAP_ZOOM_OUT);
    ShowZoomButtons();
}

void cMapWindow::OnDestroy()
{
    if (pMapWindow == this)
        pMapWindow = nullptr;
    // Posted, so that the frame outlives this handler. pFrame is cleared at once, and HideForJr
    // tests it.
    PostMessageA(std::exchange(pFrame, nullptr)->hWnd, WM_CLOSE);
    KillTimer(hWnd, TIMER_Redraw);
    Dispose();
}

void cMapWindow::OnSize()
{
    SetWindowPos(GetDlgItem(hWnd, CMD_MAP_CLOSE), CloseButtonRect(ClientRect()), SWP_NOSIZE | SWP_NOZORDER);
    Invalidate();
}

void cMapWindow::ShowZoomButtons() const
{
    ShowWindow(GetDlgItem(hWnd, CMD_MAP_ZOOM_OUT), nMapZoom > 0 ? SW_SHOWNA : SW_HIDE);
    ShowWindow(GetDlgItem(hWnd, CMD_MAP_ZOOM_IN), nMapZoom < ZOOM_Max ? SW_SHOWNA : SW_HIDE);
}

void cMapWindow::OnCommand(int nCommand)
{
    if (nCommand == CMD_MAP_CLOSE) {
        DestroyWindow(hWnd);
    } else if (nCommand == CMD_MAP_ZOOM_IN || nCommand == CMD_MAP_ZOOM_OUT) {
        nMapZoom = std::clamp(nMapZoom + (nCommand == CMD_MAP_ZOOM_IN ? 1 : -1), 0, ZOOM_Max);
        ShowZoomButtons();
        Invalidate(true);
    }
}

void cMapWindow::OnLButtonDown(POINT pt)
{
    if (pt.y <= TITLE_Height) {
        const POINT ptScreen = ClientToScreen(hWnd, pt);
        PostMessageA(pFrame->hWnd, WM_SYSCOMMAND, SC_DRAGMOVE, MAKELONG(ptScreen.x, ptScreen.y));
        return;
    }
    CentreOn(CellAt(pt));
    if (cView* pView = MainView())
        pView->CenterOn(ptCentre.x * TILE_SIZE, ptCentre.y * TILE_SIZE);
    // Last, because OnDestroy disposes of this object.
    if (!IsDetached())
        DestroyWindow(hWnd);
}

void cMapWindow::OnRButtonDown(POINT pt)
{
    if (pt.y > TITLE_Height)
        CentreOn(CellAt(pt));
}

// The cell at the image's top left.
POINT cMapWindow::OriginCell() const
{
    // At zoom 0 the image holds 144 by 96 cells, so a centre of (100, 100) gives the origin (28,
    // 52); at zoom 3 it holds 18 by 12, which gives (91, 94). Near the map's edge the origin may
    // be negative.
    return ptCentre - POINT{IMAGE_Size.cx / CellPixels() / 2, IMAGE_Size.cy / CellPixels() / 2};
}

// A small window shows the middle of the image.
POINT cMapWindow::SourceOffset() const
{
    const RECT rc = ClientRect();
    // A client of 188 by 111 gives (50, 50); the largest, 287 by 210, gives (0, 0) by integer
    // division.
    return {(WINDOW_Full.cx - rc.right) / 2, (WINDOW_Full.cy - rc.bottom) / 2};
}

POINT cMapWindow::CellAt(POINT pt) const
{
    const POINT ptImage = pt + SourceOffset();
    // The title lies above the image, so its height comes off y. In the largest window at zoom 0,
    // a click at (144, 115) is 72 cells right of and 48 below the origin, which is ptCentre
    // itself.
    return OriginCell() + POINT{ptImage.x / CellPixels(), (ptImage.y - TITLE_Height) / CellPixels()};
}

// The texture moves with the map.
void cMapWindow::ScrollBackground() const
{
    const POINT ptOrigin = OriginCell();
    // Two pixels a cell at every zoom, because a cell takes 2 pixels in the work image and only
    // Show enlarges it.
    const int xShift = Wrapped(2 * ptOrigin.x, IMAGE_Size.cx);
    for (int y = 0; y < IMAGE_Size.cy; ++y) {
        const U8* pRow = pMapBackBits + Wrapped(y + 2 * ptOrigin.y, IMAGE_Size.cy) * IMAGE_Size.cx;
        std::rotate_copy(pRow, pRow + xShift, pRow + IMAGE_Size.cx, pMapWorkBits + y * IMAGE_Size.cx);
    }
}

void cMapWindow::Redraw(HDC hdc) const
{
    if (!pMapWorkBits)
        return;
    ScrollBackground();
    if (bInGameLoop && !bHiddenForJr) {
        const POINT ptOrigin = OriginCell();
        gfxDrawMiniMap(ptOrigin.x, ptOrigin.y, pMapWorkBits, IMAGE_Size.cx, IMAGE_Size.cy, MainView());
    }
    Show(hdc);
    // The whole client area has just been drawn, so the pending paint is dropped.
    ValidateRect(hWnd, nullptr);
}

void cMapWindow::Show(HDC hdc) const
{
    const cPaletteSelection palette(hdc, hGamePalette);
    const RECT rcClient = ClientRect();
    const RECT rcImage = {0, TITLE_Height, rcClient.right, rcClient.bottom};
    const POINT ptSource = SourceOffset();
    const cSelection bitmap(hdcWinG, hbmMapWork);
    // The source shrinks by the zoom and is stretched back: a client of 188 by 111 at zoom 2
    // copies 47 by 23 pixels from (12, 12) onto 188 by 92.
    StretchBlt(hdc, rcImage, hdcWinG,
               RectAt(ptSource.x >> nMapZoom, ptSource.y >> nMapZoom, rcImage.Width() >> nMapZoom,
                      rcImage.Height() >> nMapZoom));
    DrawBitmapPart(hdc, 0, 0, hbmMapTitle, {0, 0, rcClient.right, TITLE_Height});
}
