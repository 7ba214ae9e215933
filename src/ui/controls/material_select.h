// The strip of materials that the store in the panel accepts. A left click allows or refuses one; a right
// click makes it the only one.
#pragma once

#include "ui/panel/page_control.h"

class cSelectWindow : public cPageControl<cSelectWindow> {
public:
    static constexpr WindowClass CLASS = {.szName = "Delvmoor::Select"};

    // Strip 0 has the building materials, strip 1 the food.
    cSelectWindow(HWND hParent, const RECT& rc, int nStrip);

private:
    void Choose(POINT pt, bool bOnly) const;

    void Draw(HDC hdc) override;
    void OnLButtonDown(POINT pt) override { Choose(pt, false); }
    void OnRButtonDown(POINT pt) override { Choose(pt, true); }

    int nFirstMaterial;
};
