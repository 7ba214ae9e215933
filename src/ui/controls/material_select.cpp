/*
 * Draws a strip of material icons for the house in the panel and changes which of them its store
 * accepts. Each icon stands for one bit of nAcceptMask, and PICTURE_Refused is laid over those
 * whose bit is clear. Draw and Choose share IsSelectable and the same spacing, so they must change
 * together.
 */
#include "ui/controls/material_select.h"

#include "audio/sound.h"
#include "colony/places/house.h"
#include "ui/commands.h"
#include "ui/panel/info_window.h"

namespace {

constexpr int PICTURE_Refused = 30059;
constexpr U32 SELECT_MASK = 0x7F3FFF; // the materials that stores deal in
constexpr int ICONS = 14;
constexpr int MARGIN = 2;

bool IsSelectable(const cHousePlace& house, int nMaterial)
{
    // A material needs its bit in the mask and an icon of its own, and medicine is offered in a
    // drugstore only.
    return (SELECT_MASK & MaterialBit(nMaterial)) && SmallIconOf(nMaterial) != 0 &&
           (nMaterial != MATERIAL_Medicine || house.SortOfHouse == HOUSE_Drugstore);
}

// The four corners of a list's row, pushed together.
void DrawTrough(HDC hdc, int nWidth)
{
    constexpr int PIECE_WIDTH = 192, X_RightPiece = 228, HALF = ICON_SIZE / 2, Y_LowerHalf = 19;
    // The right piece comes first, so where a narrow strip makes the two overlap, the left one
    // covers it.
    for (const auto& [x, xPicture] : {std::pair(nWidth - PIECE_WIDTH, X_RightPiece), std::pair(0, 0)}) {
        DrawPicturePart(hdc, x, 0, PICTURE_ListFrame, RectAt(xPicture, 0, PIECE_WIDTH, HALF));
        DrawPicturePart(hdc, x, HALF, PICTURE_ListFrame, RectAt(xPicture, Y_LowerHalf, PIECE_WIDTH, HALF));
    }
}

} // namespace

cSelectWindow::cSelectWindow(HWND hParent, const RECT& rc, int nStrip)
    : nFirstMaterial(nStrip * MATERIAL_Grain)
{
    CreateControl(hParent, rc, CONTROL_None);
}

void cSelectWindow::Draw(HDC hdc)
{
    DrawTrough(hdc, ClientRect().Width());
    const auto* pHouse = Shown<cHousePlace>();
    for (int nIcon = 0; pHouse && nIcon < ICONS; ++nIcon) {
        const int nMaterial = nFirstMaterial + nIcon;
        // A material that is passed over leaves a gap. Closing it would break Choose, which works
        // out the material from the position alone.
        if (!IsSelectable(*pHouse, nMaterial))
            continue;
        DrawIcon(hdc, MARGIN + nIcon * ICON_SIZE, 0, SmallIconOf(nMaterial));
        if (!(pHouse->Store.nAcceptMask & MaterialBit(nMaterial)))
            DrawIcon(hdc, MARGIN + nIcon * ICON_SIZE, 0, PICTURE_Refused);
    }
}

void cSelectWindow::Choose(POINT pt, bool bOnly) const
{
    auto* pHouse = Shown<cHousePlace>();
    const int nMaterial = nFirstMaterial + (pt.x - MARGIN) / ICON_SIZE;
    if (!pHouse || !IsSelectable(*pHouse, nMaterial))
        return;
    PlayClick();
    pInfoWindow->EditObject([pHouse, bOnly, nBit = MaterialBit(nMaterial)] {
        // With a mask of 0110 and the bit 0010, a left click leaves 0100 and a right click 0010.
        pHouse->Store.nAcceptMask = bOnly ? nBit : pHouse->Store.nAcceptMask ^ nBit;
    });
}
