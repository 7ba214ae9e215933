/*
 * Runs the program's own WinMain on a second thread and plays it by clicks, keys and prepared
 * answers. Waiting means moving the virtual clock on, until one of the program's globals shows the
 * state that is wanted. An answer to a dialog or box must be set before the click or key that
 * opens it. A cell becomes a mouse position by way of its centre in the world, the view's scroll
 * and the view window's place in the host. The Build functions do their clicks inside PlaceMadeBy,
 * which recognises a new workplace by its id.
 */
#include "support/game.h"

#include "colony/places/house.h"
#include "core/application.h"
#include "core/modes.h"
#include "core/pace.h"
#include "game/start_up.h"
#include "gfx/view.h"
#include "ui/main/build_commands.h"
#include "ui/main/main_window.h"
#include "ui/main/palette.h"
#include "ui/view/view_window.h"
#include "world/grid.h"

#include <array>
#include <cstdlib>

namespace {

constexpr U32 PATIENCE = 20000;  // ms, for what a player would wait for
constexpr U32 MENU_DELAY = 2100; // ms, for its buttons to come and its main page to return
constexpr POINT CONSOLE_SPOT = {5, 5};

// The middle of the main view, which neither palettes nor panel cover.
constexpr RECT CLEAR_SIGHT = {48, 36, 510, 300};

bool IsMenuShown()
{
    return pMenuWindow && HostedWindow() == pMenuWindow->hWnd;
}

void WaitForMenu()
{
    ASSERT_TRUE(AdvanceUntil(IsMenuShown, PATIENCE)) << "The start menu did not appear";
    AdvanceClock(MENU_DELAY);
}

void WaitForColony()
{
    // After a reload request the old game may still be in its loop, so bInGameLoop alone could end
    // the wait too early.
    ASSERT_TRUE(AdvanceUntil([] { return bInGameLoop && !bReloadRequest && MainView(); }, PATIENCE))
        << "The game did not begin";
    PlayTicks(2);
}

POINT CentreOf(HWND hWindow, const RECT& rcPart)
{
    return TopLeft(RectInHost(hWindow)) +
           POINT{(rcPart.left + rcPart.right) / 2, (rcPart.top + rcPart.bottom) / 2};
}

POINT WorldInHost(POINT ptWorld)
{
    // With a scroll of 300, a world x of 500 lies 200 pixels to the right of the view window's
    // left edge.
    return TopLeft(RectInHost(pViewWindow->hWnd)) + ptWorld -
           POINT{MainView()->nScrollX, MainView()->nScrollY};
}

// Which arrow key brings the two points nearer to the middle on one axis; 0 when none helps. A key scrolls
// by a part of the view, so a press that would overshoot by more than it gains is left out.
U16 ArrowTowards(int nOne, int nOther, int nLow, int nHigh, int nStep, U16 nKeyLow, U16 nKeyHigh)
{
    // Take a range of 48 to 510, whose middle is 279, and a step of 224. Points at 520 and 560 are
    // 261 off on average, more than half a step, so the high key is pressed. That brings them to
    // 296 and 336, and the next call returns 0. Points too far apart to fit also end at 0, once
    // their middle is within half a step.
    const bool bOutside = std::min(nOne, nOther) < nLow || std::max(nOne, nOther) >= nHigh;
    const int nOff = (nOne + nOther) / 2 - (nLow + nHigh) / 2;
    if (!bOutside || std::abs(nOff) <= nStep / 2)
        return 0;
    return nOff < 0 ? nKeyLow : nKeyHigh;
}

// As a player does: by the arrow keys, on one axis after the other, as far as the map lets them. In a
// temple those keys steer, so there the view is put where it must be.
void BringIntoSight(POINT ptOne, POINT ptOther)
{
    if (bJrMode) {
        // Both cells must be in sight, or the view is centred between them. An odd sum of rows is
        // rounded up: rows 3 and 4 give 4.
        if (!PtInRect(CLEAR_SIGHT, CellInHost(ptOne)) || !PtInRect(CLEAR_SIGHT, CellInHost(ptOther)))
            LookAt({(ptOne.x + ptOther.x) / 2, (ptOne.y + ptOther.y + 1) / 2});
        return;
    }
    constexpr int MAX_PRESSES = 50;
    std::array<bool, 2> abStuck{};
    for (int nPress = 0; nPress < MAX_PRESSES; ++nPress) {
        const POINT ptA = CellInHost(ptOne);
        const POINT ptB = CellInHost(ptOther);
        const cView* pView = MainView();
        const std::array<U16, 2> anKeys = {ArrowTowards(ptA.x, ptB.x, CLEAR_SIGHT.left, CLEAR_SIGHT.right,
                                                        2 * pView->nHeight / 3, VK_LEFT, VK_RIGHT),
                                           ArrowTowards(ptA.y, ptB.y, CLEAR_SIGHT.top, CLEAR_SIGHT.bottom,
                                                        pView->nHeight / 2, VK_UP, VK_DOWN)};
        // The horizontal axis goes first. The vertical one gets its turn when the other needs no
        // key or can scroll no further.
        const std::size_t nAxis = anKeys[0] != 0 && !abStuck[0] ? 0 : 1;
        if (anKeys[nAxis] == 0 || abStuck[nAxis])
            return;
        const POINT ptScroll = {pView->nScrollX, pView->nScrollY};
        PressKey(anKeys[nAxis]);
        PlayTicks(1);
        // A press that moves nothing means that the map ends here. The axis is then given up, or
        // it would use up all the presses.
        abStuck[nAxis] = ptScroll == POINT{MainView()->nScrollX, MainView()->nScrollY};
    }
}

bool Holds(const cFingerItems& group, int nCommand)
{
    // The group's own id counts as well as those of its items.
    return group.nId == nCommand || std::ranges::count(group.aSubItems, nCommand, &cFingerItems::nId) > 0;
}

} // namespace

void cProgramTest::SetUp()
{
    // Counted before the thread starts, so that everything the program allocates falls between
    // this and the comparison in TearDown.
    nAllocsBefore = nAllocCount;
    // The thread reads sCommandLine and writes nExitCode in this fixture, so the fixture must
    // outlive it; TearDown waits for its end.
    hProgram = StartThread("First thread", [this] {
        nExitCode = WinMain(HINSTANCE(1), nullptr, sCommandLine.c_str(), SW_SHOWNORMAL);
    });
    WaitForMenu();
}

void cProgramTest::TearDown()
{
    // A running game takes two closes: the first leads back to the menu, the second ends the
    // program. A test may also have ended the program itself, and then neither is sent.
    if (pMainWindow)
        QuitToMenu();
    if (!HasEnded(hProgram))
        CloseHostWindow();
    // The exit code is written as the thread's last act, so it means nothing before this wait has
    // succeeded.
    ASSERT_EQ(WaitForSingleObject(hProgram, PATIENCE), WAIT_OBJECT_0) << "The program did not end";
    CloseHandle(hProgram);
    EXPECT_EQ(nExitCode, 0);
    EXPECT_EQ(nAllocCount, nAllocsBefore);
}

void cGameTest::SetUp()
{
    // A fatal failure returns only from the function it occurs in. Without this check the clicks
    // would go on with no menu there.
    ASSERT_NO_FATAL_FAILURE(cProgramTest::SetUp());
    StartNewGame();
}

void ClickMenuButton(MenuCommand nButton)
{
    // Commands are numbered through all pages, while ButtonRect wants the place on one page. With
    // 6 buttons to a page, MENU_Intro + 7 would be button 1.
    const int nOnPage = (nButton - MENU_Intro) % cMenuWindow::BUTTONS_PER_PAGE;
    Click(CentreOf(pMenuWindow->hWnd, pMenuWindow->ButtonRect(nOnPage)));
}

void StartNewGame(MenuCommand nDifficultyButton)
{
    ClickMenuButton(MENU_NewGame);
    ClickMenuButton(nDifficultyButton);
    WaitForColony();
}

void LoadFromMenu(const std::string& sFile)
{
    AnswerNextFileDialog(sFile);
    ClickMenuButton(MENU_Load);
    WaitForColony();
}

void QuitToMenu()
{
    if (!bCloseGame) {
        AnswerNextBox(IDYES);
        // This close asks for confirmation, which the answer above gives. If bCloseGame is set
        // already, neither is sent again.
        CloseHostWindow();
    }
    // An open talk or blueprint window halts the game, until a second close takes it along.
    if (!AdvanceUntil(IsMenuShown, PATIENCE / 10))
        CloseHostWindow();
    WaitForMenu();
}

void SaveByKey(const std::string& sFile)
{
    AnswerNextFileDialog(sFile);
    PressKey(VK_F2);
    // The flag must be up by now. If the key were lost, the wait below would succeed at once and
    // the missing save would go unnoticed.
    ASSERT_TRUE(bSaveRequest);
    ASSERT_TRUE(AdvanceUntil([] { return !bSaveRequest; }, PATIENCE));
    Settle();
}

void LoadByKey(const std::string& sFile)
{
    AnswerNextFileDialog(sFile);
    PressKey(VK_F3);
    ASSERT_TRUE(bReloadRequest);
    WaitForColony();
}

void PlayTicks(int nTicks)
{
    // A period of 0 would not move the clock at all, so the normal one is used instead.
    AdvanceClock(nTicks * (nTickPeriod != 0 ? nTickPeriod : TICK_PERIOD_Normal));
}

bool PlayUntil(const std::function<bool()>& condition, int nMaxTicks)
{
    // The condition is asked before the first tick and once more after the last, so it may also
    // come true on the final tick.
    for (int nTick = 0; nTick < nMaxTicks && !condition(); ++nTick)
        PlayTicks(1);
    return condition();
}

cFingerWindow* PaletteOf(int nCommand)
{
    cFingerWindow* pFound = nullptr;
    for (cFingerWindow* pPalette : cFingerWindow::All()) {
        // The search goes on after a match, so the last palette in the list that has the command
        // wins.
        if (std::ranges::any_of(pPalette->aGroups, [=](const auto& group) { return Holds(group, nCommand); }))
            pFound = pPalette;
    }
    return pFound;
}

cFingerWindow* OpenPopUp()
{
    for (cFingerWindow* pPalette : cFingerWindow::All()) {
        if (pPalette->IsPopup() && pPalette->IsOpen())
            return pPalette;
    }
    return nullptr;
}

std::vector<int> ShownItems(const cFingerWindow* pPalette)
{
    // A null palette gives an empty list.
    std::vector<int> anItems;
    if (pPalette) {
        for (const cFingerItems& item : pPalette->ShownGroup().aSubItems)
            anItems.push_back(item.nId);
    }
    return anItems;
}

void PointAtItem(int nCommand)
{
    const cFingerWindow* pPalette = PaletteOf(nCommand);
    ASSERT_TRUE(pPalette) << "No palette has the item " << nCommand;
    const auto CellCentre = [=](std::size_t nItem) {
        return CentreOf(pPalette->hWnd, pPalette->ItemCell(nItem));
    };

    if (!pPalette->IsOpen())
        Click(CentreOf(pPalette->hWnd, pPalette->HandleCell()));
    ASSERT_TRUE(pPalette->IsOpen());
    // The cell after the last item steps to the next group. Groups differ in length, so that cell
    // is worked out anew for each click. With three groups at most two clicks are made, enough to
    // show each of them once.
    for (std::size_t nStep = 1; nStep < pPalette->aGroups.size() && !Holds(pPalette->ShownGroup(), nCommand);
         ++nStep)
        Click(CellCentre(ShownItems(pPalette).size()));

    const std::vector<int> anItems = ShownItems(pPalette);
    // The id of a group is not among its items. The search then yields the end, and the mouse goes
    // to the cell after the last item.
    MoveMouse(CellCentre(std::ranges::find(anItems, nCommand) - anItems.begin()));
}

void PickItem(int nCommand, MouseButton nButton)
{
    // Without the check, a failed search would still click wherever the mouse happens to be.
    ASSERT_NO_FATAL_FAILURE(PointAtItem(nCommand));
    Click(MousePosition(), nButton);
}

HWND FindControl(int nId)
{
    HWND hFound;
    EnumChildWindows(hMainWnd, [&](HWND hChild) {
        if (!hFound && GetDlgCtrlID(hChild) == nId && IsWindowVisible(hChild))
            hFound = hChild;
    });
    return hFound;
}

void ClickControl(int nId)
{
    const HWND hControl = FindControl(nId);
    ASSERT_TRUE(hControl) << "The control " << nId << " is not shown";
    Click(CentreInHost(hControl));
}

std::string UseConsole(const std::string& sLine)
{
    Click(CONSOLE_SPOT);
    AdvanceClock(200); // a click ends the idle state, which the line may be about to set
    TypeText(sLine + "\r");
    // The reply is the text in the console's control, so it must be read before the next line is
    // typed there.
    const std::string sReply = GetWindowTextA(FindControl(CONTROL_Console));
    TypeText("close\r");
    return sReply;
}

void LookAt(POINT ptCell)
{
    const POINT ptCentre = CellCentre(ptCell.x, ptCell.y);
    MainView()->CenterOn(ptCentre.x, ptCentre.y);
    PlayTicks(2);
}

POINT CellInHost(POINT ptCell)
{
    return WorldInHost(CellCentre(ptCell.x, ptCell.y));
}

void ClickCell(POINT ptCell, MouseButton nButton)
{
    BringIntoSight(ptCell, ptCell);
    // The position is worked out after the scrolling, which may have moved the cell.
    Click(CellInHost(ptCell), nButton);
}

void DragCells(POINT ptFrom, POINT ptTo)
{
    BringIntoSight(ptFrom, ptTo);
    Drag(CellInHost(ptFrom), CellInHost(ptTo));
}

void ClickObject(const cInfo* pInfo, MouseButton nButton)
{
    const POINT ptCell = {pInfo->GetPos().x / TILE_SIZE, pInfo->GetPos().y / TILE_SIZE};
    BringIntoSight(ptCell, ptCell);

    // Other objects may stand in front of its middle.
    constexpr int STEP = 6;
    const POINT ptView = TopLeft(RectInHost(pViewWindow->hWnd));
    // Probes every sixth pixel of the clear area, 77 columns by 44 rows, and clicks the first
    // point where the view itself reports this object. ObjectAt counts from the view's corner,
    // Click from the host's, hence the subtraction. An object that shows by less than 6 pixels can
    // slip through.
    for (int y = CLEAR_SIGHT.top; y < CLEAR_SIGHT.bottom; y += STEP) {
        for (int x = CLEAR_SIGHT.left; x < CLEAR_SIGHT.right; x += STEP) {
            if (MainView()->ObjectAt(x - ptView.x, y - ptView.y, nullptr) == pInfo)
                return Click({x, y}, nButton);
        }
    }
    FAIL() << "Nothing of the object can be clicked";
}

cHousePlace* StartHouse()
{
    return AsHouse(pKindFirst[WORKPLACE_House]);
}

cWorkPlace* NewestPlace(WorkPlaceType nType)
{
    // The list is a ring: the one before the first is the last. A single place is its own
    // predecessor.
    return pKindFirst[nType] ? cRingList3<cWorkPlace>::Previous(pKindFirst[nType]) : nullptr;
}

POINT FindCell(const std::function<bool(int x, int y)>& suits)
{
    constexpr int MAX_DISTANCE = 40;
    const POINT ptDoor = {StartHouse()->xDoor, StartHouse()->y2};
    // Goes outwards from the door in diamonds, with distance as columns plus rows, so the first
    // hit is the nearest. At distance 2, dx runs from -2 to 2 and dy is 0, 1, 2, 1, 0. Among
    // equals the leftmost column wins, then the row below the door. Only rows are checked against
    // the map, so the test must cope with columns outside it.
    for (int nDistance = 0; nDistance <= MAX_DISTANCE; ++nDistance) {
        for (int dx = -nDistance; dx <= nDistance; ++dx) {
            const int dy = nDistance - std::abs(dx);
            for (const POINT ptCell : {ptDoor + POINT{dx, dy}, ptDoor + POINT{dx, -dy}}) {
                if (IsMapRow(ptCell.y) && suits(ptCell.x, ptCell.y))
                    return ptCell;
            }
        }
    }
    ADD_FAILURE() << "No cell near the start house suits";
    return ptDoor;
}

cWorkPlace* PlaceMadeBy(WorkPlaceType nType, const std::function<void()>& play)
{
    // The newest place of a type may be an old one if the clicks came to nothing. With 120 as the
    // next id, a ladder numbered 95 was there before and gives null, while 120 or above is new.
    const U32 nFirstNewId = nNextInfoId;
    play();
    PlayTicks(2);
    cWorkPlace* pPlace = NewestPlace(nType);
    return pPlace && pPlace->nId >= nFirstNewId ? pPlace : nullptr;
}

cWorkPlace* BuildHouse(int nCommand)
{
    const int nSort = FindBuildPair(nCommand);
    const SIZE size = GetHouseSize(nSort);
    const POINT ptFloor = FindCell([=](int x, int y) {
        // The cell is the bottom left one. A house 4 wide and 3 high at (10, 9) needs columns 10
        // to 13 and rows 7 to 9.
        return cHousePlace::IsPossible(x, y - size.cy + 1, x + size.cx - 1, y, nSort, false);
    });
    return PlaceMadeBy(WORKPLACE_House, [=] {
        // The footprint hangs from the pointer by the middle of its bottom row.
        BringIntoSight(ptFloor, ptFloor + POINT{size.cx - 1, 0});
        PickItem(nCommand);
        // For a width of 4 this is one and a half tiles to the right of the first cell's centre,
        // the middle of the row.
        Click(CellInHost(ptFloor) + POINT{(size.cx - 1) * TILE_SIZE / 2, 0});
    });
}

cWorkPlace* BuildTunnel(POINT ptFrom, POINT ptTo)
{
    return PlaceMadeBy(WORKPLACE_DigHorz, [=] {
        PickItem(CMD_BUILD_TUNNEL);
        DragCells(ptFrom, ptTo);
    });
}

cWorkPlace* BuildLadder(POINT ptFrom, POINT ptTo, int nMaterialCommand)
{
    return PlaceMadeBy(WORKPLACE_Ladder, [=] {
        PickItem(CMD_BUILD_LADDER);
        DragCells(ptFrom, ptTo);
        // The material is chosen after the drag, so the order is looked for only when all three
        // steps are done.
        PickItem(nMaterialCommand);
    });
}
