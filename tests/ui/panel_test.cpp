// The information panel in the real program.

#include "colony/creatures/dwarf.h"
#include "colony/history.h"
#include "colony/places/heap.h"
#include "colony/places/house.h"
#include "colony/places/mine.h"
#include "colony/places/post_it.h"
#include "core/modes.h"
#include "core/text.h"
#include "gfx/view.h"
#include "platform/latin1.h"
#include "platform/resources.h"
#include "support/full_colony.h"
#include "support/game.h"
#include "support/panel.h"
#include "ui/controls/dwarf_count.h"
#include "ui/controls/history_curves.h"
#include "ui/controls/tool_bar.h"
#include "ui/main/main_window.h"
#include "ui/panel/info_window.h"
#include "ui/panel/list_window.h"
#include "ui/panel/page_builder.h"
#include "ui/panel/page_ids.h"
#include "ui/panel/slot_edits.h"
#include "world/orders.h"

#include <gmock/gmock.h>
#include <set>

using testing::ElementsAre;

namespace {

// EveryTabOutlivesALoad expects as many different pages as there are entries here, so two tabs
// that lead to the same page would make it fail.
constexpr int aLeftTabs[] = {
    TAB_Mood,  TAB_Dwarfs, TAB_Stores,      TAB_Dwellings,  TAB_Machines,           TAB_Recreation,
    TAB_Mines, TAB_Notes,  TAB_Plantations, TAB_Statistics, TAB_MaterialStatistics, CMD_TAB_CAMERAS};

// Hands the change to the world's queue and plays two ticks, by the end of which the callers
// expect it to be done. Several of them capture locals by reference, so a change that ran any
// later would use dead variables.
void BetweenTicks(std::function<void()> change)
{
    QueueWorldChange(std::move(change));
    PlayTicks(2);
}

// Gives the first object in the order of cInfo::All() that is a T or derived from it, or null if
// there is none. The tests use the result unchecked, so they must create the object first.
template <class T>
T* First()
{
    for (cInfo* pInfo : cInfo::All()) {
        if (auto* pObject = dynamic_cast<T*>(pInfo))
            return pObject;
    }
    return nullptr;
}

cHousePlace* HouseOf(HouseSort nSort)
{
    for (cWorkPlace* pPlace : cWorkPlace::AllOfType(WORKPLACE_House)) {
        if (AsHouse(pPlace)->SortOfHouse == nSort)
            return AsHouse(pPlace);
    }
    return nullptr;
}

class cPanelTest : public cProgramTest {
protected:
    // GoogleTest builds a new fixture for each test, so this holds the pages of one test and not
    // of the whole run.
    std::set<int> pagesSeen;

    // Loads the map through the menu first and populates it afterwards, since the objects have to
    // be made in the world that the load has set up.
    void Found(const TextMap& map, std::function<void()> populate)
    {
        WriteHostFile(TempPath("map.dms"), ComposeTextMap(map));
        LoadFromMenu(TempPath("map.dms"));
        BetweenTicks(std::move(populate));
    }

    // One finished house of every sort, seven dwarfs and a note; then the game is paused.
    void SettleTown()
    {
        const std::string sRock(140, '#'), sHall = '#' + std::string(138, '.') + '#';
        Found({{sRock, sHall, sHall, sHall, sHall, sRock}, {4, 4}, 256}, [] {
            bInstantBuild = true;
            // Houses stand side by side with one free column between them. Subtracting the height
            // from 9 puts them all on the same floor: a house 3 high starts at row 6 and ends at
            // row 8, where the dwarfs stand too.
            for (int nSort = 0, x = 6; nSort < HOUSE_NumOfSorts; ++nSort) {
                const SIZE size = GetHouseSize(nSort);
                new cHousePlace(nSort, x, 9 - size.cy);
                x += size.cx + 1;
            }
            // All seven moods differ, so a mood is enough to recognise a dwarf in a sorted list.
            // The first argument runs from 0 to 2: a mood of 50 gives 5 % 3 = 2, and one of 70
            // gives 1.
            for (const int nMood : {30, 90, 10, 70, 50, 100, 0})
                (new cDwarf(nMood / 10 % 3, 8, 8))->nMood = S8(nMood);
            new cPostIt(12, 5, nullptr);
            nIdleState = IDLE_Paused;
        });
    }

    void LookAtPage(const std::string& sName)
    {
        // The insert succeeds the first time a page id turns up, so there is one picture for each
        // page, named after the first caller.
        if (pagesSeen.insert(pInfoWindow->nPageId).second)
            KeepScreenshot(Format("page_%d_%s", pInfoWindow->nPageId, sName.c_str()));
    }

    static void SaveAndLoad()
    {
        SaveByKey("again.dms");
        LoadByKey("again.dms");
    }
};

} // namespace

TEST(PageTemplates, NoControlOverlapsAnotherOrLeavesItsPage)
{
    constexpr int FIRST_TRIM = 30200; // borders, which lie beneath other controls
    int nPages = 0;
    // Not every id in this range has a template; those without are passed over. The count at the
    // end therefore also notices a page that is missing or no longer decodes.
    for (U16 nId = 7000; nId <= 7065; ++nId) {
        const auto page = DecodeDialog(FindResourceA(RT_DIALOG, nId));
        if (!page)
            continue;
        ++nPages;
        std::vector<RECT> arcTaken;
        if (std::ranges::count(page->aItems, CONTROL_Name, &DialogItem::nId))
            arcTaken.push_back(RectAt(4, 4, 56, 56)); // the camera
        for (const DialogItem& item : page->aItems) {
            if (item.nId >= FIRST_TRIM)
                continue;
            // A dwarf grid takes 5 more on its left and right than its template says, so that room
            // has to be free as well.
            const RECT rc =
                InflateRect(RectAt(item.x, item.y, item.cx, item.cy), item.sClass == "DwarfCount" ? 5 : 0, 0);
            EXPECT_TRUE(RectContains({0, 0, page->cx, page->cy}, rc)) << nId << ": " << item.nId;
            EXPECT_TRUE(std::ranges::none_of(arcTaken,
                                             [&](const RECT& rcOther) { return RectsOverlap(rc, rcOther); }))
                << nId << ": " << item.nId;
            // A control is compared with those before it and then added to them, so each pair is
            // checked once and none against itself.
            arcTaken.push_back(rc);
        }
    }
    EXPECT_EQ(nPages, 36);
}

TEST_F(cPanelTest, EveryHouseHasAControlForEachOfItsSlots)
{
    SettleTown();
    for (cWorkPlace* pPlace : cWorkPlace::AllOfType(WORKPLACE_House)) {
        const cHousePlace* pHouse = AsHouse(pPlace);
        Show(pPlace);
        LookAtPage("house");
        for (int nSlot = 0; nSlot < pHouse->Store.nSlots && pHouse->nSubKind != WORKPLACE_SUBKIND_Dwelling;
             ++nSlot)
            EXPECT_TRUE(FindPanelControl(CONTROL_FirstSlot + CONTROLS_PER_SLOT * nSlot))
                << int(pHouse->SortOfHouse);
    }
    EXPECT_THAT(pagesSeen,
                testing::IsSupersetOf({PAGE_Dwelling, PAGE_Drugstore, PAGE_Supermarket, PAGE_Store8}));
}

TEST_F(cPanelTest, EveryKindsPageOutlivesItsObject)
{
    Found(FullColonyMap(), SettleFullColony);
    PlayTicks(300);
    nIdleState = IDLE_Paused;
    SaveByKey("colony.dms");

    // Keeps ids and not pointers, because each round of the loop below loads the game again and
    // the object has to be looked up anew. emplace leaves an existing key alone, so the first
    // object of each kind is taken.
    std::map<std::pair<int, int>, U32> kinds; // an id of each
    for (const cInfo* pInfo : cInfo::All())
        kinds.emplace(std::pair(pInfo->nClass, pInfo->nSubKind), pInfo->nId);
    for (const auto& [kind, nId] : kinds) {
        Show(FindInfoById(nId));
        EXPECT_NE(pInfoWindow->nPageId, PAGE_None);
        LookAtPage("object");
        LoadByKey("colony.dms");
        PlayTicks(8);
        EXPECT_EQ(pInfoWindow->pObject, nullptr);
        EXPECT_EQ(pInfoWindow->nPageId, PAGE_Cameras);
    }
    EXPECT_THAT(pagesSeen, testing::IsSupersetOf({PAGE_Dwarf, PAGE_Unknown, PAGE_Mine, PAGE_Heap6,
                                                  PAGE_Temple, PAGE_Plantation, PAGE_Way, PAGE_Note}));
}

TEST_F(cPanelTest, EveryTabOutlivesALoad)
{
    Found(FullColonyMap(), SettleFullColony);
    PlayTicks(700);
    SaveByKey("colony.dms");
    for (const int nTab : aLeftTabs) {
        PlayTicks(8);
        pInfoWindow->SelectTabByCommand(nTab);
        AdvanceClock(1);
        LookAtPage("tab");
        LoadByKey("colony.dms");
    }
    EXPECT_EQ(pagesSeen.size(), std::size(aLeftTabs));
}

TEST_F(cPanelTest, TheDwarfListSortsScrollsOpensAndForgets)
{
    SettleTown();
    // The cast is unchecked, so this may be called just while the list shows dwarfs.
    const auto Moods = [] {
        std::vector<int> anMoods;
        for (const cInfo* pInfo : pInfoWindow->pList->Items())
            anMoods.push_back(static_cast<const cDwarf*>(pInfo)->nMood);
        return anMoods;
    };
    ClickTab(TAB_Dwarfs);
    EXPECT_THAT(Moods(), ElementsAre(30, 90, 10, 70, 50, 100, 0));
    ClickControl(CONTROL_ListHeader);
    EXPECT_THAT(Moods(), ElementsAre(100, 90, 70, 50, 30, 10, 0));

    const HWND hList = pInfoWindow->pList->hWnd;
    // Three clicks, but the top row stops at 2: seven dwarfs less the five rows that fit.
    for (int nClick = 0; nClick < 3; ++nClick)
        Click(InHost(hList, {432, 135}));
    EXPECT_EQ(pInfoWindow->pList->TopRow(), 2) << "it stops with the last in the fifth row";

    // With row 2 at the top, the second visible row is item 3, the dwarf with a mood of 50 in the
    // order 100, 90, 70, 50. The first click on it selects it and stays on the list; the second
    // opens its own page.
    cInfo* pFifty = pInfoWindow->pList->Items()[3];
    Click(InHost(hList, {200, 40}));
    EXPECT_EQ(pInfoWindow->pObject, pFifty);
    EXPECT_EQ(pInfoWindow->nPageId, PAGE_DwarfList);
    Click(InHost(hList, {200, 40}));
    EXPECT_EQ(pInfoWindow->nPageId, PAGE_Dwarf);

    ClickTab(TAB_Next);
    EXPECT_EQ(pInfoWindow->pObject, FindNextInfoOfKind(pFifty));
    ClickTab(TAB_List);
    BetweenTicks([] { delete pInfoWindow->pObject; });
    EXPECT_EQ(pInfoWindow->pList->Items().size(), 6U);
    // The loop ends because deleting a dwarf also takes it off the list that starts at pFirst.
    // With no dwarf left, the panel falls back to the cameras.
    BetweenTicks([] {
        while (cDwarf::pFirst)
            delete cDwarf::pFirst;
    });
    EXPECT_EQ(pInfoWindow->nPageId, PAGE_Cameras);
}

TEST_F(cPanelTest, TheNotesListSortsByClockAndByText)
{
    SettleTown();
    BetweenTicks([] {
        // The note from SettleTown has to go, or it would be a fifth entry in the orders below.
        delete First<cPostIt>();
        const std::pair<S32, std::string> aNotes[] = {
            {0, "Beta"}, {2107, ""}, {25207, "alpha"}, {6307, "gamma"}};
        int x = 14;
        for (const auto& [nAlarm, sText] : aNotes) {
            auto* pNote = new cPostIt(x += 2, 5, nullptr);
            pNote->nAlarm = nAlarm;
            pNote->sText = sText;
        }
    });
    const auto Texts = [] {
        std::vector<std::string> asTexts;
        for (const cInfo* pInfo : pInfoWindow->pList->Items())
            asTexts.push_back(static_cast<const cPostIt*>(pInfo)->sText);
        return asTexts;
    };
    ClickTab(TAB_Notes);
    EXPECT_THAT(Texts(), ElementsAre("Beta", "", "alpha", "gamma"));
    ClickControl(CONTROL_ListHeader);
    EXPECT_THAT(Texts(), ElementsAre("alpha", "gamma", "", "Beta")) << "the longest clock first, none last";
    ClickControl(CONTROL_ListHeader);
    // A plain comparison of bytes would put "Beta" first, as capitals come before small letters.
    // The third click on the header brings back the order in which the notes were made.
    EXPECT_THAT(Texts(), ElementsAre("alpha", "Beta", "gamma", "")) << "whatever the case, and no text last";
    ClickControl(CONTROL_ListHeader);
    EXPECT_THAT(Texts(), ElementsAre("Beta", "", "alpha", "gamma"));
}

TEST_F(cPanelTest, TheMinesListPutsClosingMinesLastOrLeavesThemOut)
{
    SettleTown();
    std::vector<cMiningPlace*> apMines;
    BetweenTicks([&] {
        // A mine's sort is its ore times the number of variants, which picks the first variant of
        // that ore.
        for (const auto& [nOre, x] :
             {std::pair(MATERIAL_Coal, 100), {MATERIAL_IronOre, 110}, {MATERIAL_Gold, 120}})
            apMines.push_back(new cMiningPlace(nOre * MINE_NumOfVariants, x, 8));
        apMines[1]->bClosing = true;
    });
    ASSERT_EQ(nInfoCount[INFO_WorkPlace][WORKPLACE_SUBKIND_Mine], 3);
    ClickTab(TAB_Mines);
    // Unsorted, the closing iron mine moves behind coal and gold, although it was made between
    // them. Sorting by ore then drops it.
    EXPECT_THAT(pInfoWindow->pList->Items(), ElementsAre(apMines[0], apMines[2], apMines[1]));
    ClickControl(CONTROL_ListHeader);
    EXPECT_THAT(pInfoWindow->pList->Items(), ElementsAre(apMines[2], apMines[0]))
        << "by ore: gold before coal";
}

TEST_F(cPanelTest, EditsByClicksChangeTheColonyAndSurviveASave)
{
    SettleTown();
    Show(HouseOf(HOUSE_SmallStore));
    // The cells for the materials are 24 wide and start at x 84; the 5 lands inside the one for
    // coal. This right click leaves coal as the one accepted material, so the arrow clicked next
    // can step to nothing else.
    Click(InHost(pInfoWindow->hWnd, {2 + 80 + 2 + 24 * MATERIAL_Coal + 5, 24 + 52 + 5}), MOUSE_Right);
    ClickControl(CONTROL_FirstSlot + int(SLOT_PART_Next));
    PlayTicks(2);
    Click(InHost(FindPanelControl(CONTROL_FirstSlot), {10, 10}));
    DragWorkerMarker(6);

    Show(HouseOf(HOUSE_Sawmill));
    ClickControl(CONTROL_Switch);
    const HWND hProduct = FindPanelControl(CONTROL_FirstSlot + CONTROLS_PER_SLOT);
    Drag(InHost(hProduct, {148, 17}), InHost(hProduct, {88, 17}));

    Show(First<cPostIt>());
    ClickControl(CONTROL_NoteText);
    TypeText("Größere Höhle graben\rbald"_l1);
    ClickControl(CONTROL_FirstClock + 6);
    ClickControl(CONTROL_HotKey);
    TypeText("h");
    PlayTicks(2);
    SaveAndLoad();

    // The load has replaced the objects, so the houses and the note are looked up again and no
    // pointer from before it is used.
    const cHousePlace* pStore = HouseOf(HOUSE_SmallStore);
    EXPECT_EQ(U32(pStore->Store.nAcceptMask), MaterialBit(MATERIAL_Coal));
    EXPECT_EQ(pStore->Store.Slot[0].nMaterial, MATERIAL_Coal);
    EXPECT_TRUE(pStore->Store.Slot[0].Has(SLOT_Input));
    EXPECT_EQ(pStore->nWorkersWanted, 6);
    EXPECT_EQ(HouseOf(HOUSE_Sawmill)->nRemovePhase, HOUSE_PHASE_SwitchedOff);
    EXPECT_EQ(HouseOf(HOUSE_Sawmill)->Store.Slot[1].nLimit, 40);
    const cPostIt* pNote = First<cPostIt>();
    // The Return typed as a lone \r is stored as \r\n.
    EXPECT_EQ(pNote->sText, "Größere Höhle graben\r\nbald"_l1);
    EXPECT_EQ(pNote->nHotKey, U32('h'));
    EXPECT_NEAR(pNote->nAlarm, 25207, 20);
    EXPECT_EQ(pNote->xWork, 2);
    EXPECT_EQ(pNote->yWork, 2);
}

TEST_F(cPanelTest, TheToolBarOffersWhatTheObjectWouldDoAndDoesIt)
{
    SettleTown();
    const auto Buttons = [] { return Control<cToolBarWindow>()->nButtonCommand; };
    const auto Place = [](int nPlace) {
        // The four places are 18 apart, so place 3 is clicked at y 64. A command of 0 in the array
        // is an empty place.
        return InHost(Control<cToolBarWindow>()->hWnd, {10, 10 + 18 * nPlace});
    };
    Show(HouseOf(HOUSE_StartHouse));
    EXPECT_THAT(Buttons(), ElementsAre(CMD_CENTRE_OBJECT, 0, 0, 0));

    cHousePlace* pSawmill = HouseOf(HOUSE_Sawmill);
    Show(pSawmill);
    EXPECT_THAT(Buttons(), ElementsAre(CMD_CENTRE_OBJECT, CMD_INFORMATION, 0, CMD_DESTROY))
        << "it has no logs";
    // Makes sure that the sawmill is out of view beforehand, as the click on the centre button
    // would otherwise prove nothing.
    EXPECT_FALSE(MainView()->ShowsCell(pSawmill->x1, pSawmill->y2));
    Click(Place(0));
    PlayTicks(2);
    EXPECT_TRUE(MainView()->ShowsCell(pSawmill->x1, pSawmill->y2));

    nIdleState = IDLE_None;
    ASSERT_TRUE(PlayUntil([=] { return pSawmill->GetWorker(); }, 500));
    AdvanceClock(1000);
    // Once there is a worker to show, that button takes place 1 and information moves to place 2.
    // Destroy keeps place 3, so the places have to be read afresh after a change like this.
    EXPECT_THAT(Buttons(), ElementsAre(CMD_CENTRE_OBJECT, CMD_SHOW_WORKER, CMD_INFORMATION, CMD_DESTROY));
    Click(Place(1));
    EXPECT_EQ(Shown<cDwarf>(), pSawmill->GetWorker());

    Show(pSawmill);
    // Let go 30 to the left, which is outside the bar, so the press is called off. Only the full
    // click below starts the demolition.
    Drag(Place(3), Place(3) - POINT{30, 0});
    PlayTicks(2);
    EXPECT_FALSE(pSawmill->IsBeingDemolished()) << "the button was let go beside the bar";
    Click(Place(3));
    PlayTicks(2);
    EXPECT_TRUE(pSawmill->IsBeingDemolished());
}

TEST_F(cPanelTest, AHeapsPageGrowsAndShrinksWithIt)
{
    SettleTown();
    cMaterial load;
    for (int nMaterial = 0; nMaterial < 6; ++nMaterial)
        load.Add(nMaterial, 5);
    BetweenTicks([&] { cHaufenPlace::DropLoad(5, 8, load); });
    cHaufenPlace* pHeap = First<cHaufenPlace>();
    Show(pHeap);
    EXPECT_EQ(pInfoWindow->nPageId, PAGE_Heap6);
    const RECT rcSmall = RectInHost(pInfoWindow->hWnd);

    // A seventh material no longer fits the page for six. The contents are changed directly, and
    // the panel notices when the clock moves on.
    pHeap->Contents.Add(MATERIAL_Logs, 5);
    AdvanceClock(1000);
    EXPECT_EQ(pInfoWindow->nPageId, PAGE_Heap8);
    EXPECT_EQ(RectInHost(pInfoWindow->hWnd).Height(), 130 + 25);

    // Adding a negative amount takes the logs out again, and the panel returns to exactly the
    // rectangle that it had before.
    pHeap->Contents.Add(MATERIAL_Logs, -5);
    AdvanceClock(1000);
    EXPECT_EQ(RectInHost(pInfoWindow->hWnd), rcSmall);
}

TEST_F(cPanelTest, OnAFunFairsPageEveryDwarfGridHasARowMore)
{
    constexpr int CELL_HEIGHT = 14, FRAME_HEIGHT = 3, MARGIN = 5;
    // Each grid of the page that is shown: the height it has, and the one that the page gives it.
    const auto GridHeights = [] {
        std::vector<std::pair<POINT, int>> aGrids; // where each stands, and its height
        // Children of other classes fail the cast and are skipped. Positions are converted to the
        // panel's own coordinates, so that they can be compared with the template's.
        EnumChildWindows(pInfoWindow->hWnd, [&](HWND hChild) {
            if (const auto* pGrid = dynamic_cast<cDwarfCountWindow*>(FindWindowObject(hChild)))
                aGrids.emplace_back(MapWindowPoints(hChild, pInfoWindow->hWnd, POINT()),
                                    pGrid->ClientRect().Height());
        });
        std::vector<std::pair<int, int>> aHeights;
        const auto page = DecodeDialog(FindResourceA(RT_DIALOG, U16(pInfoWindow->nPageId)));
        for (const DialogItem& item : page->aItems) {
            if (item.sClass != "DwarfCount")
                continue;
            // Template and window are matched by place: a grid stands MARGIN further left than its
            // item says, shifted by the page's origin.
            const auto found = std::ranges::find(aGrids, PAGE_ORIGIN + POINT{item.x - MARGIN, item.y},
                                                 &std::pair<POINT, int>::first);
            if (found != aGrids.end())
                aHeights.emplace_back(found->second, item.cy + FRAME_HEIGHT);
            else
                ADD_FAILURE() << "no grid " << item.nId;
        }
        // Catches the opposite case, a grid on the panel that no template item accounts for.
        EXPECT_EQ(aHeights.size(), aGrids.size());
        return aHeights;
    };
    SettleTown();
    // The fun fair and the pub share a page, which is not built anew between them.
    for (const HouseSort nSort :
         {HOUSE_FunFair, HOUSE_Pub, HOUSE_FunFair, HOUSE_SmallDwelling, HOUSE_FunFair}) {
        Show(HouseOf(nSort));
        EXPECT_EQ(pInfoWindow->nPageId, nSort == HOUSE_SmallDwelling ? PAGE_Dwelling : PAGE_Recreation4);
        // An item 14 high in the template makes a grid of 17 with its frame, and one of 31 on the
        // fun fair's page. Going back and forth shows that the extra row is also taken away again.
        const int nMore = nSort == HOUSE_FunFair ? CELL_HEIGHT : 0;
        for (const auto& [nHeight, nByPage] : GridHeights())
            EXPECT_EQ(nHeight, nByPage + nMore) << "sort " << +nSort;
    }
    LookAtPage("fun_fair");

    DragWorkerMarker(15);
    PlayTicks(2);
    EXPECT_EQ(HouseOf(HOUSE_FunFair)->nWorkersWanted, 15) << "the second row takes workers too";
}

TEST_F(cPanelTest, TheWorkersMarkerIsTakenWhereItIsDrawn)
{
    SettleTown();
    cHousePlace* pStore = HouseOf(HOUSE_SmallStore);
    Show(pStore);
    DragWorkerMarker(6);
    // The second drag starts at the place for 6 although the store does not have that number yet.
    // If the panel looked for the marker at the old count, the press would miss it and the 3 would
    // be lost.
    Drag(WorkerMarkerFor(6), WorkerMarkerFor(3)); // before the tick at which the 6 takes effect
    PlayTicks(2);
    EXPECT_EQ(pStore->nWorkersWanted, 3);
}

TEST_F(cPanelTest, AWorkersGridClearsCountsThatWentBelowZero)
{
    SettleTown();
    cHousePlace* pStore = HouseOf(HOUSE_SmallStore);
    // 255 is what an unsigned byte holds after 1 is taken from 0. Showing the page is enough to
    // set both counts in the house itself back to 0.
    BetweenTicks([=] { pStore->nInside = pStore->nWorkersWanted = 255; });
    Show(pStore);
    EXPECT_EQ(pStore->nInside, 0);
    EXPECT_EQ(pStore->nWorkersWanted, 0);
}

TEST_F(cProgramTest, ASlotsArrowsRunThroughTheAcceptedMaterials)
{
    cMaterialStore store;
    store.nSlots = 1;
    store.nAcceptMask = MaterialBit(2) | MaterialBit(5);
    cStoreSlot& slot = store.Slot[0];
    // 255 stands for no material. It comes after the last accepted one, and the next step starts
    // again at 2.
    for (const int nExpected : {2, 5, 255, 2}) {
        StepSlotMaterial(store, 0, 1);
        EXPECT_EQ(slot.nMaterial, nExpected);
    }

    // From here on the slot holds 9 of material 2, so it can't simply be given another: it has to
    // be cleared first, and the change waits.
    slot.nAmount = 9;
    StepSlotMaterial(store, 0, -1);
    EXPECT_TRUE(slot.Has(SLOT_Clearing) && slot.Has(SLOT_ChangePending));
    // While a change is pending, nLimit holds the material to come. Going back from 2 leads to 5,
    // and one more step back reaches 2 again, which is what the slot already holds.
    EXPECT_EQ(slot.nLimit, 5);
    StepSlotMaterial(store, 0, -1);
    EXPECT_EQ(slot.nFlags, SLOT_Assigned) << "its own material calls the change off";

    ToggleSlotMode(store, 0);
    EXPECT_TRUE(slot.Has(SLOT_Clearing));
    // Switching the mode of a slot that holds material 2 also takes 2 off the accepted ones, so
    // just the bit for 5 is left.
    EXPECT_EQ(U32(store.nAcceptMask), MaterialBit(5));
}

TEST(HistoryCurves, PointsAreSmoothedSharesAndSourcesAreNotShared)
{
    cHistory history;
    // Out of 10 each time, these are shares of 90, 0, 60 and 30 percent. Four records give three
    // smoothed points.
    for (const U16 nGoingHome : {9, 0, 6, 3})
        history.File({10, 0, nGoingHome});
    EXPECT_THAT(CurvePoints(history, history.aRing[0], HISTORY_GoingHome), ElementsAre(30, 40, 40));

    StepCurveSource(history, 2, 1);
    EXPECT_EQ(history.aCurveSource[2], 4) << "the fourth curve has source 3";
    // A curve that is switched on takes a free source. With 0, 1, 4 and 3 in use, that is 2, which
    // the third curve gave up just above.
    ToggleCurve(history, 5);
    EXPECT_EQ(history.aCurveSource[5], 2);
    EXPECT_EQ(history.aCurvePen[5], 8);
    // Below source 2 both 1 and 0 are taken, so there is nothing to step to and the curve goes
    // off.
    StepCurveSource(history, 5, -1);
    EXPECT_FALSE(history.abCurveOn[5]);
    // Pens go round modulo 31: 31 + 1 = 32 leaves 1, and one below 0 is 30.
    EXPECT_EQ(StepPen(31, 1), 1);
    EXPECT_EQ(StepPen(0, -1), 30);
}
