// Plays an AVI clip in a child window of its own, which takes no input and keeps the last frame.
#pragma once

#include "platform/media/avi.h"
#include "platform/media/player.h"
#include "platform/messages.h"

class cClipPlayer : public cPlayer {
public:
    bool bSoundOn = true;
    bool bLoop = false;

    cClipPlayer(AviClip played, HWND hParent);
    ~cClipPlayer() override;

    void Play(std::optional<std::size_t> nFrom, HWND hNotify) override;

    // A width or height of 0 is the clip's own.
    void Place(int x, int y, int nWidth, int nHeight) const;

    // The window gets MM_MCISIGNAL with the value whenever the play comes to that frame.
    void AddSignal(std::size_t nFrame, LPARAM nValue, HWND hWindow);
    void CancelSignals(std::optional<LPARAM> nValue); // without a value, all

private:
    struct Signal {
        std::size_t nFrame;
        LPARAM nValue;
        HWND hWindow;
    };

    static LRESULT WindowProc(HWND hWindow, UINT nMessage, WPARAM wParam, LPARAM lParam);

    U64 MillisecondsBefore(std::size_t nFrame) const { return nFrame * clip.nFrameMicroseconds / 1000; }
    void SeekTo(std::size_t nFrame);
    void DecodeNextFrame();
    Instant ShowDueFrames();
    void Draw(HDC hdc) const;

    AviClip clip;
    HWND hWnd;
    HBITMAP hBitmap;
    std::span<U8> aPixels;
    std::size_t nNextFrame = 0;
    Instant nOrigin = 0; // when frame 0 was due, or would have been
    std::vector<Signal> aSignals;
    cPlayingVoice voice;
};
