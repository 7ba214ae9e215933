// Each page of the information panel holds the controls that the program looks for on it.
#include "platform/resource_format.h"
#include "platform/resources.h"
#include "ui/panel/page_ids.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// One control that a page must have: it is looked up by nId, then its class and, where given, its
// size are compared.
struct Control {
    std::string sClass;
    int nId;
    SIZE size = {}; // 0 where any will do
};

using Controls = std::vector<Control>;

// A page may hold more than is listed; only the listed controls are looked for.
struct PageNeeds {
    int nPage;
    Controls aControls;
};

constexpr SIZE SLOT_SIZE = {163, 24}, SELECT_SIZE = {340, 24}, LIST_SIZE = {444, 147};
constexpr SIZE PORTRAIT_SIZE = {48, 36};

// Lets the helpers below put a page together from parts. The first list is taken by value, so
// appending never alters the caller's list.
Controls operator+(Controls aFirst, const Controls& aMore)
{
    aFirst.insert(aFirst.end(), aMore.begin(), aMore.end());
    return aFirst;
}

// The page of a single object: its name, and the commands beside it.
Controls Object(Controls aMore = {})
{
    // The left side names its type because a bare brace list cannot be an operand of +.
    return Controls{{"Paint", CONTROL_Name}} + aMore;
}

// The row that counts a place's workers, shared by stores, machines, mines, plantations and ways.
Controls Workers()
{
    return {{"DwarfCount", CONTROL_Workers}};
}

// A house's slots, each with its arrows to the next and the previous material.
Controls Slots(int nSlots)
{
    Controls aSlots;
    for (int n = 0; n < nSlots; ++n) {
        // Slots lie a fixed stride of ids apart: slot 2 begins at CONTROL_FirstSlot + 2 *
        // CONTROLS_PER_SLOT, and its icon and arrows are offsets from there.
        const int nId = CONTROL_FirstSlot + CONTROLS_PER_SLOT * n;
        aSlots.push_back({"Slot", nId + SLOT_PART_Icon, SLOT_SIZE});
        aSlots.push_back({"Paint", nId + SLOT_PART_Next});
        aSlots.push_back({"Paint", nId + SLOT_PART_Previous});
    }
    return aSlots;
}

// Piles use the same stride and size as slots but are plain painted fields without arrows, so the
// ids between them stay unclaimed here.
Controls Piles(int nPiles)
{
    Controls aPiles;
    for (int n = 0; n < nPiles; ++n)
        aPiles.push_back({"Paint", CONTROL_FirstSlot + CONTROLS_PER_SLOT * n, SLOT_SIZE});
    return aPiles;
}

// nChoice is the id of the selection box itself: 0 on the plain stores, 1 on the drugstore and the
// supermarket.
Controls Store(int nSlots, int nChoice)
{
    return Object(Workers() + Slots(nSlots) + Controls{{"Select", nChoice, SELECT_SIZE}});
}

// Like a store, but with a switch where the store has its selection box.
Controls Machine(int nSlots)
{
    return Object(Workers() + Slots(nSlots) + Controls{{"Paint", CONTROL_Switch}});
}

// The list's control id doubles as the sub-kind of place, so a page with a wrong id is reported as
// lacking its list.
Controls WorkList(int nSubKind)
{
    return {{"Paint", CONTROL_ListHeader}, {"WorkList", nSubKind, LIST_SIZE}};
}

// A row of cells of 13 x 14 for so many dwarfs.
Control Count(int nId, int nAcross, int nDown = 1)
{
    // The size follows from the number of cells: 11 across gives 143 x 14, and 16 across by 2 down
    // gives 208 x 28.
    return {"DwarfCount", nId, {13 * nAcross, 14 * nDown}};
}

Controls Clocks()
{
    Controls aClocks;
    // Seven buttons with consecutive ids.
    for (int nId = CONTROL_FirstClock; nId < CONTROL_FirstClock + 7; ++nId)
        aClocks.push_back({"Button24", nId});
    return aClocks;
}

// Built from the helpers above, so a change to one of them alters what all pages using it must
// hold.
const PageNeeds aPageNeeds[] = {
    {PAGE_Mood, {{"Paint", CONTROL_Moods}}},
    {{PAGE_Dwarf},
     Object({{"Paint", CONTROL_Mood, PORTRAIT_SIZE},
             {"Paint", CONTROL_Load, PORTRAIT_SIZE},
             {"Paint", CONTROL_Errand},
             {"Paint", CONTROL_Tool},
             {"Paint", CONTROL_Home},
             {"Paint", CONTROL_Commander}})},
    {PAGE_Unknown, {{"BUTTON", 1}}},
    {{PAGE_Mine},
     Object(Workers() +
            Controls{{"Paint", CONTROL_Ore}, {"Paint", CONTROL_Output}, {"Paint", CONTROL_Props}})},
    {PAGE_ClosedMine, Object({{"Paint", CONTROL_MineClosed}})},
    {PAGE_Store2, Store(2, 0)},
    {PAGE_Store4, Store(4, 0)},
    {PAGE_Store6, Store(6, 0)},
    {PAGE_Store8, Store(8, 0)},
    {PAGE_Drugstore, Store(4, 1)},
    {PAGE_Supermarket, Store(6, 1)},
    {PAGE_Heap6, Object(Piles(6))},
    {PAGE_Heap8, Object(Piles(8))},
    {{PAGE_Dwelling},
     Object({Count(CONTROL_OnTheWay, 11), Count(CONTROL_Showering, 11), Count(CONTROL_Sleeping, 16, 2)})},
    {PAGE_Machine2, Machine(2)},
    {PAGE_Machine4, Machine(4)},
    {PAGE_Machine6, Machine(6)},
    {PAGE_Machine8, Machine(8)},
    {PAGE_Recreation2, Machine(2) + Controls{{"DwarfCount", CONTROL_Visitors}}},
    {PAGE_Recreation4, Machine(4) + Controls{{"DwarfCount", CONTROL_Visitors}}},
    {PAGE_Temple, Object({Count(CONTROL_Workers, 9), {"Button48", 4153}})},
    {PAGE_Plantation, Object(Workers() + Controls{{"Paint", CONTROL_Water}})},
    {PAGE_Way, Object(Workers() + Controls{{"Paint", CONTROL_Age}, {"Paint", CONTROL_WayMaterial}})},
    {{PAGE_Note},
     Object(Controls{{"EDIT", CONTROL_NoteText}, {"Paint", CONTROL_HotKey}, {"Paint", CONTROL_Alarm}} +
            Clocks())},
    {PAGE_DwarfList, {{"Paint", CONTROL_ListHeader}, {"DwarfList", 0, LIST_SIZE}}},
    {PAGE_StoreList, WorkList(3)},
    {PAGE_DwellingList, WorkList(4)},
    {PAGE_MachineList, WorkList(5)},
    {PAGE_RecreationList, WorkList(6)},
    {PAGE_MineList, WorkList(1)},
    {PAGE_PlantationList, WorkList(8)},
    {PAGE_NoteList, WorkList(12)},
    {7065, WorkList(7)}, // no tab shows it
    {PAGE_Statistics, {{"History", 0}, {"History", 1}}},
    {PAGE_MaterialStatistics, {{"History", 2}}},
    {PAGE_Cameras, {{"Bitmap", 30143}}},
};

// A dialog template can name a standard class by a number instead of a string. Buttons and edit
// fields are turned back into names here, so that one comparison serves them and the program's own
// classes.
std::string ClassOf(const DialogItem& item)
{
    switch (item.nAtom) {
    case ATOM_Button: return "BUTTON";
    case ATOM_Edit: return "EDIT";
    default: return item.sClass;
    }
}

} // namespace

TEST(Pages, EachHoldsTheControlsThatTheProgramLooksFor)
{
    for (const PageNeeds& needs : aPageNeeds) {
        SCOPED_TRACE("page " + std::to_string(needs.nPage));
        const auto page = DecodeDialog(FindResourceA(RT_DIALOG, U16(needs.nPage)));
        // This stands directly in the test, so a page that is missing or cannot be decoded ends
        // the whole run, and later pages are not checked.
        ASSERT_TRUE(page);
        for (const Control& control : needs.aControls) {
            // Takes the first control with this id. If two on a page shared it, only the first
            // would be compared.
            const auto found = std::ranges::find(page->aItems, control.nId, &DialogItem::nId);
            ASSERT_NE(found, page->aItems.end()) << control.sClass << " " << control.nId;
            EXPECT_EQ(ClassOf(*found), control.sClass) << control.nId;
            // A size of zero in the table accepts whatever the page has.
            EXPECT_TRUE(control.size == SIZE() || control.size == SIZE(found->cx, found->cy))
                << control.nId << " is " << found->cx << "x" << found->cy;
        }
    }
    // Pins the length of the table: a page added or removed there has to change this number as
    // well.
    EXPECT_EQ(std::size(aPageNeeds), 36u);
}
