// How the start menu looks.
#include "core/trace.h"
#include "gfx/screen.h"
#include "ui/framework/bitmaps.h"
#include "ui/menu/menu_window.h"

#include <utility>

namespace {

constexpr int PICTURE_IntroBackground = 2001;
constexpr int PICTURE_Background = 2002;
constexpr int PICTURE_ButtonPanel = 2005;
constexpr int PICTURE_IntroSurround = 2006;
constexpr int PICTURE_IntroBanner = 2007;
constexpr int PICTURE_FirstButton = 2010; // each button has one for each of its states

// From the top of the background.
constexpr int INTRO_SURROUND_Y = 62;
constexpr int BUTTON_PANEL_Y = 180;
constexpr int FIRST_BUTTON_Y = 220;

constexpr SIZE BUTTON_SIZE = {336, 37};
constexpr int BUTTON_PITCH = 48;

HBITMAP MenuPicture(int nId)
{
    return LoadGfxBitmap(nId, hMenuPalette);
}

// The bands above and below take the full width, those at the sides just the height of the inner
// rectangle. An inner RECT{} in a client area starting at 0, 0 leaves three bands empty and makes
// the second one cover everything.
void FillAround(HDC hdc, const RECT& rcOuter, const RECT& rcInner)
{
    for (const RECT& rcBand : {RECT{rcOuter.left, rcOuter.top, rcOuter.right, rcInner.top},
                               RECT{rcOuter.left, rcInner.bottom, rcOuter.right, rcOuter.bottom},
                               RECT{rcOuter.left, rcInner.top, rcInner.left, rcInner.bottom},
                               RECT{rcInner.right, rcInner.top, rcOuter.right, rcInner.bottom}})
        FillRect(hdc, rcBand, GetStockObject(BLACK_BRUSH));
}

} // namespace

void cMenuWindow::LoadPictures()
{
    MenuPicture(PICTURE_IntroBackground);
    MenuPicture(PICTURE_Background);
    // Two pages of 4 buttons in 3 states make 24 pictures, 2010 to 2033.
    for (int nPicture = 0; nPicture < 2 * BUTTONS_PER_PAGE * BUTTON_NumOfStates; ++nPicture)
        MenuPicture(PICTURE_FirstButton + nPicture);
}

void cMenuWindow::OnEraseBackground(HDC hdc)
{
    DebugTrace("cMenuWindow::OnEraseBackground\n");
    const cPaletteSelection palette(hdc, hMenuPalette);
    const RECT rcClient = ClientRect();
    const int xCentre = rcClient.Width() / 2;

    const HBITMAP hBackground = MenuPicture(bIntroShown ? PICTURE_IntroBackground : PICTURE_Background);
    const SIZE size = GetBitmapSize(hBackground);
    const RECT rcPicture =
        RectAt(xCentre - size.cx / 2, rcClient.Height() / 2 - size.cy / 2, size.cx, size.cy);
    // The first erase blackens the whole client area. Later ones spare the picture's place, which
    // is about to be painted over anyway, so it doesn't flash black.
    FillAround(hdc, rcClient, std::exchange(bFirstErase, false) ? RECT{} : rcPicture);
    DrawBitmap(hdc, rcPicture.left, rcPicture.top, hBackground);

    if (bIntroShown) {
        const HBITMAP hSurround = MenuPicture(PICTURE_IntroSurround);
        DrawBitmap(hdc, xCentre - GetBitmapSize(hSurround).cx / 2, rcPicture.top + INTRO_SURROUND_Y,
                   hSurround);
        DrawBitmap(hdc, 0, 0, MenuPicture(PICTURE_IntroBanner));
    } else if (bButtonsShown) {
        DrawButtonPanel(hdc, rcPicture.top);
    }
}

void cMenuWindow::DrawButtonPanel(HDC hdc, int nTop)
{
    const int xCentre = ClientRect().Width() / 2;
    const HBITMAP hPanel = MenuPicture(PICTURE_ButtonPanel);
    const SIZE size = GetBitmapSize(hPanel);
    // The panel takes up half the bitmap's width, so starting a quarter of that width left of the
    // centre centres it.
    DrawMasked(hdc, xCentre - size.cx / 4, nTop + BUTTON_PANEL_Y, size.cx / 2, size.cy, hPanel);

    for (int nButton = 0; nButton < BUTTONS_PER_PAGE; ++nButton) {
        // ButtonAt tests the mouse against these rectangles, so a button can be hit only once the
        // panel has been drawn. The rows start 220, 268, 316 and 364 below the picture's top.
        arcButton[nButton] =
            RectAt(xCentre - BUTTON_SIZE.cx / 2, nTop + FIRST_BUTTON_Y + nButton * BUTTON_PITCH,
                   BUTTON_SIZE.cx, BUTTON_SIZE.cy);
        DrawButton(hdc, nButton, BUTTON_Normal);
    }
}

void cMenuWindow::DrawButton(HDC hdc, int nButton, ButtonState nState) const
{
    const RECT& rcButton = arcButton[nButton];
    // The second button of the difficulty page, hovered: 2010 + (4 + 1) * 3 + 1 = 2026.
    const int nPicture = PICTURE_FirstButton + (nPage + nButton) * BUTTON_NumOfStates + nState;
    DrawBitmapPart(hdc, rcButton.left, rcButton.top, MenuPicture(nPicture),
                   RectAt(0, 0, rcButton.Width(), rcButton.Height()));
}

void cMenuWindow::OnPaint() const
{
    // Constructed before the early return, because Windows keeps sending WM_PAINT until the region
    // has been validated.
    const cPaintDC paint(hWnd);
    if (bIntroShown || !bButtonsShown)
        return;
    const cPaletteSelection palette(paint, hMenuPalette);
    for (int nButton = 0; nButton < BUTTONS_PER_PAGE; ++nButton)
        DrawButton(paint, nButton, anButtonState[nButton]);
}

int cMenuWindow::RealizeMenuPalette(bool bBackground) const
{
    const cWindowDC dc(hWnd);
    SelectPalette(dc, hMenuPalette, bBackground);
    // RealizePalette returns how many entries were mapped anew; at 0 the pixels on the screen
    // still fit and no repaint is needed.
    const int nChanged = RealizePalette(dc);
    if (nChanged > 0) {
        if (!bBackground)
            UpdateColors(dc);
        Invalidate(true);
    }
    return nChanged;
}
