/*
 * Draws the statistics' controls and handles the mouse on them, with nKind deciding which control
 * an object is. On the selector, a press stores the slot and part under the pointer in hot, moves
 * update it while the button is held, and the release acts on it through the curve functions and
 * repaints the panel's controls. On the graph, the press itself switches to the next ring. The
 * pens are common to all objects: LoadShared makes them, and FreeShared deletes them and drops
 * pHistory.
 */
#include "ui/controls/history_window.h"

#include "audio/sound.h"
#include "ui/commands.h"
#include "ui/controls/history_curves.h"
#include "ui/panel/page_builder.h"
#include "world/material.h"

namespace {

// Three slots side by side: plain, with its parts lit, and with the lamp on and the second pen covered.
constexpr int PICTURE_SlotSheet = 5188;
constexpr int PICTURE_Stored = 5107;
enum SheetColumn : U8 { SHEET_Plain, SHEET_Lit, SHEET_Switched };
constexpr SIZE SLOT = {32, 66};
constexpr int SLOT_PITCH = 34;
constexpr int SLOTS = 12;
// Indexed by SlotPart and measured from the top of the slot. The two rows of pixels between
// neighbouring parts belong to neither.
constexpr RECT arcParts[] = {{0, 0, 32, 12}, {0, 14, 32, 38}, {0, 40, 32, 52}, {0, 54, 32, 66}};

// Indexes into the game palette, one for each pair of pens.
constexpr std::array<U8, HISTORY_PENS / 2> HistoryPenColours = {249, 250, 251, 252, 1,   2,   3,   4,
                                                                197, 198, 108, 135, 156, 178, 190, 99};
std::array<HPEN, HISTORY_PENS> HistoryPens;

bool HasSecondLine(int nCurve)
{
    return pHistory->aCurveSource[nCurve] >= 0 &&
           GetHistorySource(pHistory->aCurveSource[nCurve]).IsMaterial();
}

void DrawSheetPart(HDC hdc, SheetColumn nColumn, const RECT& rcPart)
{
    // A part has the same height and place in each column of the sheet, so only the source moves
    // sideways, by 32 for SHEET_Lit and 64 for SHEET_Switched.
    DrawPicturePart(hdc, 0, rcPart.top, PICTURE_SlotSheet, OffsetRect(rcPart, nColumn * SLOT.cx, 0));
}

void DrawPenSample(HDC hdc, const RECT& rcPart, int nPen)
{
    const cSelection pen(hdc, HistoryPen(nPen));
    MoveToEx(hdc, 3, rcPart.top + 5);
    LineTo(hdc, 27, rcPart.top + 5);
}

} // namespace

HPEN HistoryPen(int nPen)
{
    // A curve without a pen has a negative number here, and the null pen lets the caller draw with
    // it without leaving a line.
    return nPen >= 0 ? HistoryPens[nPen] : GetStockObject(NULL_PEN);
}

bool cHistoryWindow::LoadShared()
{
    for (int nPen = 0; nPen < HISTORY_PENS; ++nPen) {
        const PaletteColour& colour = aGamePaletteRGB[HistoryPenColours[nPen / 2]];
        // Pens 2n and 2n + 1 share colour n, the even one 3 wide and the odd one 1. StepPen counts
        // on this order.
        HistoryPens[nPen] = CreatePen(nPen % 2 == 0 ? 3 : 1, RGB(colour.nRed, colour.nGreen, colour.nBlue));
    }
    return true;
}

void cHistoryWindow::FreeShared()
{
    for (const HPEN hPen : HistoryPens)
        DeleteObject(hPen);
    pHistory.reset();
}

cHistoryWindow::cHistoryWindow(HWND hParent, const RECT& rc, int nHistoryKind) : nKind(nHistoryKind)
{
    CreateControl(hParent, rc, CONTROL_None);
}

void cHistoryWindow::Draw(HDC hdc)
{
    if (nKind == HISTORY_KIND_Graph)
        DrawGraph(hdc);
    else if (nKind == HISTORY_KIND_Bars)
        DrawBars(hdc);
    else if (pHistory)
        DrawSelector(hdc);
}

int cHistoryWindow::GetToolHelp(int x, int y, RECT& rcArea)
{
    // The test of the kind stands in the loop's condition, so the other kinds fall through to 0,
    // which means no text.
    for (int nMaterial = 0; nKind == HISTORY_KIND_Bars && nMaterial < HISTORY_BARS; ++nMaterial) {
        const POINT ptIcon = BarIconPoint(nMaterial);
        if (const RECT rcIcon = RectAt(ptIcon.x + 2, ptIcon.y + 2, 20, 20); PtInRect(rcIcon, {x, y})) {
            rcArea = rcIcon;
            return aMaterialNameId[nMaterial];
        }
    }
    return 0;
}

void cHistoryWindow::OnLButtonDown(POINT pt)
{
    if (pHistory && nKind == HISTORY_KIND_Graph)
        nHistoryScale = (nHistoryScale + 1) % int(pHistory->aRing.size());
    // The press counts as a first move, which sets hot, provided that bHeld is already set by now.
    OnMouseMove(pt);
    if (hot)
        PlayClick();
}

void cHistoryWindow::OnMouseMove(POINT pt)
{
    if (!bHeld)
        return;
    // Leaving the parts empties hot, so a release outside them changes nothing.
    hot = pHistory && nKind == HISTORY_KIND_Selector ? HitTest(pt) : std::nullopt;
    Invalidate();
}

void cHistoryWindow::OnLButtonUp()
{
    // Taking the hit out clears hot before anything repaints, so the part is no longer drawn as
    // lit.
    const auto hit = std::exchange(hot, std::nullopt);
    if (!hit || !pHistory)
        return;
    if (hit->nPart == PART_Lamp) {
        ToggleCurve(*pHistory, hit->nSlot);
    } else if (hit->nPart == PART_Source) {
        // The middle zone counts as forward. A step of 0 must not get through, since
        // StepCurveSource would stay on the curve's own row and never end.
        StepCurveSource(*pHistory, hit->nSlot, hit->nZone < 0 ? -1 : 1);
    } else if (pHistory->aCurveSource[hit->nSlot] >= 0) {
        // The zone serves directly as the step: the middle changes the width, the corners the
        // colour.
        S8& nPen = (hit->nPart == PART_Pen ? pHistory->aCurvePen : pHistory->aCurvePen2)[hit->nSlot];
        nPen = StepPen(nPen, hit->nZone);
    }
    InvalidatePanelControls();
}

// The selector

POINT cHistoryWindow::SlotPoint(int nSlot) const
{
    // The row is centred on the control: slot 6 starts at the middle and slot 0 lies 6 * 34 = 204
    // pixels to its left.
    return {ClientRect().Width() / 2 + (nSlot - SLOTS / 2) * SLOT_PITCH, 8};
}

// Needs pHistory, which HasSecondLine reads without a test.
std::optional<cHistoryWindow::Hit> cHistoryWindow::HitTest(POINT pt) const
{
    for (int nSlot = 0; nSlot < SLOTS; ++nSlot) {
        for (const SlotPart nPart : {PART_Lamp, PART_Source, PART_Pen, PART_SecondPen}) {
            const POINT ptInSlot = pt - SlotPoint(nSlot);
            if (!PtInRect(arcParts[nPart], ptInSlot) || (nPart == PART_SecondPen && !HasSecondLine(nSlot)))
                continue;
            // The zones are cut by slanting lines, along which x plus the height within the part
            // is constant. In the source part, which starts at 14, the point (4, 20) gives 10 and
            // is upper left, (16, 26) gives 28 and is the middle, and (28, 30) gives 44 and is
            // lower right.
            const int nDiagonal = ptInSlot.x + ptInSlot.y - arcParts[nPart].top;
            return Hit{nSlot, nPart, nDiagonal < 12 ? -1 : nDiagonal <= 31 ? 0 : 1};
        }
    }
    return std::nullopt;
}

void cHistoryWindow::DrawSelector(HDC hdc) const
{
    for (int nSlot = 0; nSlot < SLOTS; ++nSlot) {
        // The layers of a slot are put together off screen and copied in one go, so the half-built
        // states do not flicker.
        const cScratchDC slot(SLOT.cx, SLOT.cy);
        DrawSelectorSlot(slot, nSlot);
        slot.CopyTo(hdc, SlotPoint(nSlot).x, SlotPoint(nSlot).y);
    }

    // The first pen is for what is stored, the second for what dwarfs carry.
    const int xLabels = SlotPoint(SLOTS).x;
    // The icon's foot is put at 62 whatever its height, which sets it beside the first pen's row,
    // with the dwarf below beside the second.
    DrawIcon(hdc, xLabels, 62 - IconSize(PICTURE_Stored).cy, PICTURE_Stored);
    DrawIcon(hdc, xLabels + 2, 63, PICTURE_Dwarf);
}

void cHistoryWindow::DrawSelectorSlot(HDC hdc, int nSlot) const
{
    const bool bHot = hot && hot->nSlot == nSlot;
    // Later layers cover earlier ones: a lamp that is being pressed shows its lit picture even
    // while its curve is on.
    DrawSheetPart(hdc, SHEET_Plain, {0, 0, SLOT.cx, SLOT.cy});
    if (pHistory->abCurveOn[nSlot])
        DrawSheetPart(hdc, SHEET_Switched, arcParts[PART_Lamp]);
    if (bHot)
        DrawSheetPart(hdc, SHEET_Lit, arcParts[hot->nPart]);
    if (pHistory->aCurveSource[nSlot] < 0)
        return;

    // The icon moves one pixel to the right while it is pressed.
    DrawIconCentred(hdc, {16 + (bHot && hot->nPart == PART_Source), 26},
                    GetHistorySource(pHistory->aCurveSource[nSlot]).nIcon);
    DrawPenSample(hdc, arcParts[PART_Pen], pHistory->aCurvePen[nSlot]);
    if (HasSecondLine(nSlot))
        DrawPenSample(hdc, arcParts[PART_SecondPen], pHistory->aCurvePen2[nSlot]);
    else
        DrawSheetPart(hdc, SHEET_Switched, arcParts[PART_SecondPen]);
}
