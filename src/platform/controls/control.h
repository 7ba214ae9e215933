// A window that the layer itself runs: an object that gets its messages and lives as long as it does.
#pragma once

#include "platform/windows/desktop.h"

#include <memory>
#include <string_view>

class cControl {
public:
    virtual ~cControl() = default;
    virtual LRESULT OnMessage(UINT nMessage, WPARAM wParam, LPARAM lParam) = 0;

    HWND hWnd;

protected:
    void Repaint() const { InvalidateRect(hWnd, nullptr, false); }
    U32 Style() const { return static_cast<U32>(GetWindowLongA(hWnd, GWL_STYLE)); }
    void NotifyParent(U16 nCode) const;
};

// A visible child, for instance to show a video in. It is clipped like any other and never takes the focus
// unasked; if it answers WM_NCHITTEST with HTTRANSPARENT, clicks go through it.
HWND CreateControl(std::shared_ptr<cControl> pControl, const RECT& rc, HWND hParent);

// A window for AddWindow, of which only the control and its procedure are filled in.
Window WindowFor(std::shared_ptr<cControl> pControl);

// Null unless the class is "EDIT", "BUTTON" or ANIMATE_CLASS.
std::shared_ptr<cControl> MakeBuiltInControl(std::string_view sClass);
std::shared_ptr<cControl> MakeEdit();
std::shared_ptr<cControl> MakeButton();
std::shared_ptr<cControl> MakeAnimationControl();
