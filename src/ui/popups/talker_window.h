// The button that blinks while a dwarf has something to say.
#pragma once

#include "ui/framework/window.h"

class cTalkerWindow : public cWindowOf<cTalkerWindow> {
public:
    static constexpr WindowClass CLASS = {.szName = "Delvmoor::Talker"};

    cTalkerWindow(HWND hParent, POINT ptPlace, int nId);

    LRESULT WndProc(HWND hWindow, U32 nMessage, WPARAM wParam, LPARAM lParam) override;
};

// Every 100 ms, from the main view: lets the button follow the talk queue.
void UpdateTalker();
