// The picture of the temple pieces. It covers the main window, reveals the pieces found since the last
// time, and plays the closing video when the picture is whole.
#pragma once

#include "ui/framework/window.h"

class cStoneWindow : public cWindowOf<cStoneWindow> {
public:
    static constexpr WindowClass CLASS = {.szName = "Delvmoor::Stones"};
    static void FreeShared();

    explicit cStoneWindow(HWND hParent);

    void Suspend(bool /*bSuspend*/) override {}
    LRESULT WndProc(HWND hWindow, U32 nMessage, WPARAM wParam, LPARAM lParam) override;

private:
    void OnCreate();
    void OnClose();
    void OnPaint();
    void StartEndVideo();
    static void StopEndVideo();

    POINT PictureOrigin() const;
    void FillBlack(HDC hdc) const;
    void DrawPicture(HDC hdc) const;
    bool RevealNewPieces(HDC hdc) const;
    void Reveal(HDC hdc, int nPiece) const;

    bool bEndVideoPending = true;
};

inline bool bStonesOpen = false;
inline bool bEndVideoPlaying = false;
