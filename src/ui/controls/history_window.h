// The statistics' three controls: the line graph, the selector of its curves, and the bars of the stock.
#pragma once

#include "ui/panel/page_control.h"

#include <optional>

enum HistoryKind : U8 { HISTORY_KIND_Graph, HISTORY_KIND_Selector, HISTORY_KIND_Bars };

class cHistoryWindow : public cPageControl<cHistoryWindow> {
public:
    static constexpr WindowClass CLASS = {.szName = "Delvmoor::History"};
    static bool LoadShared();
    static void FreeShared();

    cHistoryWindow(HWND hParent, const RECT& rc, int nHistoryKind);

    bool HasToolHelp() override { return nKind == HISTORY_KIND_Bars; }
    int GetToolHelp(int x, int y, RECT& rcArea) override;

private:
    // A slot of the selector has these parts, from the top. Each but the lamp has three zones.
    enum SlotPart : U8 { PART_Lamp, PART_Source, PART_Pen, PART_SecondPen };

    struct Hit {
        int nSlot;
        SlotPart nPart;
        int nZone; // -1 upper left, 0 middle, +1 lower right
    };

    POINT TextureOrigin() const override { return {}; }
    void Draw(HDC hdc) override;
    void OnLButtonDown(POINT pt) override;
    void OnMouseMove(POINT pt) override;
    void OnLButtonUp() override;

    // history_charts.cpp
    void DrawGraph(HDC hdc) const;
    void DrawBars(HDC hdc) const;
    POINT BarIconPoint(int nMaterial) const;

    POINT SlotPoint(int nSlot) const;
    std::optional<Hit> HitTest(POINT pt) const;
    void DrawSelector(HDC hdc) const;
    void DrawSelectorSlot(HDC hdc, int nSlot) const;

    int nKind;
    std::optional<Hit> hot; // under the pressed mouse
};

constexpr int HISTORY_BARS = 23; // the materials that are kept in stores

inline int nHistoryScale = 0; // which ring the graph shows

HPEN HistoryPen(int nPen);
