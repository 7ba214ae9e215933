// The page controls that the panel paints itself, each from the current object.

#include "colony/census.h"
#include "colony/creatures/dwarf.h"
#include "colony/names.h"
#include "colony/places/house.h"
#include "colony/places/mine.h"
#include "colony/places/plantation.h"
#include "colony/places/post_it.h"
#include "colony/places/way.h"
#include "core/modes.h"
#include "core/text.h"
#include "gfx/screen.h"
#include "ui/main/main_window.h"
#include "ui/panel/info_window.h"
#include "ui/panel/list_window.h"
#include "ui/panel/page_ids.h"
#include "ui/panel/panel_art.h"

namespace {

constexpr int PICTURE_NameFrame = 5098;
constexpr int PICTURE_ErrandField = 5189;
constexpr int PICTURE_PlaceButton = 3032;
constexpr int PICTURE_PlaceButtonPressed = 3036;
constexpr int PICTURE_KeyButton = 30048;
constexpr int PICTURE_KeyButtonPressed = 30047;
constexpr int PICTURE_GaugeField = 30056;
constexpr int PICTURE_MoodSeparator = 30100;
constexpr int PICTURE_FirstMoodFace = 30102;
constexpr int PICTURE_FirstMoodFigure = 30111;

constexpr int GAUGE_HEIGHT = 28;
constexpr int FIELD_BAR_LEFT = 13;

// What is being painted: a bitmap of the control's size.
struct Canvas {
    // The off-screen bitmap of OnDrawItem, so drawing starts at 0, 0 wherever the control stands.
    HDC hdc;
    int nId;
    SIZE size;
    bool bPressed;
};

// Neighbouring controls show different parts of the texture.
POINT TexturePieceFor(const Canvas& canvas)
{
    constexpr SIZE TEXTURE = {640, 480};
    const auto [nWidth, nHeight] = canvas.size;
    // The remainder keeps the piece inside the texture as long as the control is smaller than it.
    // A control of 100 x 20 with ID 1000 starts at 1100 % 540 = 20 and 1020 % 460 = 100.
    return {(nWidth + canvas.nId) % (TEXTURE.cx - nWidth), (nHeight + canvas.nId) % (TEXTURE.cy - nHeight)};
}

// A picture made wider: its middle is repeated, and its right end drawn last.
void DrawStretched(const Canvas& canvas, int nPicture)
{
    constexpr int EDGE = 2;
    const SIZE size = GetBitmapSize(LoadGfxBitmap(nPicture));
    DrawPicture(canvas.hdc, 0, 0, nPicture);
    // A 50-pixel picture on a 120-pixel control: columns 2 to 47 go to x = 48, over the first
    // right end, and to 94; then columns 48 and 49 close it at 118. The width test keeps the step,
    // size.cx - 4, above 0, without which the loop wouldn't end.
    for (int x = size.cx - EDGE; x < canvas.size.cx && size.cx > 2 * EDGE; x += size.cx - 2 * EDGE)
        DrawPicturePart(canvas.hdc, x, 0, nPicture, {EDGE, 0, size.cx - EDGE, size.cy});
    DrawPicturePart(canvas.hdc, canvas.size.cx - EDGE, 0, nPicture, {size.cx - EDGE, 0, size.cx, size.cy});
}

void DrawName(const Canvas& canvas, cInfo& info)
{
    DrawStretched(canvas, PICTURE_NameFrame);
    DrawTexture(canvas.hdc, {1, 1, canvas.size.cx - 1, canvas.size.cy - 1}, {55, 33});
    DrawShadowedText(canvas.hdc, {2, 0}, GetInfoName(&info, true));
}

// An icon, and an upright bar beside it. A height below 0 is no bar at all.
void DrawGauge(const Canvas& canvas, int nIcon, int nHeight, BarColour nColour)
{
    // The bar's bottom is 33 and its top 31 less the height, so a height of 0 still shows 2
    // pixels, 14 starts at 17, and 28 or more at 3.
    DrawPicture(canvas.hdc, 0, 0, PICTURE_GaugeField);
    DrawIcon(canvas.hdc, 2, 2, nIcon);
    if (nHeight >= 0)
        DrawBar(canvas.hdc, {37, 31 - std::min(nHeight, GAUGE_HEIGHT), 45, 33}, nColour);
}

void DrawMood(const Canvas& canvas, const cDwarf& dwarf)
{
    const int nFace = MoodBucket(ShownMood(dwarf));
    const int nHeight = ShownMood(dwarf) * GAUGE_HEIGHT / MOOD_Max;
    // An empty bar blinks: in one phase it is drawn with height 0, in the other not at all. The
    // division rounds down, so a very low mood counts as empty too.
    DrawGauge(canvas, PICTURE_FirstMoodFace + nFace, nHeight == 0 && bBlinkPhase ? -1 : nHeight,
              MoodColour(ShownMood(dwarf)));
}

void DrawLoad(const Canvas& canvas, const cMaterialStore& load)
{
    // Just the first slot is shown; when it is free, -1 leaves out the bar.
    const cStoreSlot& slot = load.Slot[0];
    DrawGauge(canvas, LargeIconOf(slot.nMaterial),
              slot.IsFree() ? -1 : ScaleAmount(slot.nAmount, load.nCapacity, GAUGE_HEIGHT), BAR_Green);
}

// The dwarf's marker nears its workplace as the route gets shorter; a fetcher has that behind it.
void DrawErrand(const Canvas& canvas, const cDwarf& dwarf)
{
    DrawStretched(canvas, PICTURE_ErrandField);
    if (!dwarf.pCommander)
        return;
    const bool bFetching = dwarf.nCommand == COMMAND_Fetch;
    // From 130 steps upwards the marker waits at the left. With 40 left x is 90, so the load is
    // drawn at 98 and the errand at 128; for a fetcher both move 32 to the right, since the
    // workplace icon is then at the left end.
    const int x = std::max(130 - dwarf.nStepsLeft, 0) + (bFetching ? 32 : 0);
    DrawIcon(canvas.hdc, x + 8, 5, SmallIconOf(dwarf.matLoad.GetLargest()));
    DrawIcon(canvas.hdc, x + 38, 5, ErrandIconOf(dwarf));
    DrawIconCentred(canvas.hdc, {bFetching ? 26 : canvas.size.cx - 26, 19}, GetObjectIcon(dwarf.pCommander));
}

void DrawPlaceButton(const Canvas& canvas, const cInfo* pPlace)
{
    DrawPicture(canvas.hdc, 0, 0, canvas.bPressed ? PICTURE_PlaceButtonPressed : PICTURE_PlaceButton);
    // bPressed counts as 0 or 1 and moves the icon a pixel right and down with the button.
    if (pPlace)
        DrawIconCentred(canvas.hdc, {23 + canvas.bPressed, 11 + canvas.bPressed}, GetObjectIcon(pPlace));
}

void DrawControlOf(const Canvas& canvas, const cDwarf& dwarf)
{
    switch (canvas.nId) {
    case CONTROL_Mood: DrawMood(canvas, dwarf); break;
    case CONTROL_Load: DrawLoad(canvas, *pInfoWindow->ShownStore()); break;
    case CONTROL_Errand: DrawErrand(canvas, dwarf); break;
    case CONTROL_Tool: DrawIcon(canvas.hdc, 3, 3, LargeIconOf(ToolOf(dwarf))); break;
    case CONTROL_Home: DrawPlaceButton(canvas, dwarf.pHome); break;
    case CONTROL_Commander:
        // A commander that is also the home is left out, as the home button shows it already.
        DrawPlaceButton(canvas, dwarf.pCommander != dwarf.pHome ? dwarf.pCommander : nullptr);
        break;
    }
}

void DrawMineBar(HDC hdc, int x, int nPercent, BarColour nColour)
{
    constexpr int TICKED_ABOVE = 80;
    // The plain bar gets one more than the percentage, so 0 still passes 1; from 81 per cent the
    // ticked bar takes over.
    if (nPercent > TICKED_ABOVE)
        DrawTickedBar(hdc, x, nPercent, nColour);
    else
        DrawFieldBar(hdc, x, nPercent + 1, nColour);
}

void DrawProps(HDC hdc, const cMiningPlace& mine)
{
    constexpr int FULL_STOCK = 50;
    constexpr int PERCENT_Lacking = 10, PERCENT_Alarming = 5;
    const int nPercent = ScaleAmount(mine.nProps, FULL_STOCK, 100);
    DrawSlotFields(hdc, false);
    DrawIcon(hdc, 4, 0, SmallIconOf(mine.nPropMaterial));
    // Drawn over the material's icon, so it must come after it. With 3 props, 6 per cent, the mark
    // appears with a green bar; with 2, 4 per cent, the bar turns red and blinks; with none there
    // is no bar.
    if (nPercent < PERCENT_Lacking)
        DrawIcon(hdc, 4, 0, PICTURE_MarkLacking);
    const bool bAlarming = nPercent <= PERCENT_Alarming;
    if (nPercent > 0 && (!bAlarming || bBlinkPhase))
        DrawMineBar(hdc, SLOT_BAR_LEFT, nPercent, bAlarming ? BAR_Red : BAR_Green);
}

void DrawControlOf(const Canvas& canvas, const cMiningPlace& mine)
{
    constexpr int OUTPUT_Poor = 10; // per cent
    const int nOutput = mine.GetOutput() * 100 / MINE_FULL_OUTPUT;
    switch (canvas.nId) {
    case CONTROL_Output:
        DrawPicture(canvas.hdc, 0, 0, PICTURE_BarField);
        DrawMineBar(canvas.hdc, FIELD_BAR_LEFT, nOutput, nOutput < OUTPUT_Poor ? BAR_Red : BAR_Green);
        break;
    case CONTROL_Props: DrawProps(canvas.hdc, mine); break;
    case CONTROL_Ore:
        DrawIcon(canvas.hdc, 2, 0, SmallIconOf(mine.nOreKind));
        // The control's ID is also the number of the picture laid over the ore icon, so the two
        // must change together.
        DrawIcon(canvas.hdc, 0, 0, CONTROL_Ore);
        break;
    case CONTROL_MineClosed: DrawShadowedText(canvas.hdc, {2, 5}, LoadText(CONTROL_MineClosed)); break;
    }
}

void DrawPlainBar(HDC hdc, int nPercent, BarColour nColour)
{
    DrawPicture(hdc, 0, 0, PICTURE_BarField);
    // Values over 100 just fill the bar, while the callers choose the colour from the uncapped
    // value.
    DrawFieldBar(hdc, FIELD_BAR_LEFT, std::min(nPercent, 100), nColour);
}

void DrawControlOf(const Canvas& canvas, const cGrowingPlace& plantation)
{
    constexpr int WATER_Dry = 11, WATER_Low = 33;
    const int nWater = plantation.nWater;
    // A value of 10 is red, 11 to 32 yellow, and 33 or more green.
    if (canvas.nId == CONTROL_Water)
        DrawPlainBar(canvas.hdc, nWater,
                     nWater < WATER_Dry   ? BAR_Red
                     : nWater < WATER_Low ? BAR_Yellow
                                          : BAR_Green);
}

void DrawControlOf(const Canvas& canvas, const cWayPlace& way)
{
    if (canvas.nId == CONTROL_Age)
        DrawPlainBar(canvas.hdc, way.nAge, AgeColour(way.nAge));
    else if (canvas.nId == CONTROL_WayMaterial)
        DrawIcon(canvas.hdc, 3, 3, LargeIconOf(way.BuildingMaterial()));
}

void DrawControlOf(const Canvas& canvas, const cHousePlace& house)
{
    // Any phase but normal shows as off. The picture holds four states of 22 x 16, the pressed
    // ones in the right column and the off ones in the lower row, so pressed and off is cut from
    // 22, 16.
    const bool bOff = house.nRemovePhase != HOUSE_PHASE_Normal;
    if (canvas.nId == CONTROL_Switch)
        DrawPicturePart(canvas.hdc, 0, 0, CONTROL_Switch, RectAt(22 * canvas.bPressed, 16 * bOff, 22, 16));
}

void DrawControlOf(const Canvas& canvas, const cPostIt& note)
{
    const POINT ptText = {canvas.size.cx / 2, 5};
    if (canvas.nId == CONTROL_Alarm)
        DrawShadowedText(canvas.hdc, ptText, note.AlarmText(), TA_CENTER);
    if (canvas.nId != CONTROL_HotKey)
        return;
    DrawPicture(canvas.hdc, 0, 0, canvas.bPressed ? PICTURE_KeyButtonPressed : PICTURE_KeyButton);
    // No letter is shown while a new key is being assigned or when none is set.
    if (!bHotKeyAssign && note.nHotKey != 0)
        DrawShadowedText(canvas.hdc, ptText, std::string(1, char(note.nHotKey)), TA_CENTER);
}

// Runs the overload for each listed kind that the current object is. The fold doesn't stop at the
// first match, so an object of two kinds would be painted by both, the later on top.
template <class... Kinds>
void DrawControlOfShown(const Canvas& canvas)
{
    ((Shown<Kinds>() ? DrawControlOf(canvas, *Shown<Kinds>()) : void()), ...);
}

void DrawSlotControl(const Canvas& canvas, const cMaterialStore* pStore)
{
    constexpr int anArrows[2][2] = {{30050, 30049}, {30052, 30051}}; // next and previous; normal and pressed
    const SlotControl control(canvas.nId);
    // The arrows need no store, but the icon does. The index relies on the previous part following
    // next: a pressed previous arrow is [1][1], 30051.
    if (control.nPart != SLOT_PART_Icon)
        DrawPicture(canvas.hdc, 0, 0, anArrows[control.nPart - SLOT_PART_Next][canvas.bPressed]);
    else if (pStore)
        DrawSlot(canvas.hdc, pStore->Slot[control.nSlot],
                 {.nCapacity = pStore->nCapacity, .bPressed = canvas.bPressed});
}

void DrawListHeader(const Canvas& canvas, const cListWindow* pList)
{
    // The header is 8 pixels high, pieced together from the top 4 and bottom 4 rows of a 31-row
    // frame: from rows 0 and 27 when pressed, 31 and 58 when not.
    const int yPicture = canvas.bPressed ? 0 : 31;
    DrawPicturePart(canvas.hdc, 0, 0, PICTURE_ListFrame, RectAt(0, yPicture, canvas.size.cx, 4));
    DrawPicturePart(canvas.hdc, 0, 4, PICTURE_ListFrame, RectAt(0, yPicture + 27, canvas.size.cx, 4));
    if (const int x = pList ? pList->SortMarkX() : 0)
        DrawBar(canvas.hdc, {x, 3, x + 17, 7});
}

// A figure for each tenth of the colony, the happiest first, and the face of their mean.
void DrawMoods(HDC hdc)
{
    // Figures are 22 pixels apart; after ten of them x is 220, the separator stands at 222 and the
    // face at 245.
    int x = 0;
    for (int nBucket = MOOD_BUCKETS - 1; nBucket >= 0; --nBucket) {
        for (int nTenth = 0; nTenth < aMoodBuckets[nBucket]; ++nTenth, x += 22)
            DrawIcon(hdc, x, 6, PICTURE_FirstMoodFigure + nBucket);
    }
    DrawIcon(hdc, x + 2, 4, PICTURE_MoodSeparator);
    DrawIcon(hdc, x + 25, 4, PICTURE_FirstMoodFace + nMoodBucketMean);
}

} // namespace

void cInfoWindow::OnDrawItem(const DRAWITEMSTRUCT& item)
{
    if (!bInGameLoop)
        return;
    const cPaletteSelection palette(item.hDC, hGamePalette);
    const SIZE size = {item.rcItem.Width(), item.rcItem.Height()};
    // Painted off screen and copied in one go at the end, so that the layers don't flicker.
    const cScratchDC scratch(size.cx, size.cy);
    const Canvas canvas = {scratch, int(item.CtlID), size, (item.itemState & ODS_SELECTED) != 0};
    // The texture goes first, since the pictures and texts lie on top of it. A control that finds
    // no match below, such as the name without an object, stays plain texture.
    DrawTexture(scratch, item.rcItem, TexturePieceFor(canvas));

    if (canvas.nId == CONTROL_ListHeader)
        DrawListHeader(canvas, pList);
    else if (canvas.nId == CONTROL_Moods)
        DrawMoods(scratch);
    else if (canvas.nId == CONTROL_Name && pObject)
        DrawName(canvas, *pObject);
    else if (SlotControl(canvas.nId).IsValid())
        DrawSlotControl(canvas, ShownStore());
    else
        DrawControlOfShown<cDwarf, cMiningPlace, cGrowingPlace, cWayPlace, cHousePlace, cPostIt>(canvas);
    scratch.CopyTo(item.hDC);
}
