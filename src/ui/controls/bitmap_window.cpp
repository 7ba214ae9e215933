/*
 * Shows one picture, button or gauge as a child window and turns mouse input into clicks. The
 * constructor fixes the kind and picture, from which the window's size follows. Mouse messages
 * change bHover and bPressed under mouse capture and ask for a repaint, which reads both to choose
 * the look. Painting builds the whole control off screen and copies it over, except for
 * BITMAP_Paint, where the parent draws by WM_DRAWITEM. A click counts when the button is released
 * while the control is both pressed and hovered.
 */
#include "ui/controls/bitmap_window.h"

#include "gfx/screen.h"
#include "ui/framework/bitmaps.h"
#include "ui/view/view_window.h"

#include <utility>

namespace {

// A button is put together from a shared frame and its own picture as the face. The face starts
// nFaceInset pixels from the top left, and nPressedShift moves it right and down with the pressed
// frame.
struct ButtonLook {
    BitmapKind nKind;
    int nSize;
    int nFrame;
    int nHoverFrame;
    int nPressedFrame;
    int nFaceInset;
    int nPressedShift;
    RECT rcFace; // the part of the picture that is shown; empty: all of it
};

constexpr ButtonLook aButtonLooks[] = {
    {BITMAP_Button48, 48, 30020, 30022, 30125, 7, 2, {}},
    {BITMAP_Button32, 32, 5085, 5085, 5086, 4, 2, RectAt(0, 0, 22, 22)},
    {BITMAP_Button24, 24, 30048, 30048, 30047, 2, 1, RectAt(1, 1, 20, 20)},
    {BITMAP_Button15, 15, 3030, 3030, 3034, 0, 1, {}},
};

// Null means that the kind has no frame; SizeFor and Draw then go by the picture or the kind.
const ButtonLook* FindButtonLook(BitmapKind nKind)
{
    for (const ButtonLook& look : aButtonLooks) {
        if (look.nKind == nKind)
            return &look;
    }
    return nullptr;
}

void DrawButton(HDC hdc, const ButtonLook& look, HBITMAP hFace, bool bHover, bool bDown)
{
    DrawBitmap(hdc, 0, 0,
               LoadGfxBitmap(bDown    ? look.nPressedFrame
                             : bHover ? look.nHoverFrame
                                      : look.nFrame));

    // For the 48 pixel button the face stands at 7, and at 9 while it is down.
    const int nInset = look.nFaceInset + (bDown ? look.nPressedShift : 0);
    if (look.nKind == BITMAP_Button48) {
        DrawMaskedDirect(hdc, nInset, nInset, hFace);
    } else if (look.nKind == BITMAP_Button15) {
        // Centred, since these faces differ in size: a face 9 pixels wide starts at 3, or at 4
        // while pressed.
        const SIZE size = GetBitmapSize(hFace);
        DrawBitmap(hdc, nInset + (look.nSize - size.cx) / 2, nInset + (look.nSize - size.cy) / 2, hFace);
    } else {
        DrawBitmapPart(hdc, nInset, nInset, hFace, look.rcFace);
    }
}

// The gauge's frame is cut from a small one: three rows of left piece, long piece and right piece.
constexpr int PICTURE_GaugeFrame = 30126;
constexpr int GAUGE_BORDER = 3;
constexpr int GAUGE_LONG_PIECE = 32;
constexpr int GAUGE_RIGHT_PIECE_X = 45;

void DrawGaugeFrame(HDC hdc, int nWidth, int nHeight)
{
    const HBITMAP hFrame = LoadGfxBitmap(PICTURE_GaugeFrame);
    // Each row of the source is one border thick: row 0 is the top edge, 1 the sides, 2 the
    // bottom.
    const auto DrawPiece = [&](int x, int y, int xPiece, int nRow, int nLength) {
        DrawBitmapPart(hdc, x, y, hFrame, RectAt(xPiece, nRow * GAUGE_BORDER, nLength, GAUGE_BORDER));
    };
    const auto DrawEnds = [&](int y, int nRow) {
        DrawPiece(0, y, 0, nRow, GAUGE_BORDER);
        DrawPiece(nWidth - GAUGE_BORDER, y, GAUGE_RIGHT_PIECE_X, nRow, GAUGE_BORDER);
    };

    const int yBottom = nHeight - GAUGE_BORDER;
    // The last long piece may run over the right end. The end pieces are drawn later and cover it,
    // so the order matters.
    for (int x = GAUGE_BORDER; x < nWidth; x += GAUGE_LONG_PIECE) {
        DrawPiece(x, 0, GAUGE_BORDER, 0, GAUGE_LONG_PIECE);
        DrawPiece(x, yBottom, GAUGE_BORDER, 2, GAUGE_LONG_PIECE);
    }
    for (int y = GAUGE_BORDER; y < yBottom; y += GAUGE_BORDER)
        DrawEnds(y, 1);
    // The corners come last because a side piece can reach into the bottom row: at height 20 the
    // last one starts at 15 and the bottom row at 17.
    DrawEnds(0, 0);
    DrawEnds(yBottom, 2);
}

void DrawGauge(HDC hdc, int nWidth, int nHeight, int nPercent)
{
    if (nWidth < nHeight)
        return;
    DrawGaugeFrame(hdc, nWidth, nHeight);

    // One more than the inside, since a rectangle without a pen falls one pixel short.
    const RECT rcFull = {GAUGE_BORDER, GAUGE_BORDER, nWidth - GAUGE_BORDER + 1, nHeight - GAUGE_BORDER + 1};
    // A value outside 0..100 stands for unknown and fills the whole bar in dark grey. Otherwise
    // the length is rounded down: at width 100 the full length is 95, and 50 per cent gives 47.
    const bool bKnown = nPercent >= 0 && nPercent <= 100;
    const int nLength = bKnown ? rcFull.Width() * nPercent / 100 : rcFull.Width();
    const cSelection pen(hdc, GetStockObject(NULL_PEN));
    const cSelection brush(hdc, bKnown ? hbrGreen : GetStockObject(DKGRAY_BRUSH));
    Rectangle(hdc, RectAt(rcFull.left, rcFull.top, nLength, rcFull.Height()));
}

} // namespace

bool cBitmapWindow::LoadShared()
{
    for (const ButtonLook& look : aButtonLooks)
        PreloadBitmaps({look.nFrame, look.nHoverFrame, look.nPressedFrame});
    return true;
}

cBitmapWindow::cBitmapWindow(HWND hParent, const RECT& rcPlace, BitmapKind nKind, int nId, bool bHidden)
    : nControlId(nId), nBitmapKind(nKind), bCreatedHidden(bHidden)
{
    // For a gauge or an area painted by the parent the id is no picture number, so nothing is
    // loaded.
    if (nKind != BITMAP_Progress && nKind != BITMAP_Paint)
        hControlBitmap = LoadGfxBitmap(nId);
    // SizeFor reads the kind and the loaded picture, so it must come after both are set.
    const SIZE size = SizeFor(rcPlace);
    const U32 nStyle = WS_CHILD | WS_CLIPSIBLINGS;
    Create(bHidden ? nStyle : nStyle | WS_VISIBLE, RectAt(rcPlace.left, rcPlace.top, size.cx, size.cy),
           hParent, nId);
}

SIZE cBitmapWindow::SizeFor(const RECT& rcPlace) const
{
    // The frame decides a button's size, as its picture is only the face.
    if (const ButtonLook* pLook = FindButtonLook(nBitmapKind))
        return {pLook->nSize, pLook->nSize};
    if (!hControlBitmap)
        return {rcPlace.Width(), rcPlace.Height()};
    const SIZE size = GetBitmapSize(hControlBitmap);
    // A masked picture counts for half its width: one of 64 by 32 gives a control of 32 by 32.
    return {nBitmapKind == BITMAP_Masked ? size.cx / 2 : size.cx, size.cy};
}

void cBitmapWindow::SetValue(int nId, int nNewValue)
{
    // A call with another id, or on a control that is no gauge, changes nothing. The value is
    // stored unclamped, since DrawGauge gives meaning to values out of range.
    if (nBitmapKind == BITMAP_Progress && nId == nControlId) {
        nValue = nNewValue;
        Invalidate();
    }
}

void cBitmapWindow::ChangeMode(bool bShow)
{
    // A hidden control must not keep the mouse to itself, and it must not come back looking
    // hovered or pressed.
    if (GetCapture() == hWnd)
        ReleaseCapture();
    ShowWindow(hWnd, bShow ? SW_SHOWNA : SW_HIDE);
    bHover = false;
    bPressed = false;
}

void cBitmapWindow::SetPressed(bool bNowPressed)
{
    bPressed = bNowPressed;
    Invalidate();
    // Has the parent draw the new state at once instead of when the message queue runs empty.
    if (nBitmapKind == BITMAP_Paint)
        UpdateWindow(hWnd);
}

// The capture brings the one move that tells us the mouse has left.
void cBitmapWindow::OnMouseMove()
{
    // Without hover or press there is no capture yet, so the move itself proves that the mouse is
    // here. Afterwards moves arrive from anywhere, and the window under the cursor has to be
    // looked up. While pressed, the capture stays even when the mouse is outside.
    const bool bOver = (!bHover && !bPressed) || WindowFromPoint(GetCursorPos()) == hWnd;
    if (bOver)
        SetCapture(hWnd);
    else if (!bPressed)
        ReleaseCapture();
    if (std::exchange(bHover, bOver) != bOver)
        Invalidate();
}

void cBitmapWindow::OnLButtonDown()
{
    // Brings the release here even if the mouse has left by then, so that bPressed is cleared.
    SetCapture(hWnd);
    SetPressed(true);
}

// The command may destroy this control; its object outlives the message.
void cBitmapWindow::OnLButtonUp()
{
    if (bPressed && bHover)
        SendMessageA(GetParent(hWnd), WM_COMMAND, MAKELONG(nControlId, BN_CLICKED), ToParam(hWnd));
    // The command's handler may have given the capture to another window, which must keep it.
    if (GetCapture() == hWnd)
        ReleaseCapture();
    SetPressed(false);
}

void cBitmapWindow::OnPaint() const
{
    const cPaintDC paint(hWnd);
    if (nBitmapKind == BITMAP_Paint)
        LetParentDraw(paint);
    else
        Draw(paint);
}

void cBitmapWindow::Draw(HDC hdc) const
{
    const RECT rcClient = ClientRect();
    const cPaletteSelection palette(hdc, hGamePalette);
    const cScratchDC scratch(rcClient.Width(), rcClient.Height());
    // The texture goes first, since a masked picture or a gauge leaves parts of the area
    // uncovered.
    TileBitmap(scratch, rcClient, hPanelTexture);

    // Dragging the mouse off a held button raises it again, which shows that a release there will
    // not click.
    if (const ButtonLook* pLook = FindButtonLook(nBitmapKind))
        DrawButton(scratch, *pLook, hControlBitmap, bHover, bHover && bPressed);
    else if (nBitmapKind == BITMAP_Plain)
        DrawBitmap(scratch, 0, 0, hControlBitmap);
    else if (nBitmapKind == BITMAP_Masked)
        DrawMaskedDirect(scratch, 0, 0, hControlBitmap);
    else if (nBitmapKind == BITMAP_Progress)
        DrawGauge(scratch, rcClient.Width(), rcClient.Height(), nValue);
    scratch.CopyTo(hdc);
}

void cBitmapWindow::LetParentDraw(HDC hdc) const
{
    // The item lives on the stack, so it has to be sent, not posted: the parent is done with it
    // when the call returns.
    DRAWITEMSTRUCT item = {
        .CtlType = ODT_BUTTON,
        .CtlID = U32(nControlId),
        .itemID = U32(nControlId),
        .itemAction = ODA_DRAWENTIRE,
        .itemState = bPressed ? U32(ODS_SELECTED) : 0,
        .hwndItem = hWnd,
        .hDC = hdc,
        .rcItem = ClientRect(),
    };
    SendMessageA(GetParent(hWnd), WM_DRAWITEM, nControlId, ToParam(&item));
}

LRESULT cBitmapWindow::WndProc(HWND hWindow, U32 nMessage, WPARAM wParam, LPARAM lParam)
{
    // A gauge drops mouse messages before the switch, so it never hovers, takes the capture or
    // sends a command.
    if (nBitmapKind == BITMAP_Progress && nMessage >= WM_MOUSEFIRST && nMessage <= WM_MOUSELAST)
        return 0;
    switch (nMessage) {
    case WM_DESTROY: Dispose(); return 0;
    // Erasing already draws the finished control, so no bare background shows before WM_PAINT. For
    // BITMAP_Paint this lays only the texture under what the parent draws.
    case WM_ERASEBKGND: Draw(FromParam<HDC>(wParam)); return 1;
    case WM_PAINT: OnPaint(); return 0;
    case WM_MOUSEMOVE: OnMouseMove(); return 0;
    case WM_LBUTTONDOWN: OnLButtonDown(); return 0;
    case WM_LBUTTONUP: OnLButtonUp(); return 0;
    case WM_NCHITTEST: return HTCLIENT;
    default: return DefWindowProcA(hWindow, nMessage, wParam, lParam);
    }
}
