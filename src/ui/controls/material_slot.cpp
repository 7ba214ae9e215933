/*
 * Shows one stock slot and turns the mouse's actions on it into a command for the parent or a new
 * production limit. The store is reached through House(), so the control draws nothing and takes
 * no clicks when the panel shows no house with this slot. A press marks the icon or the marker as
 * held, moves keep nDragValue up to date, and the release applies the outcome and clears that
 * state. Limits are written through the info window's EditObject.
 */
#include "ui/controls/material_slot.h"

#include "colony/places/house.h"
#include "core/locks.h"
#include "ui/panel/info_window.h"
#include "ui/panel/page_ids.h"

namespace {

constexpr RECT ICON_AREA = {1, 1, 31, 23};
// Reaches above the bar, so that the hand may stray a little in height without losing the marker.
constexpr RECT DRAG_AREA = {1, -7, SLOT_SIZE.cx, 40};

RECT MarkerRect(int nLimit)
{
    // The marker is 11 wide with its middle on the limit, one pixel for each per cent: a limit of
    // 50 covers 45 to 55 from the bar's left end.
    return RectAt(SLOT_BAR_LEFT + nLimit - 5, 14, 11, 7);
}

} // namespace

cMaterialSlotWindow::cMaterialSlotWindow(HWND hParent, const RECT& rc, int nId)
    : nControlId(nId), nSlot(SlotControl(nId).nSlot)
{
    CreateControl(hParent, RectAt(rc.left, rc.top, SLOT_SIZE.cx, SLOT_SIZE.cy), nId);
}

cHousePlace* cMaterialSlotWindow::House() const
{
    auto* pHouse = Shown<cHousePlace>();
    return pHouse && nSlot >= 0 && nSlot < pHouse->Store.nSlots ? pHouse : nullptr;
}

bool cMaterialSlotWindow::IsIconClickable() const
{
    return House() && !House()->Store.Slot[nSlot].Has(SLOT_Product | SLOT_LockedInput);
}

std::optional<int> cMaterialSlotWindow::Limit() const
{
    const cHousePlace* pHouse = House();
    if (!pHouse || pHouse->SortOfHouse == HOUSE_Waterworks || !pHouse->Store.Slot[nSlot].Has(SLOT_Product))
        return std::nullopt;
    // Stored values above 100 are shown at the full end of the bar.
    return std::min<int>(pHouse->Store.Slot[nSlot].nLimit, 100);
}

void cMaterialSlotWindow::SetLimit(int nPercent) const
{
    // House() must not be null here. OnLButtonUp makes sure of it by having a Limit() first.
    pInfoWindow->EditObject([pSlot = &House()->Store.Slot[nSlot], nPercent] {
        // A full 100 is stored as SLOT_NO_LIMIT, not as a number.
        pSlot->nLimit = nPercent < 100 ? U8(nPercent) : SLOT_NO_LIMIT;
    });
}

void cMaterialSlotWindow::Draw(HDC hdc)
{
    const cLockGuard lock(SlotsLock);
    const cHousePlace* pHouse = House();
    if (!pHouse)
        return;
    // The value being dragged goes before the stored one, and -1 stands for a slot without a
    // marker.
    const int nLimit = Limit() ? nDragValue.value_or(*Limit()) : -1;
    DrawSlot(hdc, pHouse->Store.Slot[nSlot],
             {.nCapacity = pHouse->Store.nCapacity,
              .bPressed = bIconPressed && IsIconClickable(),
              .bPreview = pInfoWindow->IsPreviewed(nSlot),
              .bRedWhenFull = true,
              .nLimit = nLimit});
    if (nLimit >= 0)
        DrawIcon(hdc, MarkerRect(nLimit).left, MarkerRect(nLimit).top,
                 bDragging ? PICTURE_MarkerHeld : PICTURE_Marker);
}

void cMaterialSlotWindow::OnLButtonDown(POINT pt)
{
    bIconPressed = PtInRect(ICON_AREA, pt);
    if (const auto nLimit = Limit()) {
        const RECT rcMarker = MarkerRect(*nLimit);
        bDragging = PtInRect({rcMarker.left + 1, rcMarker.top + 1, rcMarker.right - 1, rcMarker.bottom}, pt);
    }
    Invalidate();
}

void cMaterialSlotWindow::OnMouseMove(POINT pt)
{
    if (!bHeld)
        return;
    // Forgetting the value on each move means that a pointer outside the drag area cancels: the
    // marker returns to the stored limit, and a release there leaves it unchanged.
    nDragValue.reset();
    if (bDragging && PtInRect(DRAG_AREA, pt))
        nDragValue = std::clamp(pt.x - SLOT_BAR_LEFT, 0, 100);
    else if (IsIconClickable())
        bIconPressed = PtInRect(ICON_AREA, pt);
    Invalidate();
}

void cMaterialSlotWindow::OnLButtonUp()
{
    const auto nLimit = Limit();
    if (bIconPressed && IsIconClickable()) {
        SendMessageA(GetParent(hWnd), WM_COMMAND, nControlId);
    } else if (bIconPressed && nLimit) {
        const cMaterialStore& store = House()->Store;
        // The click stops production or frees it. At a fill of 50 per cent, a limit of 40 has been
        // reached and becomes 100, while a limit of 60 has not and becomes 0.
        SetLimit(ScaleAmount(store.Slot[nSlot].nAmount, store.nCapacity, 100) >= *nLimit ? 100 : 0);
    }

    // A new limit repaints when it takes effect, so that the marker does not jump back until then.
    if (nDragValue && nLimit)
        SetLimit(*nDragValue);
    else
        Invalidate();
    bIconPressed = bDragging = false;
    nDragValue.reset();
}
