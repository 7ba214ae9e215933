/*
 * Shows the temple picture assembled from the pieces found so far, and reveals those not shown
 * before. OnPaint() drives it: it draws the known pieces, lets RevealNewPieces() animate the
 * others and, once the set is complete, posts the message that starts the end video. The picture
 * is composed in memory through pTemplePictureBits and then copied to the window. From the
 * constructor to OnClose() everything else is suspended by AllSuspend().
 */
#include "ui/popups/stone_window.h"

#include "audio/sound.h"
#include "core/text.h"
#include "gfx/screen.h"
#include "platform/mci.h"
#include "platform/threads.h"
#include "platform/window.h"
#include "platform/wing.h"
#include "scene/temple_picture.h"
#include "temple/pieces.h"
#include "ui/commands.h"
#include "ui/controls/bitmap_window.h"
#include "ui/framework/clips.h"

#include <algorithm>

namespace {

constexpr SIZE PICTURE_SIZE = {640, 480};
constexpr SIZE VIDEO_SIZE = {570, 326};
constexpr int PIECE_SIZE = 96;

constexpr int SPARKLE_FRAMES = 12;
constexpr int SPARKLE_PieceAppears = 5;
constexpr U32 SPARKLE_PERIOD = 100; // ms
constexpr int SOUND_PieceShown = 11125;

// Made by the first window, and kept.
HBITMAP hbmTemplePicture;
HBITMAP hbmPieceSaveUnder;
U8* pTemplePictureBits = nullptr;

bool MakePictures()
{
    // The first bitmap stands for both. FreeShared() sets it to null, so that a later window would
    // make them anew.
    if (!hbmTemplePicture) {
        U8* pSavedBits = nullptr;
        hbmTemplePicture = CreateWinGBitmap(PICTURE_SIZE.cx, PICTURE_SIZE.cy, &pTemplePictureBits);
        hbmPieceSaveUnder = CreateWinGBitmap(PIECE_SIZE, PIECE_SIZE, &pSavedBits);
    }
    return bool(hbmTemplePicture);
}

void CopyPiece(HDC hdcTo, POINT ptTo, HDC hdcFrom, POINT ptFrom)
{
    WinGBitBlt(hdcTo, ptTo.x, ptTo.y, PIECE_SIZE, PIECE_SIZE, hdcFrom, ptFrom.x, ptFrom.y);
}

bool OpenEndVideo(HWND hWindow)
{
    return OpenDataClip("Library5.dm", "type AVIVideo alias extro", hWindow);
}

} // namespace

void cStoneWindow::FreeShared()
{
    DeleteObject(hbmTemplePicture);
    DeleteObject(hbmPieceSaveUnder);
    hbmTemplePicture = hbmPieceSaveUnder = nullptr;
}

cStoneWindow::cStoneWindow(HWND hParent)
{
    AllSuspend(true);
    // Without a window there will be no OnClose(), so the suspension has to be lifted here.
    if (!MakePictures() || !Create(WS_CHILD | WS_VISIBLE, GetClientRect(hParent), hParent, CONTROL_None))
        AllSuspend(false);
}

LRESULT cStoneWindow::WndProc(HWND hWindow, U32 nMessage, WPARAM wParam, LPARAM lParam)
{
    switch (nMessage) {
    case WM_CREATE: OnCreate(); return 0;
    case WM_CLOSE: OnClose(); return 0;
    case WM_ERASEBKGND: FillBlack(FromParam<HDC>(wParam)); return 1;
    case WM_PAINT: OnPaint(); return 0;
    case WM_NCHITTEST: return HTCLIENT;
    case MSG_STONES_END_VIDEO: StartEndVideo(); return 0;
    case MM_MCINOTIFY:
        StopEndVideo();
        Invalidate(true);
        return 0;
    case WM_COMMAND: // from its one button
    case WM_LBUTTONDOWN:
    // Clicks come through the message queue, so one made during a reveal takes effect only when
    // that paint is over.
    case WM_RBUTTONDOWN: PostMessageA(hWnd, WM_CLOSE); return 0;
    case WM_DESTROY:
        StopEndVideo();
        bStonesOpen = false;
        Dispose();
        return 0;
    default: return DefWindowProcA(hWindow, nMessage, wParam, lParam);
    }
}

void cStoneWindow::OnCreate()
{
    bEndVideoPlaying = false;
    bStonesOpen = true;
    new cBitmapWindow(hWnd, RectAt(ClientRect().right - 68, 10, 0, 0), BITMAP_Plain, CMD_STONES_CLOSE);
}

void cStoneWindow::OnClose()
{
    // WM_DESTROY, and Dispose() with it, has run by the time this returns, so no member may be
    // used after it. Close the window by WM_CLOSE, since only this path resumes the game.
    DestroyWindow(hWnd);
    AllSuspend(false);
}

void cStoneWindow::StartEndVideo()
{
    // If the video cannot be opened, the game's sound stays on and the picture stays up.
    if (!OpenEndVideo(hWnd))
        return;
    ActivateSound(false);
    bEndVideoPlaying = true;
    const RECT rcClient = ClientRect();
    mciSendStringA(Format("put extro window client at %d %d 0 0", rcClient.right / 2 - VIDEO_SIZE.cx / 2,
                          rcClient.bottom / 2 - VIDEO_SIZE.cy / 2));
    mciSendStringA("set extro audio all on");
    // With notify, the window gets MM_MCINOTIFY when playing ends, and that stops the video and
    // repaints the picture.
    mciSendStringA("play extro notify", hWnd);
}

void cStoneWindow::StopEndVideo()
{
    // Also called on WM_DESTROY when no video was opened; the close command then merely returns an
    // error.
    bEndVideoPlaying = false;
    mciSendStringA("close extro");
    ActivateSound(true);
}

// A reveal takes more than a second for each piece, all inside this one paint.
void cStoneWindow::OnPaint()
{
    const cPaintDC hdc(hWnd);
    if (bEndVideoPlaying)
        return;
    const cPaletteSelection palette(hdc, hGamePalette);
    DrawPicture(hdc);
    if (RevealNewPieces(hdc))
        DrawPicture(hdc);

    // The flag is cleared before the message is posted, so further paints do not start the video
    // again. Posting lets this paint finish first.
    if (qwPiecesFound == PIECES_All && bEndVideoPending) {
        bEndVideoPending = false;
        PostMessageA(hWnd, MSG_STONES_END_VIDEO);
    }
}

POINT cStoneWindow::PictureOrigin() const
{
    const RECT rcClient = ClientRect();
    // A client area of 800 by 600 gives (80, 60). In a smaller one the origin is negative and the
    // picture is cut on both sides.
    return {rcClient.right / 2 - PICTURE_SIZE.cx / 2, rcClient.bottom / 2 - PICTURE_SIZE.cy / 2};
}

void cStoneWindow::FillBlack(HDC hdc) const
{
    FillRect(hdc, ClientRect(), GetStockObject(BLACK_BRUSH));
}

void cStoneWindow::DrawPicture(HDC hdc) const
{
    // One byte a pixel, with rows exactly 640 bytes apart. The picture is rebuilt from nothing
    // each time, so it holds just the pieces marked as shown.
    std::fill_n(pTemplePictureBits, PICTURE_SIZE.cx * PICTURE_SIZE.cy, COLOUR_Black);
    for (int nPiece = 0; nPiece < PIECE_NumOfPieces; ++nPiece) {
        if (qwPiecesShown & PieceBit(nPiece))
            gfxDrawTemplePiece(pTemplePictureBits, PICTURE_SIZE.cx, nPiece);
    }

    FillBlack(hdc);
    const cSelection picture(hdcWinG2, hbmTemplePicture);
    const POINT ptOrigin = PictureOrigin();
    WinGBitBlt(hdc, ptOrigin.x, ptOrigin.y, PICTURE_SIZE.cx, PICTURE_SIZE.cy, hdcWinG2, 0, 0);
}

bool cStoneWindow::RevealNewPieces(HDC hdc) const
{
    const U64 qwNew = qwPiecesFound & ~qwPiecesShown;
    // Marked before the animation, so the full redraw that follows in OnPaint() includes them and
    // no later paint reveals them again.
    qwPiecesShown |= qwNew;
    for (int nPiece = 0; nPiece < PIECE_NumOfPieces; ++nPiece) {
        if (qwNew & PieceBit(nPiece))
            Reveal(hdc, nPiece);
    }
    return qwNew != 0;
}

// The sparkle swells, the piece appears beneath it, and the last frame shows the piece alone.
void cStoneWindow::Reveal(HDC hdc, int nPiece) const
{
    // GDI allows a bitmap in only one memory DC at a time, so DrawPicture()'s selection of the
    // same bitmap into hdcWinG2 must have ended by now.
    const cSelection picture(hdcWinG, hbmTemplePicture);
    const cSelection saveUnder(hdcWinG2, hbmPieceSaveUnder);
    const POINT ptPiece = gfxGetTemplePiecePos(nPiece);
    PostSound(SOUND_PieceShown, SOUND_CAT_Interface);

    // Thirteen rounds of 100 ms make 1.3 seconds: frames 0 to 11 carry the sparkle, and the piece
    // is there from frame 5 on.
    for (int nFrame = 0; nFrame <= SPARKLE_FRAMES; ++nFrame) {
        if (nFrame == SPARKLE_PieceAppears)
            gfxDrawTemplePiece(pTemplePictureBits, PICTURE_SIZE.cx, nPiece);
        // The area is saved after the piece is drawn but before the sparkle, so the copy back at
        // the end of the round removes the sparkle alone. Otherwise the frames would pile up on
        // each other.
        CopyPiece(hdcWinG2, {}, hdcWinG, ptPiece);
        if (nFrame < SPARKLE_FRAMES)
            gfxDrawTemplePieceOverlay(pTemplePictureBits, PICTURE_SIZE.cx, nPiece, nFrame);
        CopyPiece(hdc, PictureOrigin() + ptPiece, hdcWinG, ptPiece);
        CopyPiece(hdcWinG, ptPiece, hdcWinG2, {});
        Sleep(SPARKLE_PERIOD);
    }
}
