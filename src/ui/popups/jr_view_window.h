// The strip of the party's portraits, which takes the panel's place in a temple.
#pragma once

#include "ui/framework/window.h"

class cJrViewWindow : public cWindowOf<cJrViewWindow> {
public:
    static constexpr WindowClass CLASS = {.szName = "Delvmoor::JrView"};

    cJrViewWindow(HWND hParent, const RECT& rcWindow);

    LRESULT WndProc(HWND hWindow, U32 nMessage, WPARAM wParam, LPARAM lParam) override;
};
