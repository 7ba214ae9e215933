/*
 * Chooses pictures and colours for objects, materials and dwarfs, and draws them for the panel's
 * controls. Pictures go by their ids and are loaded whenever they are drawn. The bars build on
 * each other: DrawBar fills a rectangle, DrawFieldBar fixes its height, and DrawTickedBar adds the
 * ticks. DrawSlot joins it all, from the empty fields through the icon and its marks to the bar.
 */
#include "ui/panel/panel_art.h"

#include "colony/census.h"
#include "colony/creatures/dwarf.h"
#include "colony/places/house.h"
#include "colony/places/plantation.h"
#include "core/modes.h"
#include "gfx/fonts.h"
#include "ui/controls/tool_help.h"
#include "ui/panel/info_window.h"
#include "ui/view/view_window.h"

namespace {

constexpr int PICTURE_Unknown = 5055;
constexpr int PICTURE_FirstMoodTabFace = 5140;
constexpr int PICTURE_IconField = 30055;
constexpr int PICTURE_IconFieldPressed = 30054;
constexpr int PICTURE_MarkUrgent = 3078;
constexpr int PICTURE_MarkFull = 3017;

// The large ones. A small one has the id of the material's name.
constexpr std::array<int, MATERIAL_NumOfSorts> MaterialIcons = {
    5006, 5007, 5011, 5012, 5017, 5013, 5023, 5002, 5124, 5004, 5015, 5130, 5038,
    5133, 5136, 5137, 5132, 5131, 5016, 5138, 5135, 5134, 5129, 5092, 5090, 3025,
};

// Indexed by the sort of house, so the order must follow that enumeration; a missing last entry
// would be 0, which draws nothing.
constexpr std::array<int, HOUSE_NumOfSorts> HouseIcons = {
    5110, 5111, 5112, 5113, 5114, 5107, 5108, 5109, 5119, 5169, 5120, 5172, 5170, 5161,
    5155, 5156, 5162, 5173, 5154, 5159, 5153, 5160, 5157, 5117, 5118, 5171, 5163,
};

constexpr std::array<int, WORKPLACE_NumOfTypes> TypeIcons = {
    5055, 5166, 5055, 5152, 5104, 5167, 3014, 5158, 5165, 5164, 5168, 5055, 3021,
};

constexpr int FIELD_BAR_TOP = 8;
constexpr int FIELD_BAR_BOTTOM = 17;

void DrawSlotMarks(HDC hdc, int x, const cStoreSlot& slot, bool bPending)
{
    // A pending change sets SLOT_Clearing as well, so without the first test the new material's
    // icon could bear the output mark.
    if (!bPending && slot.Has(SLOT_Product | SLOT_Clearing))
        DrawIcon(hdc, x, 0, PICTURE_MarkOutput);
    if (slot.Has(SLOT_Urgent))
        DrawIcon(hdc, x, 0, PICTURE_MarkUrgent);
    else if (slot.Has(SLOT_Input | SLOT_LockedInput))
        DrawIcon(hdc, x, 0, slot.Has(SLOT_Preferred) ? PICTURE_MarkLacking : PICTURE_MarkInput);
}

void DrawSlotBar(HDC hdc, int nFill, bool bOverfull, const SlotLook& look)
{
    const BarColour nColour = look.bRedWhenFull && nFill >= 100 ? BAR_Red : BAR_Green;
    if (look.nLimit >= 0 && look.nLimit < nFill) {
        const int nShown = std::min(nFill, 100);
        DrawFieldBar(hdc, SLOT_BAR_LEFT, nShown + 1, nColour);
        // With limit 60 and fill 80, green covers 48 to 127, then yellow repaints 107 to 127.
        DrawFieldBar(hdc, SLOT_BAR_LEFT + look.nLimit - 1, nShown - look.nLimit + 2, BAR_Yellow);
    } else if (bOverfull) {
        DrawTickedBar(hdc, SLOT_BAR_LEFT, 100, nColour);
    } else if (nFill > 0) {
        DrawFieldBar(hdc, SLOT_BAR_LEFT, nFill + 1, nColour);
    }
}

} // namespace

int SmallIconOf(int nMaterial)
{
    // The picture is loaded to see that it exists; the slot edits leave out materials that get 0
    // here.
    return IsMaterial(nMaterial) && LoadGfxBitmap(aMaterialNameId[nMaterial]) ? aMaterialNameId[nMaterial]
                                                                              : 0;
}

int LargeIconOf(int nMaterial)
{
    return IsMaterial(nMaterial) ? MaterialIcons[nMaterial] : 0;
}

int MoodTabFace(int nBucket)
{
    return PICTURE_FirstMoodTabFace + nBucket;
}

int GetObjectIcon(const cInfo* pInfo)
{
    // The casts are tried in turn, so a class must stand before any base of it in this chain. A
    // null object fails them all and gets PICTURE_Unknown.
    if (const auto* pDwarf = dynamic_cast<const cDwarf*>(pInfo))
        return MoodTabFace(MoodBucket(ShownMood(*pDwarf)));
    if (const auto* pHouse = dynamic_cast<const cHousePlace*>(pInfo))
        return HouseIcons[pHouse->SortOfHouse];
    if (const auto* pPlantation = dynamic_cast<const cGrowingPlace*>(pInfo))
        return SmallIconOf(pPlantation->nPlantType);
    if (const auto* pPlace = dynamic_cast<const cWorkPlace*>(pInfo))
        return TypeIcons[pPlace->nType];
    return PICTURE_Unknown;
}

int ShownMood(const cDwarf& dwarf)
{
    return bDisasterMode ? 1 : dwarf.nMood;
}

int ToolOf(const cDwarf& dwarf)
{
    switch (dwarf.nProfession) {
    case PROFESSION_Digger: return MATERIAL_Pickaxes;
    case PROFESSION_Farmer: return MATERIAL_WateringCans;
    default: return MATERIAL_None;
    }
}

int ErrandIconOf(const cDwarf& dwarf)
{
    constexpr int PICTURE_ToWork = 5194, PICTURE_Homewards = 5195, PICTURE_Strolling = 3016;
    if (dwarf.nStepsLeft == STEPS_Unknown)
        return 0;
    switch (dwarf.nCommand) {
    case COMMAND_GoTo:
    case COMMAND_Fetch: return PICTURE_ToWork;
    case COMMAND_GoHome: return PICTURE_Homewards;
    case COMMAND_Stay: return PICTURE_Strolling;
    default: return 0;
    }
}

int FigureFor(int nPlace, int nInside, int nCalled, int nWanted)
{
    // The counts are cumulative. With 2 inside, 3 called and 5 wanted, places 0 and 1 show dwarfs,
    // 2 a called one, 3 and 4 missing ones, and 5 nothing.
    return nPlace < nInside   ? PICTURE_Dwarf
           : nPlace < nCalled ? PICTURE_DwarfCalled
           : nPlace < nWanted ? PICTURE_DwarfMissing
                              : 0;
}

void DrawPicture(HDC hdc, int x, int y, int nPicture)
{
    DrawBitmap(hdc, x, y, LoadGfxBitmap(nPicture));
}

void DrawPicturePart(HDC hdc, int x, int y, int nPicture, const RECT& rcPart)
{
    DrawBitmapPart(hdc, x, y, LoadGfxBitmap(nPicture), rcPart);
}

SIZE IconSize(int nIcon)
{
    const SIZE size = GetBitmapSize(LoadGfxBitmap(nIcon));
    // The bitmap holds the picture and its mask side by side, so an icon is half as wide: 48 x 24
    // gives 24 x 24.
    return {size.cx / 2, size.cy};
}

void DrawIcon(HDC hdc, int x, int y, int nIcon)
{
    DrawMaskedDirect(hdc, x, y, LoadGfxBitmap(nIcon));
}

void DrawIconCentred(HDC hdc, POINT ptCentre, int nIcon)
{
    const SIZE size = IconSize(nIcon);
    DrawIcon(hdc, ptCentre.x - size.cx / 2, ptCentre.y - size.cy / 2, nIcon);
}

void DrawTexture(HDC hdc, const RECT& rc, POINT ptInTexture)
{
    DrawBitmapPart(hdc, rc.left, rc.top, hPanelTexture,
                   RectAt(ptInTexture.x, ptInTexture.y, rc.Width(), rc.Height()));
}

BarColour AgeColour(int nAge)
{
    return nAge > 80 ? BAR_Red : nAge > 30 ? BAR_Yellow : BAR_Green;
}

BarColour MoodColour(int nMood)
{
    const int nBucket = MoodBucket(nMood);
    return nBucket == 0 ? BAR_Red : nBucket <= 2 ? BAR_Yellow : BAR_Green;
}

void DrawBar(HDC hdc, const RECT& rc, BarColour nColour)
{
    // In the order of BarColour, which is the index.
    const std::array ahBrushes = {hbrGreen, hYellowBrush, hbrRed};
    // FillRect itself leaves out the right and bottom edges, so a rectangle from 0 to 10 is
    // painted from 0 to 8. That is why the slot bars add 1 to their length.
    FillRect(hdc, {rc.left, rc.top, rc.right - 1, rc.bottom - 1}, ahBrushes[nColour]);
}

void DrawFieldBar(HDC hdc, int x, int nLength, BarColour nColour)
{
    DrawBar(hdc, {x, FIELD_BAR_TOP, x + nLength, FIELD_BAR_BOTTOM}, nColour);
}

void DrawTickedBar(HDC hdc, int x, int nPercent, BarColour nColour)
{
    constexpr int FIRST_TICK = 80;
    DrawFieldBar(hdc, x, FIRST_TICK + 1, nColour);
    // Each tick is one pixel wide with a one-pixel gap after it. The first falls on the solid
    // part's last pixel.
    for (int nTick = FIRST_TICK; nTick < std::min(nPercent, 100); nTick += 2)
        DrawFieldBar(hdc, x + nTick - 1, 2, nColour);
}

int ScaleAmount(int nAmount, int nFull, int nScale)
{
    // Not capped: 150 of 100 on a scale of 100 gives 150. An nFull of 0 gives 0 instead of
    // dividing by it.
    return nAmount > 0 && nFull > 0 ? std::max(nAmount * nScale / nFull, 1) : 0;
}

void DrawShadowedText(HDC hdc, POINT pt, std::string_view sText, TextAlign nAlign, COLORREF nColour,
                      COLORREF nShadow)
{
    const cSelection font(hdc, hFontLarge);
    SetBkMode(hdc, TRANSPARENT);
    SetTextAlign(hdc, nAlign);
    SetTextColor(hdc, nShadow);
    TextOutA(hdc, pt.x + 1, pt.y + 1, sText);
    SetTextColor(hdc, nColour);
    TextOutA(hdc, pt.x, pt.y, sText);
}

void DrawSlotFields(HDC hdc, bool bPressed)
{
    DrawPicture(hdc, 1, 0, bPressed ? PICTURE_IconFieldPressed : PICTURE_IconField);
    DrawPicture(hdc, 35, 0, PICTURE_BarField);
}

void DrawSlot(HDC hdc, const cStoreSlot& slot, const SlotLook& look)
{
    DrawSlotFields(hdc, look.bPressed);
    const bool bPending = slot.Has(SLOT_ChangePending) && (bBlinkPhase || look.bPreview);
    // While a change is pending, the slot's nLimit holds the new material instead of a limit. It
    // is shown with amount 0, and alternates with the current one as bBlinkPhase flips, unless
    // this is a preview.
    const int nMaterial = bPending ? slot.nLimit : slot.nMaterial;
    if (!IsMaterial(nMaterial))
        return;

    const int xIcon = 4 + look.bPressed;
    const int nAmount = bPending ? 0 : slot.nAmount;
    const int nFill = ScaleAmount(nAmount, look.nCapacity, 100);
    DrawIcon(hdc, xIcon, 0, SmallIconOf(nMaterial));
    DrawSlotMarks(hdc, xIcon, slot, bPending);
    if (look.nLimit >= 0 && nFill >= look.nLimit)
        DrawIcon(hdc, xIcon, 0, PICTURE_MarkFull);
    // The raw amounts are compared, since 1005 of 1000 still scales to 100 per cent.
    DrawSlotBar(hdc, nFill, nAmount > look.nCapacity, look);
}
