/*
 * Draws one row of a panel list for whatever object it is given. DrawListRow paints the frame and
 * the mark, then tries the known classes in turn until one fits, and falls back to a picture and a
 * name. The DrawRow overloads put a row together from shared pieces: picture and name, dots or
 * figures for workers, and columns of stock with gauges. Everything is read from the object at the
 * time of drawing. Coordinates count from the row's top left corner, so hdc must have its origin
 * there.
 */
#include "ui/panel/list_rows.h"

#include "colony/creatures/dwarf.h"
#include "colony/names.h"
#include "colony/places/house.h"
#include "colony/places/mine.h"
#include "colony/places/plantation.h"
#include "colony/places/post_it.h"
#include "colony/places/way.h"
#include "ui/panel/info_window.h"
#include "ui/panel/panel_art.h"

namespace {

constexpr int PICTURE_Marked = 5061;
constexpr int PICTURE_Homeless = 3012;
constexpr int PICTURE_ClosedMine = 5191;
constexpr int PICTURE_Site = 5196;
constexpr int PICTURE_Separator = 30141;

constexpr int X_Picture = 32;
constexpr int X_Name = 72;
constexpr int Y_Icon = 2;
constexpr int Y_Text = 8;
constexpr int Y_Middle = 14;
constexpr int GAUGE_HEIGHT = 21;
constexpr int MOST_WORKERS = 16; // that a row shows
constexpr COLORREF DARK = RGB(0x20, 0x20, 0x20);

void DrawAtMiddle(HDC hdc, int x, int nIcon)
{
    // Centres the icon on Y_Middle: one 20 high starts at 14 - 10 = 4.
    DrawIcon(hdc, x, Y_Middle - IconSize(nIcon).cy / 2, nIcon);
}

void DrawText(HDC hdc, int x, int y, std::string_view sText, COLORREF nColour = TEXT_White)
{
    DrawShadowedText(hdc, {x, y}, sText, TA_LEFT, nColour, DARK);
}

void DrawFrame(HDC hdc)
{
    constexpr int Y_InPicture = 32;
    const auto [nWidth, nHeight] = LIST_ROW_SIZE;
    // Only the four edges are painted, 1 pixel high above and below and 2 wide at the sides. Each
    // is cut from the same place in the frame picture, 32 further down.
    for (const RECT& rcEdge : {RECT{0, 0, nWidth, 1}, RECT{0, nHeight - 1, nWidth, nHeight},
                               RECT{0, 0, 2, nHeight}, RECT{nWidth - 2, 0, nWidth, nHeight}})
        DrawPicturePart(hdc, rcEdge.left, rcEdge.top, PICTURE_ListFrame, OffsetRect(rcEdge, 0, Y_InPicture));
}

void DrawPictureAndName(HDC hdc, cInfo& info, int nPicture, bool bSite = false)
{
    DrawText(hdc, X_Name, Y_Text, GetInfoName(&info, false));
    DrawAtMiddle(hdc, X_Picture, nPicture);
    // Drawn last, so that it lies over the object's picture.
    if (bSite)
        DrawIcon(hdc, X_Picture, Y_Icon, PICTURE_Site);
}

// White for those who are there, dark for those who are still wanted.
void DrawDots(HDC hdc, int nThere, int nWanted)
{
    const HBRUSH hbrDark = CreateSolidBrush(DARK);
    // Four dots to a line and at most 16. With 3 there and 5 wanted, three are white and two dark,
    // the fifth starting a new line at x 6, y 11. If more are there than wanted, all of them
    // count.
    for (int nDot = 0; nDot < std::min(std::max(nThere, nWanted), MOST_WORKERS); ++nDot)
        FillRect(hdc, RectAt(6 + 3 * (nDot % 4), 8 + 3 * (nDot / 4), 2, 2),
                 nDot < nThere ? GetStockObject(WHITE_BRUSH) : hbrDark);
    // The dark brush was created here and has to be freed; the white one is a stock object and
    // needs no freeing.
    DeleteObject(hbrDark);
}

void DrawWorkers(HDC hdc, const cWorkPlace& place)
{
    constexpr int X_First = 96, PITCH = 12;
    // Goes through all 16 places whatever the counts are; FigureFor chooses the icon for each from
    // the three numbers.
    for (int nPlace = 0; nPlace < MOST_WORKERS; ++nPlace)
        DrawIcon(hdc, X_First + PITCH * nPlace, Y_Text,
                 FigureFor(nPlace, place.nInside, place.nWorkersCalled, place.nWorkersWanted));
}

// The columns of stock, which are laid out from the right.
class cColumns {
public:
    explicit cColumns(HDC hdcRow) : hdc(hdcRow) {}

    // True only until the first icon is added, since each one moves x.
    bool IsEmpty() const { return x == X_Right; }
    // Steps left before drawing: the first icon lands at 386, the next at 356.
    void AddIcon(int nIcon) { DrawIcon(hdc, x -= PITCH, Y_Icon, nIcon); }

    // Takes one column: AddIcon moves x, and the mark and the gauge then use the same x.
    void AddStock(int nMaterial, int nMark, int nHeight, bool bRed)
    {
        AddIcon(SmallIconOf(nMaterial));
        DrawIcon(hdc, x, Y_Icon, nMark);
        DrawPicturePart(hdc, x + 25, 3, PICTURE_ListFrame, RectAt(4, 35, 4, GAUGE_HEIGHT + 2));
        // The bar stands on y 26 and grows upwards. A height of 21 starts it at y 4; a height of 0
        // still leaves one pixel. Greater heights are cut to the gauge.
        DrawBar(hdc, {x + 26, 25 - std::min(nHeight, GAUGE_HEIGHT), x + 29, 26}, bRed ? BAR_Red : BAR_Green);
    }

private:
    static constexpr int X_Right = 416;
    static constexpr int PITCH = 30;
    HDC hdc;
    int x = X_Right;
};

int ShareOf(const cMaterialStore& store, const cStoreSlot& slot, int nScale)
{
    // Multiplied first, as dividing first would give 0 for any slot that isn't full: 30 of 100 on
    // a scale of 21 is 630 / 100 = 6. A capacity of 0 is taken as 1 to avoid dividing by zero.
    return slot.nAmount * nScale / std::max<int>(store.nCapacity, 1);
}

void DrawStock(HDC hdc, const cMaterialStore& store)
{
    cColumns columns(hdc);
    for (const cStoreSlot& slot : store.Slots()) {
        // An input slot shows the input mark even if it is also being cleared.
        const int nMark = slot.Has(SLOT_Input)                           ? PICTURE_MarkInput
                          : slot.Has(SLOT_Clearing | SLOT_ChangePending) ? PICTURE_MarkOutput
                                                                         : 0;
        const int nHeight = ShareOf(store, slot, GAUGE_HEIGHT);
        // Empty slots take no column here, while DrawProduction shows them too.
        if (slot.nAmount != 0)
            columns.AddStock(slot.nMaterial, nMark, nHeight, nHeight >= GAUGE_HEIGHT);
    }
}

// Read from the left: inputs, an arrow, products.
void DrawProduction(HDC hdc, const cHousePlace& house)
{
    constexpr int RED_ProductBelow = 33, RED_InputAbove = 66; // per cent
    const cMaterialStore& store = house.Store;
    const auto IsInput = [](const cStoreSlot& slot) { return slot.Has(SLOT_Input | SLOT_LockedInput); };
    cColumns columns(hdc);
    // Columns are filled from the right, so the products have to be added before the arrow and the
    // inputs. Within a group the first slot is the rightmost.
    for (const cStoreSlot& slot : store.Slots()) {
        if (!IsInput(slot))
            columns.AddStock(slot.nMaterial, 0, ShareOf(store, slot, GAUGE_HEIGHT),
                             ShareOf(store, slot, 100) < RED_ProductBelow);
    }
    // An entertainment house without product slots shows its own picture as the product. This must
    // be settled before the separator is added, after which the columns are no longer empty.
    if (columns.IsEmpty() && house.nSubKind == WORKPLACE_SUBKIND_Entertainment)
        columns.AddIcon(GetObjectIcon(&house));
    columns.AddIcon(PICTURE_Separator);

    for (const cStoreSlot& slot : store.Slots()) {
        const int nHeight = ShareOf(store, slot, GAUGE_HEIGHT);
        // Too little to show counts as nothing: 4 of 100 gives 84 / 100 = 0 and is lacking, 5 of
        // 100 gives 1 and is not. A house still being built is marked only for a preferred slot.
        const bool bLacking = slot.Has(SLOT_Preferred) || (nHeight == 0 && house.IsComplete());
        if (IsInput(slot))
            columns.AddStock(slot.nMaterial, bLacking ? PICTURE_MarkLacking : 0, nHeight,
                             ShareOf(store, slot, 100) > RED_InputAbove);
    }
}

void DrawResidents(HDC hdc, const cHousePlace& house)
{
    constexpr int X_First = 134, ROWS = 2, PER_ROW = 16;
    constexpr SIZE PITCH = {14, 13};
    // Two rows of 16 places: the 17th is at x 134 again, at y 2 + 13 = 15. Residents beyond 32 are
    // not drawn.
    for (int nPlace = 0; nPlace < ROWS * PER_ROW; ++nPlace)
        DrawIcon(hdc, X_First + PITCH.cx * (nPlace % PER_ROW), Y_Icon + PITCH.cy * (nPlace / PER_ROW),
                 FigureFor(nPlace, house.nInside, house.nBooked, house.nCapacity));
}

void DrawRow(HDC hdc, cHousePlace& house)
{
    DrawPictureAndName(hdc, house, GetObjectIcon(&house), !house.IsComplete());
    // A dwelling shows its residents in place of the worker dots and stock.
    if (house.nSubKind == WORKPLACE_SUBKIND_Dwelling) {
        DrawResidents(hdc, house);
        return;
    }
    DrawDots(hdc, house.nWorkersCalled, house.nWorkersWanted);
    if (house.nSubKind == WORKPLACE_SUBKIND_Store)
        DrawStock(hdc, house.Store);
    else
        DrawProduction(hdc, house);
}

// The dwarf's errand moves to the right, towards its workplace, as the route gets shorter.
void DrawRow(HDC hdc, cDwarf& dwarf)
{
    constexpr int X_Source = 146, X_WayStart = 178, X_Goal = 342, X_Tool = 384;
    constexpr int WAY_STEPS = 110, LOAD_WIDTH = 32;
    DrawPictureAndName(hdc, dwarf, GetObjectIcon(&dwarf));
    if (!dwarf.pHome)
        DrawIcon(hdc, 52, 6, PICTURE_Homeless);

    // With 110 steps or more to go the icon waits at 178, with 40 left it is at 248, and at the
    // end at 288.
    int x = X_WayStart + std::max(WAY_STEPS - dwarf.nStepsLeft, 0);
    if (const int nLoad = SmallIconOf(dwarf.matLoad.GetLargest())) {
        // With a commander the load travels along; without one it stays at the source column.
        // Either way the errand icon moves 32 to the right, to 320 at most, which is still left of
        // the goal.
        DrawIcon(hdc, dwarf.pCommander ? x : X_Source, Y_Icon, nLoad);
        x += LOAD_WIDTH;
    }
    DrawIcon(hdc, x, Y_Icon, ErrandIconOf(dwarf));
    // When fetching, the commander's picture stands on the left, otherwise on the right.
    if (dwarf.pCommander)
        DrawAtMiddle(hdc, dwarf.nCommand == COMMAND_Fetch ? X_Source : X_Goal,
                     GetObjectIcon(dwarf.pCommander));
    DrawIcon(hdc, X_Tool, Y_Icon, SmallIconOf(ToolOf(dwarf)));
}

void DrawRow(HDC hdc, cMiningPlace& mine)
{
    constexpr int MOST_LUMPS = 8, X_LumpsEnd = 358, LUMP_PITCH = 28;
    DrawDots(hdc, mine.nInside, mine.nWorkersWanted);
    DrawPictureAndName(hdc, mine, SmallIconOf(mine.nOreKind), !mine.bBuilt);
    if (mine.bClosing) {
        // Painted over the ore's icon. The row ends here, without props or lumps.
        DrawAtMiddle(hdc, X_Picture, PICTURE_ClosedMine);
        return;
    }
    // The count is doubled and capped, so 50 props fill the gauge. 20 props give 40 * 21 / 100 =
    // 8, which is red; 24 give 10, which is green; 2 give 0 and the lacking mark.
    const int nProps = std::min(mine.nProps * 2, 100) * GAUGE_HEIGHT / 100;
    cColumns(hdc).AddStock(mine.nPropMaterial, nProps == 0 ? PICTURE_MarkLacking : 0, nProps, nProps < 10);
    // One lump for each full eighth of MINE_FULL_OUTPUT, set from right to left: half the output
    // draws 4, less than an eighth none, and more than the full output still 8.
    for (int nLump = 1; nLump <= std::min(mine.GetOutput() * MOST_LUMPS / MINE_FULL_OUTPUT, MOST_LUMPS);
         ++nLump)
        DrawIcon(hdc, X_LumpsEnd - LUMP_PITCH * nLump, Y_Icon, SmallIconOf(mine.nOreKind));
}

void DrawRow(HDC hdc, cWayPlace& way)
{
    constexpr int X_Material = 62, X_AgeField = 289, X_AgeBar = 301;
    DrawAtMiddle(hdc, X_Picture, GetObjectIcon(&way));
    DrawIcon(hdc, X_Material, Y_Icon, SmallIconOf(way.BuildingMaterial()));
    DrawWorkers(hdc, way);
    DrawPicturePart(hdc, X_AgeField, 3, PICTURE_BarField, RectAt(1, 1, 126, 22));
    // One pixel for each unit of nAge: 40 reaches from 301 to 341.
    DrawBar(hdc, {X_AgeBar, 10, X_AgeBar + way.nAge, 19}, AgeColour(way.nAge));
}

void DrawRow(HDC hdc, cGrowingPlace& plantation)
{
    DrawAtMiddle(hdc, X_Picture, GetObjectIcon(&plantation));
    DrawWorkers(hdc, plantation);
}

void DrawRow(HDC hdc, cPostIt& note)
{
    constexpr int X_Alarm = 62, X_Lines = 102;
    const bool bRinging = note.nAlarm == ALARM_RunOut;
    const COLORREF nColour = bRinging ? RGB(255, 255, 0) : TEXT_White;
    // While the alarm rings, the picture is left out in every other blink phase, which makes it
    // flash.
    if (!bRinging || !bBlinkPhase)
        DrawAtMiddle(hdc, X_Picture, GetObjectIcon(&note));
    if (note.nAlarm != 0)
        DrawText(hdc, X_Alarm, Y_Text, note.AlarmText(), nColour);

    const auto [sFirst, sSecond] = SplitNoteText(note.sText);
    // Two lines stand at y 0 and 14. A single one is centred at y 8, and the empty one adds
    // nothing there.
    const bool bBoth = !sFirst.empty() && !sSecond.empty();
    DrawText(hdc, X_Lines, bBoth ? 0 : Y_Text, sFirst, nColour);
    DrawText(hdc, X_Lines, bBoth ? Y_Middle : Y_Text, sSecond, nColour);
}

// Returns whether the object was of this class, so that DrawListRow can stop at the first fit. A
// new class here needs its own DrawRow overload.
template <class Kind>
bool DrawRowAs(HDC hdc, cInfo& info)
{
    auto* pKind = dynamic_cast<Kind*>(&info);
    if (pKind)
        DrawRow(hdc, *pKind);
    return pKind;
}

} // namespace

void DrawListRow(HDC hdc, cInfo& info, bool bMarked)
{
    DrawFrame(hdc);
    if (bMarked)
        DrawAtMiddle(hdc, 20, PICTURE_Marked);
    // The || chain ends at the first class that fits, so only one overload draws the row.
    const bool bDrawn = DrawRowAs<cDwarf>(hdc, info) || DrawRowAs<cHousePlace>(hdc, info) ||
                        DrawRowAs<cMiningPlace>(hdc, info) || DrawRowAs<cWayPlace>(hdc, info) ||
                        DrawRowAs<cGrowingPlace>(hdc, info) || DrawRowAs<cPostIt>(hdc, info);
    if (!bDrawn)
        DrawPictureAndName(hdc, info, GetObjectIcon(&info));
}
