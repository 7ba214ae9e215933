// A decorative bar behind a group of the main window's controls. It is shown outside temple mode.
#pragma once

#include "ui/framework/window.h"

class cBayWindow : public cWindowOf<cBayWindow> {
public:
    static constexpr WindowClass CLASS = {.szName = "Delvmoor::Bay"};
    static bool LoadShared();

    cBayWindow(HWND hParent, const RECT& rcWindow);

    void EnterJrMode() override;
    void LeaveJrMode() override;
    LRESULT WndProc(HWND hWindow, U32 nMessage, WPARAM wParam, LPARAM lParam) override;

private:
    void OnEraseBackground(HDC hdc) const;
};
