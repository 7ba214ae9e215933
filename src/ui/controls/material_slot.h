// One stock slot of the house in the panel. A click on its icon changes its mode; on a product's slot it
// stops or frees production, and a marker on the bar sets the fill at which production stops.
#pragma once

#include "ui/panel/page_control.h"

#include <optional>

class cHousePlace;

class cMaterialSlotWindow : public cPageControl<cMaterialSlotWindow> {
public:
    static constexpr WindowClass CLASS = {.szName = "Delvmoor::Material Slot"};

    cMaterialSlotWindow(HWND hParent, const RECT& rc, int nId);

private:
    cHousePlace* House() const; // null unless the panel shows one that has this slot
    bool IsIconClickable() const;
    std::optional<int> Limit() const; // per cent; nothing for a slot without a marker
    void SetLimit(int nPercent) const;

    void Draw(HDC hdc) override;
    void OnLButtonDown(POINT pt) override;
    void OnMouseMove(POINT pt) override;
    void OnLButtonUp() override;

    int nControlId;
    int nSlot;
    bool bIconPressed = false;
    bool bDragging = false;
    std::optional<int> nDragValue; // nothing while the pointer is away from the control
};
