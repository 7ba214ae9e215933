// Which page a tab or an object gets, and the change from one page to the next.

#include "colony/creatures/dwarf.h"
#include "colony/places/heap.h"
#include "colony/places/house.h"
#include "colony/places/mine.h"
#include "colony/places/post_it.h"
#include "core/trace.h"
#include "platform/window.h"
#include "ui/panel/info_window.h"
#include "ui/panel/list_window.h"
#include "ui/panel/page_builder.h"
#include "ui/panel/page_ids.h"
#include "ui/view/view_window.h"

#include <utility>

namespace {

constexpr RECT CAMERA_RECT = RectAt(6, 28, 56, 56);

// Rows are read both ways: ListTabOf goes from a kind to its tab, ShowListPage from a tab to its
// page.
struct KindTab {
    InfoClass nClass;
    int nSubKind;
    int nTab;
    PageId nPage;
};

// OnTabEntered passes every command it doesn't name to ShowListPage, which uses its search result
// unchecked, so a list tab needs a row here.
constexpr KindTab KindTabs[] = {
    {INFO_Dwarf, 0, TAB_Dwarfs, PAGE_DwarfList},
    {INFO_WorkPlace, WORKPLACE_SUBKIND_Mine, TAB_Mines, PAGE_MineList},
    {INFO_WorkPlace, WORKPLACE_SUBKIND_Store, TAB_Stores, PAGE_StoreList},
    {INFO_WorkPlace, WORKPLACE_SUBKIND_Dwelling, TAB_Dwellings, PAGE_DwellingList},
    {INFO_WorkPlace, WORKPLACE_SUBKIND_Machine, TAB_Machines, PAGE_MachineList},
    {INFO_WorkPlace, WORKPLACE_SUBKIND_Entertainment, TAB_Recreation, PAGE_RecreationList},
    {INFO_WorkPlace, WORKPLACE_SUBKIND_Plantation, TAB_Plantations, PAGE_PlantationList},
    {INFO_WorkPlace, WORKPLACE_SUBKIND_Note, TAB_Notes, PAGE_NoteList},
};

// Of the pages for up to 2, 4, 6 and 8 slots.
PageId PageForSlots(int nSlots, const std::array<PageId, 4>& anPages)
{
    // Slots are counted in pairs: 1 and 2 give index 0, 3 gives 1, 8 gives 3. Zero is raised to
    // index 0, but nSlots must not exceed 8, as index 4 is past the array.
    return anPages[std::max(nSlots - 1, 0) / 2];
}

PageId HousePage(const cHousePlace& house)
{
    const int nSlots = house.Store.nSlots;
    switch (house.nSubKind) {
    case WORKPLACE_SUBKIND_Store:
        // The special pages replace one size only: a drugstore with 6 slots gets PAGE_Store6, and
        // a supermarket with 4 gets PAGE_Store4.
        return PageForSlots(
            nSlots, {PAGE_Store2, house.SortOfHouse == HOUSE_Drugstore ? PAGE_Drugstore : PAGE_Store4,
                     house.SortOfHouse == HOUSE_Supermarket ? PAGE_Supermarket : PAGE_Store6, PAGE_Store8});
    case WORKPLACE_SUBKIND_Machine:
        return PageForSlots(nSlots, {PAGE_Machine2, PAGE_Machine4, PAGE_Machine6, PAGE_Machine8});
    case WORKPLACE_SUBKIND_Entertainment: return nSlots <= 2 ? PAGE_Recreation2 : PAGE_Recreation4;
    default: return PAGE_Dwelling;
    }
}

} // namespace

int ListTabOf(InfoClass nClass, int nSubKind)
{
    for (const KindTab& kind : KindTabs) {
        // For dwarfs the class alone decides, so their nSubKind may hold any value.
        if (kind.nClass == nClass && (nClass == INFO_Dwarf || kind.nSubKind == nSubKind))
            return kind.nTab;
    }
    return 0;
}

// Runs inside SelectTab, after nTab and nTabCommand have been set to the new tab, so a handler may
// select yet another tab from here.
void cInfoWindow::OnTabEntered(int nCommand)
{
    switch (nCommand) {
    case CMD_TAB_CAMERAS:
        ShowPage(PAGE_Cameras);
        AllShowViews(true);
        break;
    case TAB_Object: ShowObjectPage(); break;
    case TAB_Mood: ShowPage(PAGE_Mood); break;
    case TAB_Statistics: ShowPage(PAGE_Statistics); break;
    case TAB_MaterialStatistics: ShowPage(PAGE_MaterialStatistics); break;
    case TAB_Previous:
    case TAB_Next:
    case TAB_List:
    case TAB_Close: OnButtonEntered(nCommand); break;
    default: ShowListPage(nCommand);
    }
}

// Runs while nTabCommand still names the old tab. Switching off the three buttons therefore can't
// make SetTabState fall back to tab 0, as none of them is the current command.
void cInfoWindow::OnTabLeft(int nCommand)
{
    if (nCommand == TAB_Object)
        SetObjectButtons(false, false);
    else if (nCommand == CMD_TAB_CAMERAS)
        AllShowViews(false);
}

void cInfoWindow::OnButtonEntered(int nCommand)
{
    if (!pObject)
        return;
    if (nCommand == TAB_Previous) {
        SelectObject(FindPrevInfoOfKind(pObject));
    } else if (nCommand == TAB_Next) {
        cInfo* pNext = FindNextInfoOfKind(pObject);
        // After the last object of the kind the walk starts again at the first.
        SelectObject(pNext ? pNext : FindFirstInfoLike(pObject));
    } else if (nCommand == TAB_List) {
        SelectTabByCommand(ListTabOf(pObject->nClass, pObject->nSubKind));
    }
}

void cInfoWindow::ShowPage(int nId)
{
    // Two objects can share a page, as two dwarfs do. The controls and the camera then stay, and
    // TrackObject only turns the camera to the new object.
    if (nId == nPageId) {
        InvalidatePanelControls();
        return;
    }
    StopTracking();
    CloseChildren(hWnd);
    // The list goes with the other children, so the pointer is dropped before the new page is
    // built.
    pList = nullptr;

    // An empty result means that no page was built, and nPageId then becomes PAGE_None.
    const auto nHeight = BuildPanelPage(hWnd, nId);
    nPageId = nHeight ? nId : PAGE_None;
    SetTabState(TAB_Close, nPageId != PAGE_None && nPageId != PAGE_Unknown && nPageId != PAGE_Cameras);

    rcPanel = rcBase;
    // An empty height compares as less than any number and leaves the base rectangle. Otherwise
    // the bottom stays and the top moves: with a base from 400 to 500 and an origin y of 30, a
    // page 120 high exceeds the 70 available and puts the top at 349.
    if (nHeight > rcBase.Height() - PAGE_ORIGIN.y)
        rcPanel.top = rcPanel.bottom - *nHeight - PAGE_ORIGIN.y - 1;
    SetWindowPos(hWnd, rcPanel, SWP_NOZORDER | SWP_NOACTIVATE);
    Invalidate(true);
    ShowChildren(hWnd);
}

void cInfoWindow::ShowListPage(int nCommand)
{
    ShowPage(std::ranges::find(KindTabs, nCommand, &KindTab::nTab)->nPage);
    // The note becomes current without leaving the list, so that the list can show it below. The
    // test against pObject is needed because SelectObject heeds bNoPage only when the object
    // changes; otherwise it would open the object's page.
    if (nCommand == TAB_Notes && pPostItToShow && pPostItToShow != pObject)
        SelectObject(pPostItToShow, true);
    if (nCommand == TAB_Notes)
        pPostItToShow = nullptr;
    if (pList && pList->Lists(pObject))
        pList->ShowObject(pObject);
}

// The object's page

int cInfoWindow::ObjectPage() const
{
    if (!pObject)
        return PAGE_None;
    if (pObject->nClass != INFO_WorkPlace)
        return pObject->nClass == INFO_Dwarf ? PAGE_Dwarf : PAGE_Unknown;
    // Houses are told by their class, since several sub-kinds share it, and must be caught before
    // the switch.
    if (const auto* pHouse = Shown<cHousePlace>())
        return HousePage(*pHouse);

    switch (pObject->nSubKind) {
    case WORKPLACE_SUBKIND_Mine: return Shown<cMiningPlace>()->bClosing ? PAGE_ClosedMine : PAGE_Mine;
    // Reads the mirror, so RebuildMirror has to run before ObjectPage, as it does in
    // ShowObjectPage and OnTimer.
    case WORKPLACE_SUBKIND_Heap: return Mirror.nSlots > 6 ? PAGE_Heap8 : PAGE_Heap6;
    case WORKPLACE_SUBKIND_Way: return PAGE_Way;
    case WORKPLACE_SUBKIND_Plantation: return PAGE_Plantation;
    case WORKPLACE_SUBKIND_Temple: return PAGE_Temple;
    case WORKPLACE_SUBKIND_Note: return PAGE_Note;
    default: return PAGE_Unknown;
    }
}

void cInfoWindow::ShowObjectPage()
{
    RebuildMirror();
    ShowPage(ObjectPage());
    if (!pObject)
        return;

    const bool bSeveralPlaces =
        pObject->nClass == INFO_WorkPlace && nInfoCount[INFO_WorkPlace][pObject->nSubKind] > 1;
    // The list button needs a tab for the kind, the step buttons a second object. Two heaps can be
    // stepped through, yet have no list button, because KindTabs has no row for heaps.
    SetObjectButtons(ListTabOf(pObject->nClass, pObject->nSubKind) != 0,
                     nPageId == PAGE_Dwarf || (bSeveralPlaces && nPageId != PAGE_Temple));

    auto* pNote = Shown<cPostIt>();
    // For a note that is attached to something, the camera follows that object instead of the
    // note.
    if (nPageId != PAGE_Unknown)
        TrackObject(pNote && pNote->pAttached ? pNote->pAttached : pObject);
    if (pNote) {
        SetWindowTextA(FindPanelControl(CONTROL_NoteText), pNote->sText);
        EditObject([pNote] { pNote->Acknowledge(); });
    }
}

void cInfoWindow::SetObjectButtons(bool bList, bool bSteps)
{
    SetTabState(TAB_List, bList);
    SetTabState(TAB_Previous, bSteps);
    SetTabState(TAB_Next, bSteps);
}

// Gives a dwarf's load or a heap the form of a store. It is a copy, made anew each second, so
// changes written to it reach neither the dwarf nor the heap.
void cInfoWindow::RebuildMirror()
{
    Mirror = {};
    if (const auto* pDwarf = Shown<cDwarf>()) {
        Mirror.nCapacity = MAX_LOAD;
        Mirror.LayoutFromWishes(pDwarf->matLoad);
    } else if (const auto* pHeap = Shown<cHaufenPlace>()) {
        Mirror = pHeap->AsStore();
    }
}

cMaterialStore* cInfoWindow::ShownStore()
{
    if (auto* pHouse = Shown<cHousePlace>())
        return &pHouse->Store;
    return Shown<cDwarf>() || Shown<cHaufenPlace>() ? &Mirror : nullptr;
}

// The camera

cViewWindow* cInfoWindow::CameraView() const
{
    return hCameraView ? dynamic_cast<cViewWindow*>(FindWindowObject(hCameraView)) : nullptr;
}

void cInfoWindow::TrackObject(cInfo* pTracked)
{
    if (!CameraView()) {
        // Half the camera's size is taken off to centre the object: at x 300, a camera 56 wide
        // starts at 272. The window wants tiles, hence the division.
        const POINT ptCorner = pTracked->GetPos() - POINT{CAMERA_RECT.Width() / 2, CAMERA_RECT.Height() / 2};
        hCameraView = (new cViewWindow(hWnd, CAMERA_RECT, VIEW_Small, ptCorner.x / TILE_SIZE,
                                       ptCorner.y / TILE_SIZE, pTracked))
                          ->hWnd;
    }
    if (cViewWindow* pCamera = CameraView())
        pCamera->Follow(pTracked);
}

void cInfoWindow::StopTracking()
{
    if (cViewWindow* pCamera = CameraView()) {
        DebugTrace("NoTrack\r\n");
        // The camera closes only when the posted message is handled. Until then it must not hold
        // the object, which may die meanwhile. The handle is cleared at once, so TrackObject can
        // make a new camera straight away.
        pCamera->Follow(nullptr);
        PostMessageA(std::exchange(hCameraView, nullptr), WM_CLOSE);
        DebugTrace("NoTrack Done\r\n");
    }
}
