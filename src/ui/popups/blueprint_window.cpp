/*
 * Shows one picture with a close button in a child window inside a halting frame. ShowBlauPause()
 * creates the window; building its Frame member takes GameStateLock, and WM_DESTROY gives the lock
 * back. In between, pBlauPausenWindow points to the open window, which is how the next call finds
 * and closes it.
 */
#include "ui/popups/blueprint_window.h"

#include "gfx/screen.h"
#include "platform/window.h"
#include "ui/commands.h"
#include "ui/controls/bitmap_window.h"
#include "ui/framework/bitmaps.h"
#include "ui/view/view_window.h"

namespace {

constexpr int PICTURE_FirstBlueprint = 11000;
constexpr int BUTTON_SIZE = 32;
constexpr int PICTURE_MARGIN = 8;

SIZE WindowSizeFor(HBITMAP hMaskedPicture)
{
    // Only half the bitmap's width is visible, as picture and mask lie side by side: a bitmap of
    // 600 by 300 makes a window of 332 by 300.
    const SIZE size = GetBitmapSize(hMaskedPicture);
    return {size.cx / 2 + BUTTON_SIZE, size.cy};
}

} // namespace

bool ShowBlauPause(int nSort)
{
    if (!pViewWindow)
        return false;
    // Sent, not posted: the old window must release the lock and clear pBlauPausenWindow before
    // the new one sets it. If the new picture then fails to load, the old window is gone all the
    // same.
    if (pBlauPausenWindow)
        SendMessageA(pBlauPausenWindow->hWnd, WM_CLOSE);
    const HBITMAP hPicture = LoadGfxBitmap(PICTURE_FirstBlueprint + nSort);
    if (hPicture)
        new cBlauPausenWindow(hPicture);
    return bool(hPicture);
}

cBlauPausenWindow::cBlauPausenWindow(HBITMAP hMaskedPicture)
    : Frame(WindowSizeFor(hMaskedPicture)), hbmPicture(hMaskedPicture)
{
    pBlauPausenWindow = this;
    Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, Frame.InnerRect(), Frame.Handle(), CONTROL_None);
    new cBitmapWindow(hWnd, RectAt(ClientRect().right - BUTTON_SIZE, 0, BUTTON_SIZE, BUTTON_SIZE),
                      BITMAP_Button32, CMD_CLOSE);
}

LRESULT cBlauPausenWindow::WndProc(HWND hWindow, U32 nMessage, WPARAM wParam, LPARAM lParam)
{
    switch (nMessage) {
    case WM_ERASEBKGND: OnEraseBackground(FromParam<HDC>(wParam)); return 1;
    case WM_NCHITTEST: return HTCLIENT;
    case WM_COMMAND:
        if (LOWORD(wParam) == CMD_CLOSE)
            SendMessageA(hWnd, WM_CLOSE);
        return 0;
    case WM_DESTROY:
        Frame.Release();
        pBlauPausenWindow = nullptr;
        Dispose();
        return 0;
    default: return DefWindowProcA(hWindow, nMessage, wParam, lParam);
    }
}

void cBlauPausenWindow::OnEraseBackground(HDC hdc) const
{
    const cPaletteSelection palette(hdc, hGamePalette);
    const RECT rcClient = ClientRect();
    const cScratchDC scratch(rcClient.Width(), rcClient.Height());
    DrawBitmap(scratch, 0, 0, hPanelTexture);
    DrawMaskedDirect(scratch, PICTURE_MARGIN, 0, hbmPicture);
    scratch.CopyTo(hdc);
}
