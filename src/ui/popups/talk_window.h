// The window in which a dwarf speaks to the player. The game stands still while it is open.
#pragma once

#include "ui/framework/window.h"

class cTalkWindow : public cWindowOf<cTalkWindow> {
public:
    static constexpr WindowClass CLASS = {.szName = "Delvmoor::Talk"};

    cTalkWindow(HWND hParent, const RECT& rcWindow, int nTopic, cInfo* pInfo);

    LRESULT WndProc(HWND hWindow, U32 nMessage, WPARAM wParam, LPARAM lParam) override;
};

// The main window's answer to MSG_TALK. Topic 0 is the head of the talk queue.
bool OpenTalkWindow(int nTopic, cInfo* pInfo);
