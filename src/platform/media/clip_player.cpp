/*
 * Shows a clip in a child window and plays it by the clock. The frames are decoded straight into
 * the memory of a bitmap, which Draw stretches onto the window. Play seeks, sets nOrigin to match
 * the position, starts the sound there and hands ShowDueFrames to Run, which calls it again at
 * each moment it returns. nNextFrame is the frame to be decoded next, and it carries the position
 * from one play to another.
 */
#include "platform/media/clip_player.h"

#include "platform/window.h"
#include "platform/wing.h"

#include <algorithm>

namespace {

constexpr char CLIP_CLASS[] = "Clip";

} // namespace

cClipPlayer::cClipPlayer(AviClip played, HWND hParent) : clip(std::move(played))
{
    // The negative height puts the top row first in memory, as DecodeFrame writes it.
    BITMAPINFO info{{sizeof(BITMAPINFOHEADER), clip.size.cx, -clip.size.cy, 1, 8, BI_RGB}};
    std::ranges::copy(clip.aPalette, info.bmiColors);
    U8* pPixels = nullptr;
    hBitmap = WinGCreateBitmap(info, &pPixels);
    aPixels = {pPixels, std::size_t(clip.size.cx) * clip.size.cy};
    clip.DecodeFrame(0, aPixels);

    RegisterClassA({.lpszClassName = CLIP_CLASS, .lpfnWndProc = WindowProc});
    hWnd = CreateWindowExA(CLIP_CLASS, "", WS_CHILD | WS_VISIBLE, RectAt(0, 0, clip.size.cx, clip.size.cy),
                           hParent);
    // WM_PAINT gets the player back from here.
    SetWindowLongA(hWnd, GWL_USERDATA, ToParam(this));
}

cClipPlayer::~cClipPlayer()
{
    DestroyWindow(hWnd);
    DeleteObject(hBitmap);
}

LRESULT cClipPlayer::WindowProc(HWND hWindow, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    switch (nMessage) {
    // Mouse input passes through to the window beneath.
    case WM_NCHITTEST: return HTTRANSPARENT;
    case WM_PAINT:
        FromParam<cClipPlayer*>(GetWindowLongA(hWindow, GWL_USERDATA))->Draw(cPaintDC(hWindow));
        return 0;
    default: return DefWindowProcA(hWindow, nMessage, wParam, lParam);
    }
}

void cClipPlayer::Draw(HDC hdc) const
{
    StretchBlt(hdc, GetClientRect(hWnd), cMemoryDC(hBitmap), RectAt(0, 0, clip.size.cx, clip.size.cy));
}

void cClipPlayer::Place(int x, int y, int nWidth, int nHeight) const
{
    MoveWindow(hWnd,
               RectAt(x, y, nWidth != 0 ? nWidth : clip.size.cx, nHeight != 0 ? nHeight : clip.size.cy));
}

void cClipPlayer::AddSignal(std::size_t nFrame, LPARAM nValue, HWND hWindow)
{
    aSignals.push_back({nFrame, nValue, hWindow});
}

void cClipPlayer::CancelSignals(std::optional<LPARAM> nValue)
{
    std::erase_if(aSignals, [nValue](const Signal& signal) { return !nValue || signal.nValue == nValue; });
}

void cClipPlayer::Play(std::optional<std::size_t> nFrom, HWND hNotify)
{
    SeekTo(nFrom.value_or(nNextFrame));
    // The origin lies back by the time already played, so the next frame is due now. With 66666
    // microseconds a frame, frame 30 puts it 1999 milliseconds ago.
    nOrigin = Now() - MillisecondsBefore(nNextFrame);
    voice.Stop();
    if (bSoundOn && !clip.aSound.empty())
        voice.Start(MakeWaveVoice({clip.soundFormat, clip.aSound}, MillisecondsBefore(nNextFrame)),
                    VOICE_SoundTrack);
    Run([this] { return ShowDueFrames(); }, hNotify);
}

// A frame is the difference from the one before, so the way back leads over the start.
void cClipPlayer::SeekTo(std::size_t nFrame)
{
    if (nFrame < nNextFrame)
        nNextFrame = 0;
    while (nNextFrame < std::min(nFrame, clip.aFrames.size()))
        clip.DecodeFrame(nNextFrame++, aPixels);
}

void cClipPlayer::DecodeNextFrame()
{
    // Signals are posted only here, so frames passed by SeekTo raise none.
    for (const Signal& signal : aSignals) {
        if (signal.nFrame == nNextFrame)
            PostMessageA(signal.hWindow, MM_MCISIGNAL, 0, signal.nValue);
    }
    clip.DecodeFrame(nNextFrame++, aPixels);
}

// Frames that are late are decoded and signalled all the same, but only the last is shown.
Instant cClipPlayer::ShowDueFrames()
{
    const Instant nNow = Now();
    // A frame lasts at least a millisecond, so even after a jump back to frame 0 the loop comes to
    // an end.
    while (nNow - nOrigin >= MillisecondsBefore(nNextFrame)) {
        if (nNextFrame == clip.aFrames.size()) {
            if (!bLoop)
                return NEVER;
            nNextFrame = 0;
            nOrigin = nNow;
        }
        DecodeNextFrame();
    }
    Draw(cWindowDC(hWnd));
    // After the last frame this is the clip's end, so that frame gets its full time too.
    return nOrigin + MillisecondsBefore(nNextFrame);
}
