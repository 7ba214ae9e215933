// A grid of little dwarfs: those who are at the place in the panel, those who are called, and the places
// still free. As the workers' control it has a marker, by which the player says how many are wanted.
#pragma once

#include "ui/panel/page_control.h"

#include <optional>

class cDwarfCountWindow : public cPageControl<cDwarfCountWindow> {
public:
    static constexpr WindowClass CLASS = {.szName = "Delvmoor::DwarfCount"};

    // The rectangle is the grid's; the window has a margin for the marker.
    cDwarfCountWindow(HWND hParent, const RECT& rc, int nControlId);

    // Where the marker stands for that many workers.
    POINT MarkerPoint(int nCount) const;

    bool HasToolHelp() override { return true; }
    int GetToolHelp(int x, int y, RECT& rcArea) override;

private:
    struct Counts {
        int nPresent = 0;
        int nLimit = 0;
        int nCalled = 0;
    };

    void BindShown();
    Counts CountsOfShown() const;
    bool IsEditable() const;
    int Rows() const;
    int Cells() const { return nCols * Rows(); }
    int Wanted() const { return std::min(CountsOfShown().nLimit, Cells()); }
    RECT WindowRect() const;

    POINT TextureOrigin() const override { return {}; }
    void Draw(HDC hdc) override;
    void OnLButtonDown(POINT pt) override;
    void OnMouseMove(POINT pt) override;
    void OnLButtonUp() override;

    int nId;
    RECT rcGrid;
    int nCols;
    U32 nBoundId = 0;         // the object whose counts were painted last
    int nMarker = -1;         // the count at which the marker was painted last; -1 for none
    std::optional<int> nDrag; // the marker's count while it is held
};
