// The picture of the temple pieces found so far. It hides every other window while it is open.
#pragma once

#include "ui/framework/window.h"

class cStoneWindow : public cWindowOf<cStoneWindow> {
public:
    static constexpr WindowClass CLASS = {.szName = "Delvmoor::Stones"};

    explicit cStoneWindow(HWND hParent);

    LRESULT WndProc(HWND hWindow, U32 nMessage, WPARAM wParam, LPARAM lParam) override;
};
