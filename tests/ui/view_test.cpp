/*
 * Plays the game through simulated mouse, keys and commands, and checks the main view, the placing
 * of sites, the camera windows and the overview map. The helpers turn cells and window frames into
 * host positions, where the input takes place. Most effects need a few ticks or some clock time
 * before they can be checked, so the order of input, ticks and expectations matters.
 */
#include "colony/creatures/dwarf.h"
#include "colony/places/dig.h"
#include "colony/places/house.h"
#include "core/application.h"
#include "core/locks.h"
#include "scene/mini_map.h"
#include "storage/blocks.h"
#include "support/colony.h"
#include "support/game.h"
#include "ui/framework/frame_window.h"
#include "ui/main/main_window.h"
#include "ui/main/palette.h"
#include "ui/view/camera.h"
#include "ui/view/main_view.h"
#include "ui/view/map_window.h"
#include "ui/view/view_window.h"

#include <gmock/gmock.h>

namespace {

using View = cGameTest;
using Placement = cGameTest;
using Cameras = cGameTest;
using OverviewMap = cGameTest;

constexpr POINT IN_VIEW = {200, 150};

cDwarf* FirstDwarf()
{
    // An assertion macro cannot be used in a function that returns a value, so a failure is
    // recorded and the null pointer returned.
    EXPECT_TRUE(PlayUntil([] { return cDwarf::pFirst; }, 100));
    return cDwarf::pFirst;
}

cViewWindow* OpenCamera(cInfo* pObject)
{
    cViewWindow* pCamera = OpenCameraWindow(pObject);
    PlayTicks(2);
    return pCamera;
}

// The order is that of the window list, not of the positions on the screen.
std::vector<POINT> CameraPlaces()
{
    std::vector<POINT> aPlaces;
    for (const cViewWindow* pWindow : cViewWindow::All())
        if (pWindow->bCameraWindow)
            aPlaces.push_back(TopLeft(pWindow->pFrame->RectInMainWindow()));
    return aPlaces;
}

void DragFrameTo(HWND hFrame, POINT ptTopLeft)
{
    // The same offset at both ends makes the frame's corner land on the target. From (66, 386) to
    // (200, 200) the mouse goes from (96, 387) to (230, 201).
    const POINT ptGrip = {30, 1};
    Drag(TopLeft(RectInHost(hFrame)) + ptGrip, ptTopLeft + ptGrip);
}

POINT TunnelStart()
{
    // A cell where a tunnel can start and can also run three cells to the left, as the tests below
    // need.
    return FindCell([](int x, int y) {
        return cDigPlace::IsPossible(0, x, y, 0, false) && cDigPlace::IsPossible(1, x, y, -3, false);
    });
}

TEST_F(View, TheRightButtonDragsTheWorldOrElseOpensTheMenu)
{
    const POINT ptBefore = MainViewScroll();
    MoveMouse(IN_VIEW);
    PressMouse(MOUSE_Right);
    MoveMouse(IN_VIEW + POINT{3, 0});
    EXPECT_TRUE(GetCursor()) << "too short for a drag";
    MoveMouse(IN_VIEW + POINT{30, -10});
    EXPECT_FALSE(GetCursor());
    EXPECT_EQ(MousePosition(), IN_VIEW);
    MoveMouse(IN_VIEW + POINT{7, 0});
    ReleaseMouse(MOUSE_Right);
    PlayTicks(2);
    // The mouse is put back after each move of the drag, so every move counts from IN_VIEW. The
    // moves add up to 30 + 7 across and -10 down, and the scroll goes the opposite way.
    EXPECT_EQ(MainViewScroll(), (ptBefore + POINT{-37, 10}));
    EXPECT_FALSE(pMainWindow->pContextMenu);
    EXPECT_TRUE(GetCursor());

    ClickObject(StartHouse(), MOUSE_Right);
    EXPECT_EQ(pMainWindow->pContextObject, StartHouse());
}

TEST_F(View, TheHighlightFollowsARestingMouseAndLetsGoOfADeletedObject)
{
    const POINT ptStart = TunnelStart();
    cWorkPlace* pTunnel = BuildTunnel(ptStart, ptStart - POINT{3, 0});
    ASSERT_TRUE(pTunnel);
    const auto IsHovered = [](const cInfo* pInfo) { return (pInfo->nSelected & MARK_Hovered) != 0; };

    // A rest elsewhere comes first, so that the hover time starts with the move onto the tunnel.
    MoveMouse({5, 200});
    AdvanceClock(300);
    MoveMouse(CellInHost(ptStart - POINT{2, 0}));
    // After 400 ms the cursor has changed but the object is not marked yet. The mark is there at
    // 700 ms.
    AdvanceClock(400);
    EXPECT_FALSE(IsHovered(pTunnel));
    EXPECT_EQ(GetCursor(), LoadCursorA(IDC_HELP));
    AdvanceClock(300);
    EXPECT_TRUE(IsHovered(pTunnel));

    pTunnel->Command(WORKPLACE_CMD_Remove);
    ASSERT_TRUE(PlayUntil([=] { return !IsLiveInfo(pTunnel); }, 500));
    // The mouse has not moved since, so the view must notice by itself that the object under it is
    // gone.
    AdvanceClock(1000);
    EXPECT_EQ(GetCursor(), LoadCursorA(IDC_ARROW));
}

TEST_F(View, ViewsComeAndGoWhileTheWindowsHaltTheGame)
{
    const auto NewView = [] {
        return new cViewWindow(hMainWnd, {20, 20, 80, 80}, VIEW_Small, 0, 0, nullptr);
    };
    const int nViews = cView::Count(cView::pFirst);
    const HWND hUnbuilt = NewView()->hWnd;
    {
        // Under the lock a new window gets its view at once, while the one made before still waits
        // for its own. Destroying both here covers a window with a view and one without. The lock
        // ends with this block, before ticks are played.
        const cLockGuard lock(GameStateLock);
        const cViewWindow* pBuilt = NewView();
        EXPECT_TRUE(pBuilt->pView);
        Settle(); // the first one's thread now waits for the lock
        DestroyWindow(hUnbuilt);
        DestroyWindow(pBuilt->hWnd);
    }
    PlayTicks(2);
    EXPECT_EQ(cView::Count(cView::pFirst), nViews);
}

TEST_F(Placement, ATunnelKeepsItsRowAndNeedsASecondClickOrALongDrag)
{
    const POINT ptStart = TunnelStart();
    LookAt(ptStart);
    const auto Tunnel = [] {
        PlayTicks(2);
        const cWorkPlace* pPlace = NewestPlace(WORKPLACE_DigHorz);
        // An empty rectangle stands for no tunnel, so the result can be compared in either case.
        return pPlace ? RECT{pPlace->x1, pPlace->y1, pPlace->x2, pPlace->y2} : RECT{};
    };

    PickItem(CMD_BUILD_TUNNEL);
    ClickCell(ptStart);
    ClickCell(ptStart);
    EXPECT_FALSE(pViewWindow->IsPlacing()) << "an invalid click ends the placement";
    EXPECT_EQ(Tunnel(), RECT{});

    PickItem(CMD_BUILD_TUNNEL);
    // 30 pixels are less than a cell, so this drag sets the start as a click would and leaves the
    // placement open.
    Drag(CellInHost(ptStart), CellInHost(ptStart) - POINT{30, 0});
    EXPECT_TRUE(pViewWindow->IsPlacing());
    // One row too low on purpose: the tunnel must still end on its starting row.
    MoveMouse(CellInHost(ptStart + POINT{-3, 1}));
    KeepScreenshot("placement_tunnel");
    Click(MousePosition());
    const RECT rcTunnel = Tunnel();
    EXPECT_EQ(rcTunnel.left, ptStart.x - 3);
    EXPECT_EQ((POINT{rcTunnel.top, rcTunnel.bottom}), (POINT{ptStart.y, ptStart.y}));
}

TEST_F(Placement, TheOutlineIsWhiteOrRedAndStaysAwayDuringADragScroll)
{
    constexpr COLORREF WHITE = RGB(255, 255, 255);
    const POINT ptStart = TunnelStart();
    LookAt(ptStart);
    // The outer line runs 7 pixels below the site's top.
    const auto ColourOver = [=](int dx) {
        PlayTicks(2);
        const POINT pt = CellInHost(ptStart + POINT{dx, 0});
        return TakeScreenshot().At(pt.x, pt.y - TILE_SIZE / 2 + 7);
    };
    // The bare rock, taken before the placement starts, shows later whether the outline is gone.
    const COLORREF nRock = ColourOver(-1);
    PickItem(CMD_BUILD_TUNNEL);
    ClickCell(ptStart);
    MoveMouse(CellInHost(ptStart - POINT{3, 0}));
    EXPECT_EQ(ColourOver(-1), WHITE);

    PressMouse(MOUSE_Right);
    MoveMouse(MousePosition() + POINT{0, 10});
    EXPECT_EQ(ColourOver(-1), nRock);
    ReleaseMouse(MOUSE_Right);
    EXPECT_EQ(ColourOver(-1), WHITE);

    // The outline now runs right from the start, so the cell on the left shows rock again and the
    // one on the right the colour for an invalid site.
    MoveMouse(CellInHost(ptStart + POINT{3, 0})); // the open cave
    EXPECT_EQ(ColourOver(-1), nRock);
    const COLORREF nInvalid = ColourOver(1);
    // The mask keeps the top bit of each channel: red must be at least 128, green and blue below
    // it. RGB(200, 40, 30) would pass.
    EXPECT_TRUE((nInvalid & RGB(128, 128, 128)) == RGB(128, 0, 0)) << "the palette's nearest to red";
}

TEST_F(Placement, AFootprintHangsFromTheMouseAlsoAfterTheViewHasScrolled)
{
    const SIZE size = GetHouseSize(HOUSE_TinyDwelling + 3);
    const auto CellUnder = [=](POINT ptHost) {
        const POINT pt = ptHost - TopLeft(RectInHost(pViewWindow->hWnd)) + MainViewScroll();
        // The footprint is centred on the mouse, with its bottom row under it. For 3 x 2 cells and
        // the point (500, 300), the column is (500 - 48) / 48 = 9 and the row 6 - 1 = 5.
        return POINT{(pt.x - 24 * (size.cx - 1)) / 48, pt.y / 48 - (size.cy - 1)};
    };
    ASSERT_TRUE(pViewWindow->BeginPlacement(CMD_BUILD_LARGE_DWELLING));
    MoveMouse({250, 250});
    EXPECT_EQ(pViewWindow->ptAnchorCell, CellUnder({250, 250}));
    KeepScreenshot("placement_house");

    // Scrolls without moving the mouse, so the anchor must be worked out again for the cell that
    // is now under it.
    PressKey(VK_LEFT);
    PlayTicks(2);
    EXPECT_EQ(pViewWindow->ptAnchorCell, CellUnder({250, 250}));
    EXPECT_FALSE(pViewWindow->BeginPlacement(77777)) << "it has no picture";
    EXPECT_FALSE(pViewWindow->IsPlacing());
}

TEST_F(Cameras, FillTheSlotsAndSnapBackOrCloseWhenDropped)
{
    std::vector<cViewWindow*> apCameras;
    for (int i = 0; i < CAMERA_SLOTS; ++i)
        apCameras.push_back(OpenCamera(FirstDwarf()));
    EXPECT_EQ(CameraPlaces(), (std::vector<POINT>{{66, 386}, {156, 386}, {246, 386}, {336, 386}}));
    // With all slots taken, the first camera is used again for the new object.
    EXPECT_EQ(OpenCamera(StartHouse()), apCameras[0]);
    EXPECT_EQ(apCameras[0]->pView->pFollow, StartHouse());
    KeepScreenshot("cameras");

    DragFrameTo(apCameras[1]->pFrame->hWnd, {431, 380}); // the bin
    DragFrameTo(apCameras[0]->pFrame->hWnd, {140, 390}); // near the slot that came free
    DragFrameTo(apCameras[2]->pFrame->hWnd, {330, 386}); // taken
    DragFrameTo(apCameras[3]->pFrame->hWnd, {200, 200}); // over the main view
    // Camera 0 has moved into the slot at 156 that camera 1 left. Cameras 2 and 3 are back at 246
    // and 336, and the slot at 66 is empty.
    EXPECT_EQ(CameraPlaces(), (std::vector<POINT>{{156, 386}, {246, 386}, {336, 386}}));

    AllShowViews(false);
    EXPECT_FALSE(IsWindowVisible(apCameras[0]->pFrame->hWnd));
    AllEnterJrMode();
    AllShowViews(true);
    // Showing the views again during that mode must not wake the cameras. They return when it
    // ends.
    EXPECT_TRUE(apCameras[0]->pView->bFrozen);
    AllLeaveJrMode();
    EXPECT_TRUE(IsWindowVisible(apCameras[0]->hWnd));
}

TEST_F(Cameras, ComeBackWithASavedGameAsDoTheScrollAndADetachedMap)
{
    ResizeHostWindow({1000, 700});
    // Kept by id, because a pointer need not outlive the loading of a game.
    const U32 nDwarfId = FirstDwarf()->nId;
    DragFrameTo(OpenCamera(FirstDwarf())->pFrame->hWnd, {700, 400});
    Click(IN_VIEW, MOUSE_Middle);
    ClickControl(CMD_MAP_ZOOM_IN);
    DragFrameTo(GetParent(pMapWindow->hWnd), {660, 40});
    const RECT rcMap = RectInHost(pMapWindow->hWnd);
    const POINT ptScroll = MainViewScroll();
    SaveByKey("views.DMS");
    KeepScreenshot("detached");

    // Zoom, scroll and cameras are all changed after saving, so the checks below cannot pass
    // unless loading restores them.
    ClickControl(CMD_MAP_ZOOM_IN);
    Click(TopLeft(rcMap) + POINT{30, 100});
    ASSERT_TRUE(pMapWindow) << "a detached map stays open";
    OpenCamera(FirstDwarf());
    EXPECT_NE(MainViewScroll(), ptScroll);

    LoadByKey("views.DMS");
    EXPECT_EQ(MainViewScroll(), ptScroll);
    EXPECT_EQ(CameraPlaces(), (std::vector<POINT>{{700, 400}}));
    EXPECT_EQ(cView::Previous(cView::pFirst)->pFollow, FindInfoById(nDwarfId));
    ASSERT_TRUE(pMapWindow);
    EXPECT_EQ(RectInHost(pMapWindow->hWnd), rcMap);
    EXPECT_EQ(nMapZoom, 1);
}

TEST_F(Cameras, DamagedWindowBlocksOpenNothing)
{
    const U32 nDwarfId = FirstDwarf()->nId;
    // An empty rectangle, an inverted one, one far too large, and one whose width does not fit in
    // 32 bits.
    for (RECT rc :
         {RECT{}, RECT{50, 50, 10, 10}, RECT{0, 0, 30000, 30000}, RECT{INT32_MIN, 0, INT32_MAX, 80}}) {
        S32 nZoom = 77;
        ioBeginStream();
        ioBeginBlock();
        // The block is written by hand with the camera's entry and the map's two fields, since
        // both readers below take their part from the same block.
        cLoadWatchQueue{rc, 0, 0, nDwarfId}.Serialize(true);
        ioField(true, 64, rc);
        ioField(true, 66, nZoom);
        ioWriteBlock(BLOCK_CameraWindow);
        const BlockStream stream = ioEndStream();

        ioOpenStream(stream.aBytes);
        ioNextBlock();
        cLoadWatchQueue::ReadBlock();
        cMapWindow::ReadBlock();
        RestoreCameraWindows();
        PlayTicks(1);
        EXPECT_TRUE(CameraPlaces().empty());
        EXPECT_FALSE(pMapWindow);
        EXPECT_EQ(nMapZoom, 3);
    }
}

TEST_F(OverviewMap, ItsBorderResizesItDownToTheSmallestSize)
{
    Click(IN_VIEW, MOUSE_Middle);
    const HWND hFrame = GetParent(pMapWindow->hWnd);
    const RECT rcFrame = RectInHost(hFrame);
    // Pulls the lower right corner onto the upper left one, which would leave almost nothing. The
    // size stops at 96 x 64 and the frame stays in place.
    Drag({rcFrame.right - 1, rcFrame.bottom - 1}, TopLeft(rcFrame));
    EXPECT_EQ(RectInHost(hFrame), RectAt(rcFrame.left, rcFrame.top, 96, 64));
    ClickControl(CMD_MAP_CLOSE); // it has moved along
    EXPECT_FALSE(IsWindow(hFrame));
}

TEST_F(OverviewMap, ShowsHousesByTheirStateAndTheViewByItsCorners)
{
    constexpr int SIDE = 100;
    const cWorkPlace* pSite = BuildHouse(CMD_BUILD_TINY_DWELLING);
    ASSERT_TRUE(pSite);
    const cView& view = *MainView();
    // Starts ten cells before the view on both axes, so that its upper corners fall well inside
    // the image.
    const POINT ptOrigin = {view.nFirstCol - 10, view.nFirstRow - 10};
    std::vector<U8> aImage(SIDE * SIDE);
    gfxDrawMiniMap(ptOrigin.x, ptOrigin.y, aImage.data(), SIDE, SIDE, &view);
    const auto Dots = [&](int x, int y) {
        // A cell is 2 x 2 dots. The view's first cell is 10 columns and rows in, so i = 2 * 10 *
        // 100 + 2 * 10 = 2020, and its dots are 2020, 2021, 2120 and 2121.
        const int i = 2 * (y - ptOrigin.y) * SIDE + 2 * (x - ptOrigin.x);
        return std::array{aImage.at(i), aImage.at(i + 1), aImage.at(i + SIDE), aImage.at(i + SIDE + 1)};
    };

    using testing::ElementsAre, testing::Ne;
    EXPECT_THAT(Dots(StartHouse()->x1, StartHouse()->y1), ElementsAre(Ne(205), Ne(205), Ne(205), 205));
    EXPECT_THAT(Dots(pSite->x2, pSite->y2), testing::Contains(249));
    // Three dots form an angle and the fourth, towards the inside of the view, stays free.
    EXPECT_THAT(Dots(view.nFirstCol, view.nFirstRow), ElementsAre(250, 250, 250, Ne(250)));
    EXPECT_THAT(Dots(view.nLastCol, view.nFirstRow), ElementsAre(250, 250, Ne(250), 250));
}

TEST_F(OverviewMap, AClickJumpsToItsCellAndClosesIt)
{
    Click(IN_VIEW, MOUSE_Middle);
    ASSERT_TRUE(pMapWindow);
    // The map opens around the cell under the mouse, so this is noted for the sum below.
    const POINT ptCentre = pViewWindow->ptCursorCell;
    const RECT rcMap = RectInHost(pMapWindow->hWnd);
    EXPECT_FALSE(FindControl(CMD_MAP_ZOOM_OUT));
    ClickControl(CMD_MAP_ZOOM_IN);
    KeepScreenshot("overview");

    Drag(TopLeft(rcMap) + POINT{100, 8}, {500, 300});
    EXPECT_EQ(RectInHost(pMapWindow->hWnd), rcMap) << "half outside the main view it goes back";

    // At four pixels a cell the image begins 36 columns and 24 rows before its centre.
    Click(TopLeft(rcMap) + POINT{100, 150});
    EXPECT_FALSE(pMapWindow);
    PlayTicks(2);
    // 100 pixels across are 25 columns, which is 11 left of the centre. Row 32 of the image is 8
    // below it.
    const POINT ptCell = ptCentre + POINT{25 - 36, 32 - 24};
    // The clicked cell's corner goes to the middle of the view. For column 40 and a view 640 wide,
    // the scroll is 1920 - 320 = 1600.
    EXPECT_EQ(MainViewScroll(),
              (POINT{ptCell.x * 48 - MainView()->nWidth / 2, ptCell.y * 48 - MainView()->nHeight / 2}));
}

} // namespace
