/*
 * Paints a bar of varying size from one picture, vertical or horizontal by its shape, and hides it
 * in temple mode. WM_ERASEBKGND does the painting: cBarPainter works out the pieces as for an
 * upright bar, and DrawPart turns their coordinates back for a horizontal one.
 */
#include "ui/main/bay_window.h"

#include "gfx/screen.h"
#include "ui/framework/bitmaps.h"

namespace {

constexpr int PICTURE_VerticalBay = 30036;
constexpr int PICTURE_HorizontalBay = 30039;

constexpr int PICTURE_BREADTH = 72;
constexpr int CAP_LENGTH = 4; // also the breadth of the far edge
constexpr int MIDDLE_LENGTH = 48;

// Draws a vertical bar; a horizontal one is the same with its axes exchanged.
class cBarPainter {
public:
    cBarPainter(HDC hdcTarget, const RECT& rcBar)
        : hdc(hdcTarget), bVertical(rcBar.Height() > rcBar.Width()), rcUpright(Turned(rcBar)),
          hPicture(LoadGfxBitmap(bVertical ? PICTURE_VerticalBay : PICTURE_HorizontalBay))
    {
    }

    void Paint() const
    {
        const SIZE size = GetBitmapSize(hPicture);
        const int nPictureLength = bVertical ? size.cy : size.cx;
        const int yLastCap = rcUpright.Height() - CAP_LENGTH;
        DrawRows(0, 0, CAP_LENGTH);
        // The last repeat may run past the end, and the closing cap is drawn over it: at length
        // 110 the pieces start at 4, 52 and 100, and the cap at 106.
        for (int y = CAP_LENGTH; y < yLastCap; y += MIDDLE_LENGTH)
            DrawRows(y, CAP_LENGTH, MIDDLE_LENGTH);
        DrawRows(yLastCap, nPictureLength - CAP_LENGTH, CAP_LENGTH);
    }

private:
    RECT Turned(const RECT& rc) const { return bVertical ? rc : RECT{rc.top, rc.left, rc.bottom, rc.right}; }

    // The picture's two edges are kept, and what lies between them is cut or repeated.
    void DrawRows(int y, int ySource, int nRows) const
    {
        // At a breadth of 60 the near part takes 56 columns and the far part the picture's last 4,
        // from column 68. At 100 they take 68 and 32, the latter from column 40, so columns 40 to
        // 67 appear twice.
        const int nNear = std::min(rcUpright.Width(), PICTURE_BREADTH) - CAP_LENGTH;
        const int nFar = rcUpright.Width() - nNear;
        DrawPart(0, y, RectAt(0, ySource, nNear, nRows));
        DrawPart(nNear, y, RectAt(PICTURE_BREADTH - nFar, ySource, nFar, nRows));
    }

    void DrawPart(int x, int y, const RECT& rcPart) const
    {
        DrawBitmapPart(hdc, bVertical ? x : y, bVertical ? y : x, hPicture, Turned(rcPart));
    }

    HDC hdc;
    // Must stay ahead of rcUpright and hPicture: members are initialized in this order, and both
    // initializers read it.
    bool bVertical;
    RECT rcUpright;
    HBITMAP hPicture;
};

} // namespace

bool cBayWindow::LoadShared()
{
    PreloadBitmaps({PICTURE_VerticalBay, PICTURE_HorizontalBay});
    return true;
}

cBayWindow::cBayWindow(HWND hParent, const RECT& rcWindow)
{
    Create(WS_CHILD | WS_CLIPSIBLINGS, rcWindow, hParent);
}

void cBayWindow::EnterJrMode()
{
    ShowWindow(hWnd, SW_HIDE);
}

void cBayWindow::LeaveJrMode()
{
    ShowWindow(hWnd, SW_SHOWNA);
}

void cBayWindow::OnEraseBackground(HDC hdc) const
{
    const cPaletteSelection palette(hdc, hGamePalette);
    cBarPainter(hdc, ClientRect()).Paint();
}

LRESULT cBayWindow::WndProc(HWND hWindow, U32 nMessage, WPARAM wParam, LPARAM lParam)
{
    switch (nMessage) {
    case WM_DESTROY: Dispose(); return 0;
    case WM_ERASEBKGND: OnEraseBackground(FromParam<HDC>(wParam)); return 1;
    case WM_NCHITTEST: return HTCLIENT;
    default: return DefWindowProcA(hWindow, nMessage, wParam, lParam);
    }
}
