// The column of up to four buttons on an object's page: centre on it, and the orders that it would take now.
#pragma once

#include "ui/panel/page_control.h"

#include <array>

class cToolBarWindow : public cPageControl<cToolBarWindow> {
public:
    static constexpr WindowClass CLASS = {.szName = "Delvmoor::ToolBar"};

    std::array<int, 4> nButtonCommand{}; // from the top; 0 for an empty place

    cToolBarWindow(HWND hParent, const RECT& rc, int nId);

    bool HasToolHelp() override { return true; }
    int GetToolHelp(int x, int y, RECT& rcArea) override;

private:
    void ChooseButtons();
    void Draw(HDC hdc) override;
    void OnLButtonDown(POINT pt) override;
    void OnMouseMove(POINT pt) override;
    void OnLButtonUp() override;

    int nPressed = -1;
};
