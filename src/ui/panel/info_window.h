// The information panel below the main view: a strip of tabs and the page of the current one.
#pragma once

#include "ui/framework/window.h"

class cInfoWindow : public cWindowOf<cInfoWindow> {
public:
    static constexpr WindowClass CLASS = {.szName = "Delvmoor::Info"};

    cInfo* pObject = nullptr; // the current object

    // The main window disposes of it.
    cInfoWindow(HWND hParent, const RECT& rcWindow);

    bool SelectObject(cInfo* pInfo, bool bNoPage = false);
    bool SelectTabByCommand(int nCommand);

    LRESULT WndProc(HWND hWindow, U32 nMessage, WPARAM wParam, LPARAM lParam) override;
};

inline cInfoWindow* pInfoWindow = nullptr; // the one panel
