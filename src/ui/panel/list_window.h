// A list of all dwarfs, or of all workplaces of one sub-kind: five rows and a scroll bar.
#pragma once

#include "ui/panel/page_control.h"
#include "world/info.h"

#include <optional>
#include <vector>

class cListWindow : public cPageControl<cListWindow> {
public:
    static constexpr WindowClass CLASS = {.szName = "Delvmoor::List"};

    // It becomes the panel's list.
    cListWindow(HWND hParent, const RECT& rc, InfoClass nListClass, int nListSubKind);

    const std::vector<cInfo*>& Items() const { return ppItems; }
    int TopRow() const { return nTop; }
    int SortMarkX() const { return nSortMarkX; } // of the column that it is sorted by; 0 for none
    bool Lists(const cInfo* pInfo) const;

    void Rebuild();
    void NextSortMode();
    void ShowObject(cInfo* pInfo);         // marks it, in the third row if it can be
    bool ForgetObject(const cInfo* pInfo); // false when no row is left

    LRESULT WndProc(HWND hWindow, U32 nMessage, WPARAM wParam, LPARAM lParam) override;

private:
    int Count() const { return int(ppItems.size()); }
    int IndexOf(const cInfo* pInfo) const; // the count when it is not there
    cInfo* ItemAt(POINT pt) const;
    void ScrollTo(int nRow);
    RECT ThumbRect() const;

    void Draw(HDC hdc) override;
    void DrawScrollBar(HDC hdc) const;
    void OnLButtonDown(POINT pt) override;
    void PressScrollBar(int y);
    void OnMouseMove(POINT pt) override;
    void OnLButtonUp() override;
    void OnRButtonDown(POINT pt) override;

    InfoClass nClass;
    int nSubKind;
    std::vector<cInfo*> ppItems; // in the order shown
    const cInfo* pMarked = nullptr;
    int nTop = 0;
    int nSortMode = 0;
    int nSortMarkX = 0;
    int nHeldStep = 0;             // rows by which the held part of the scroll bar repeats
    std::optional<int> nThumbGrab; // where the thumb is held
};
