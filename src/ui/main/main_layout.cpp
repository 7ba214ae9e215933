// What the main window holds, and where. A window lies beneath those that were made before it.
#include "audio/music.h"
#include "audio/sound.h"
#include "storage/blocks.h"
#include "temple/driver.h"
#include "ui/commands.h"
#include "ui/controls/bitmap_window.h"
#include "ui/controls/tool_help.h"
#include "ui/main/bay_window.h"
#include "ui/main/main_window.h"
#include "ui/main/palette.h"
#include "ui/panel/info_window.h"
#include "ui/popups/jr_view_window.h"
#include "ui/popups/talker_window.h"
#include "ui/view/view_window.h"

namespace {

// RectAt takes a place and a size, so the view runs to x 552 and y 372. The plain braces below
// give left, top, right and bottom instead.
constexpr RECT MAIN_VIEW_AREA = RectAt(16, 12, 536, 360);
constexpr RECT NO_DROP_AREA = {0, 0, 596, 464};
// Spans x 534 to 600 and so covers the last 18 pixels of the view.
constexpr RECT PALETTE_BAY = RectAt(534, 56, 66, 256);
constexpr RECT PORTRAIT_STRIP = {16, 372, 520, 472};
constexpr POINT FIRST_PALETTE = {548, 60};
// Five palettes from y 60 have their tops at 60, 110, 160, 210 and 260, within the bay that ends
// at y 312.
constexpr int PALETTE_PITCH = 50;
constexpr POINT FIRST_VIEW_CELL = {250, 95};
constexpr POINT TALKER_PLACE = {566, 330};
constexpr int CONTROL_Talker = 5198;

cFingerItems Item(int nCommand)
{
    return cFingerItems(nCommand);
}

// Until its blueprint is found.
cFingerItems Locked(int nCommand)
{
    return cFingerItems(nCommand, false);
}

// Sound and music stay as they were switched in the game before.
cFingerItems Toggle(int nCommand, bool bOn)
{
    return cFingerItems(nCommand, bOn, true);
}

// Takes the items by value, so that the list built in the call can be moved into the group.
cFingerItems Group(int nCommand, std::vector<cFingerItems> aItems)
{
    cFingerItems group(nCommand);
    group.aSubItems = std::move(aItems);
    return group;
}

// The groups of each palette, from the top one down.
std::vector<std::vector<cFingerItems>> BuildMenuTree()
{
    // Each inner list becomes one window, so houses share theirs with entertainment, and
    // earthworks with plantations. A new list needs room in the bay for one more pitch. The sounds
    // switch reads its state from the work category alone.
    return {
        {Group(CMD_GROUP_SPECIAL, {Item(CMD_BUILD_NOTE), Item(CMD_CENTRE_START_HOUSE), Item(CMD_SHOW_MAP)})},
        {Group(CMD_GROUP_MACHINES,
               {Locked(CMD_BUILD_CHARGER), Locked(CMD_BUILD_POWER_STATION), Locked(CMD_BUILD_FOOD_FACTORY),
                Locked(CMD_BUILD_LABORATORY), Locked(CMD_BUILD_TOOL_FACTORY), Item(CMD_BUILD_GEAR_MACHINE),
                Locked(CMD_BUILD_WATERWORKS), Locked(CMD_BUILD_STEELWORKS), Locked(CMD_BUILD_SAWMILL),
                Locked(CMD_BUILD_STONEMASON)})},
        {Group(CMD_GROUP_HOUSES, {Locked(CMD_BUILD_HUGE_DWELLING), Locked(CMD_BUILD_LARGE_DWELLING),
                                  Locked(CMD_BUILD_MEDIUM_DWELLING), Locked(CMD_BUILD_SMALL_DWELLING),
                                  Item(CMD_BUILD_TINY_DWELLING), Locked(CMD_BUILD_LARGE_STORE),
                                  Locked(CMD_BUILD_MEDIUM_STORE), Item(CMD_BUILD_SMALL_STORE)}),
         Group(CMD_GROUP_ENTERTAINMENT,
               {Locked(CMD_BUILD_SUPERMARKET), Item(CMD_BUILD_DRUGSTORE), Locked(CMD_BUILD_FAIR),
                Locked(CMD_BUILD_CINEMA), Locked(CMD_BUILD_ICE_CAFE), Locked(CMD_BUILD_PIZZERIA),
                Item(CMD_BUILD_INN), Locked(CMD_BUILD_SNACK_BAR)})},
        {Group(CMD_GROUP_EARTHWORKS, {Locked(CMD_BUILD_LIFT), Item(CMD_BUILD_CAVE), Item(CMD_BUILD_BRIDGE),
                                      Item(CMD_BUILD_LADDER), Item(CMD_BUILD_TUNNEL), Item(CMD_BUILD_MINE)}),
         Group(CMD_GROUP_PLANTATIONS,
               {Item(CMD_PLANT_GRAIN), Item(CMD_PLANT_BERRIES), Item(CMD_PLANT_MUSHROOMS),
                Item(CMD_PLANT_TREES), Item(CMD_PLANT_BAMBOO)})},
        {Group(CMD_GROUP_FILE, {Item(CMD_QUIT), Item(CMD_LOAD), Item(CMD_SAVE),
                                Toggle(CMD_TOGGLE_SOUNDS, SoundCategoryMask & SOUND_CAT_Work),
                                Toggle(CMD_TOGGLE_VOICES, SoundCategoryMask & SOUND_CAT_Voices),
                                Toggle(CMD_TOGGLE_MUSIC, bMusicOn), Item(CMD_SHOW_STONES)})},
    };
}

void CreatePalettes(HWND hMain)
{
    POINT ptPlace = FIRST_PALETTE;
    for (std::vector<cFingerItems>& aGroups : BuildMenuTree()) {
        new cFingerWindow(hMain, ptPlace, std::move(aGroups), 0);
        ptPlace.y += PALETTE_PITCH;
    }
}

enum ShownIn : U8 { IN_Colony, IN_Temple };

// What nId means depends on nKind: a command for a button, a picture for a masked bitmap, a gauge
// for a progress bar.
struct ControlPlace {
    BitmapKind nKind;
    int nId;
    POINT ptPlace;
    ShownIn nShownIn;
};

// Passed for each control, whatever its kind.
constexpr SIZE GAUGE_SIZE = {63, 9};
// The three icons have consecutive numbers, 30127 to 30129, in the order of the gauges below them.
constexpr int PICTURE_FirstGaugeIcon = 30127;

// The temple's four large arrows and the colony's four small ones share a corner, for instance at
// (566, 430) and (566, 438). nShownIn keeps the two sets from being shown together, so an entry
// with the wrong value would lie across the other set.
constexpr ControlPlace aControls[] = {
    {BITMAP_Button48, CMD_EMERGENCY_EXIT, {570, 16}, IN_Temple},
    {BITMAP_Button32, CMD_UP, {566, 372}, IN_Temple},
    {BITMAP_Button32, CMD_LEFT, {537, 401}, IN_Temple},
    {BITMAP_Button32, CMD_RIGHT, {595, 401}, IN_Temple},
    {BITMAP_Button32, CMD_DOWN, {566, 430}, IN_Temple},
    {BITMAP_Button24, CMD_PAGE_UP, {566, 414}, IN_Colony},
    {BITMAP_Button24, CMD_PAGE_LEFT, {542, 426}, IN_Colony},
    {BITMAP_Button24, CMD_PAGE_RIGHT, {590, 426}, IN_Colony},
    {BITMAP_Button24, CMD_PAGE_DOWN, {566, 438}, IN_Colony},
    {BITMAP_Masked, PICTURE_FirstGaugeIcon, {558, 80}, IN_Temple},
    {BITMAP_Progress, GAUGE_Gold, {562, 122}, IN_Temple},
    {BITMAP_Masked, PICTURE_FirstGaugeIcon + 1, {558, 144}, IN_Temple},
    {BITMAP_Progress, GAUGE_Crystals, {562, 186}, IN_Temple},
    {BITMAP_Masked, PICTURE_FirstGaugeIcon + 2, {558, 224}, IN_Temple},
    {BITMAP_Progress, GAUGE_Pieces, {562, 266}, IN_Temple},
};

void CreateControls(HWND hMain)
{
    for (const auto& [nKind, nId, ptPlace, nShownIn] : aControls) {
        const RECT rcPlace = RectAt(ptPlace.x, ptPlace.y, GAUGE_SIZE.cx, GAUGE_SIZE.cy);
        // The last argument marks a control of the temple, and bHideInJrMode below one of the
        // colony. Both come from the same column, so exactly one of them is set.
        auto* pControl = new cBitmapWindow(hMain, rcPlace, nKind, nId, nShownIn == IN_Temple);
        pControl->bHideInJrMode = nShownIn == IN_Colony;
        pControl->SetValue(nId, -1); // greys a gauge out
    }
}

} // namespace

void cMainWindow::CreateChildren()
{
    // The panel's bay reaches up into the view's frame, and down to near the window's edge.
    const RECT rcPanelBay = {MAIN_VIEW_AREA.left + 30, MAIN_VIEW_AREA.bottom - 18, MAIN_VIEW_AREA.right - 30,
                             ClientRect().bottom - 8};
    // With the view at x 16 to 552 and y 12 to 372, the panel's bay spans x 46 to 522 and begins
    // at y 354. The camera dock lies 3 pixels inside it at the left, right and bottom, so it spans
    // x 49 to 519.
    rcMainViewArea = MAIN_VIEW_AREA;
    rcCameraDock = {rcPanelBay.left + 3, rcPanelBay.top, rcPanelBay.right - 3, rcPanelBay.bottom - 3};
    rcNoDropArea = NO_DROP_AREA;

    // The order sets what covers what. Palettes come before their bay and the panel before its
    // own, so that they lie on top of it. Both bays come before the view, whose edge they overlap;
    // made later, they would vanish beneath it there.
    CreatePalettes(hWnd);
    new cBayWindow(hWnd, PALETTE_BAY);
    pInfoPanel = new cInfoWindow(hWnd, rcCameraDock);
    new cBayWindow(hWnd, rcPanelBay);
    pViewWindow =
        new cViewWindow(hWnd, MAIN_VIEW_AREA, VIEW_Main, FIRST_VIEW_CELL.x, FIRST_VIEW_CELL.y, nullptr);
    new cTalkerWindow(hWnd, TALKER_PLACE, CONTROL_Talker);
    new cJrViewWindow(hWnd, PORTRAIT_STRIP);
    CreateControls(hWnd);
    new cToolHelp(hWnd);
}

BlockType cMainWindow::SerializeRect(bool bSave)
{
    // Saving writes this rectangle. Loading overwrites it with the stored one, which is then sent
    // on as a move.
    RECT rcWindow = GetWindowRect(hWnd);
    ioField(bSave, 64, rcWindow);
    if (!bSave) {
        // Only the low halves travel. The platform keeps the size within what the desktop can show.
        const U32 nSize = MAKELONG(LOWORD(rcWindow.right) - LOWORD(rcWindow.left),
                                   LOWORD(rcWindow.bottom) - LOWORD(rcWindow.top));
        // Place and size are packed as two pairs of 16 bits, which the handler of MSG_MOVE_MAIN
        // unpacks. The size survives a negative edge: from left -8, whose low half is 65528, to
        // right 632 the difference is -64896, and its low half is 640.
        PostMessageA(hWnd, MSG_MOVE_MAIN, MAKELONG(rcWindow.left, rcWindow.top), nSize);
    }
    return BLOCK_MainWindow;
}
