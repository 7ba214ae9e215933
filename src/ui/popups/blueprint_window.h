// The picture of one blueprint. The game stands still while it is shown.
#pragma once

#include "ui/framework/window.h"
#include "ui/popups/halting_frame.h"

class cBlauPausenWindow : public cWindowOf<cBlauPausenWindow> {
public:
    static constexpr WindowClass CLASS = {.szName = "Delvmoor::BlauPausen"};

    explicit cBlauPausenWindow(HBITMAP hMaskedPicture);

    LRESULT WndProc(HWND hWindow, U32 nMessage, WPARAM wParam, LPARAM lParam) override;

private:
    void OnEraseBackground(HDC hdc) const;

    cHaltingFrame Frame;
    HBITMAP hbmPicture;
};

inline cBlauPausenWindow* pBlauPausenWindow = nullptr;

// For MSG_SHOW_BLAUPAUSE. It takes the place of one that is open.
bool ShowBlauPause(int nSort);
