// The screen is kept up to date piece by piece. It must always show what a view drawn from scratch shows.
#include "colony/creatures/dwarf.h"
#include "colony/creatures/monster.h"
#include "colony/places/bridge.h"
#include "colony/places/cave.h"
#include "colony/places/dig.h"
#include "colony/places/entry.h"
#include "colony/places/house.h"
#include "colony/places/ladder.h"
#include "colony/places/mine.h"
#include "colony/places/plantation.h"
#include "colony/places/post_it.h"
#include "core/application.h"
#include "core/modes.h"
#include "gfx/screen.h"
#include "platform/windows/screen.h"
#include "support/game.h"
#include "ui/main/main_window.h"
#include "ui/panel/info_window.h"
#include "ui/view/camera.h"
#include "ui/view/main_view.h"
#include "ui/view/view_window.h"
#include "world/grid.h"
#include "world/orders.h"

#include <set>

namespace {

// Where the tests leave the mouse before they compare. Resting over a view, it could mark an
// object there and so change the picture.
constexpr POINT OFF_THE_VIEWS = {630, 5};

// The colours made below fill the low 24 bits, so none of them can equal this value.
constexpr Pixel UNCOVERED = 0xFFFFFFFF; // no colour

std::array<Pixel, 256> GameColours()
{
    std::array<Pixel, 256> aColours;
    std::ranges::transform(aGamePaletteRGB, aColours.begin(), [](PaletteColour colour) {
        return colour.nRed << 16 | colour.nGreen << 8 | colour.nBlue;
    });
    // These two come after the transform, so that they replace whatever the palette table holds at
    // their indices.
    aColours[COLOUR_Black] = 0;
    aColours[COLOUR_White] = 0xFFFFFF;
    return aColours;
}

// What other windows show over this one, and UNCOVERED elsewhere.
Surface CoverOf(HWND hWindow)
{
    const RECT rcHost = RectInHost(hWindow);
    // Sets keep the edges sorted and free of duplicates. With 0 and the full size in them, the
    // cells span the whole view even if nothing lies over it.
    std::set<int> axEdges = {0, rcHost.Width()};
    std::set<int> ayEdges = {0, rcHost.Height()};
    EnumChildWindows(hMainWnd, [&](HWND hChild) {
        const RECT rc = IntersectRect(RectInHost(hChild), rcHost);
        if (IsRectEmpty(rc))
            return;
        axEdges.insert({rc.left - rcHost.left, rc.right - rcHost.left});
        ayEdges.insert({rc.top - rcHost.top, rc.bottom - rcHost.top});
    });

    // Between those edges one window is on top throughout.
    Surface cover({rcHost.Width(), rcHost.Height()});
    // The cover starts as a copy of the composed screen. The loops below then blank each cell that
    // belongs to the view itself, which leaves the pixels of the windows on top.
    CopyPixels(cover, cover.Bounds(), ComposeScreen(), TopLeft(rcHost));
    // One hit test at a cell's top left corner decides for the whole cell. With a child from 20 to
    // 60 over a view 100 wide, the columns are 0-20, 20-60 and 60-100. Both loops stop at the last
    // edge, so std::next has an element to give.
    for (auto py = ayEdges.begin(); *py < rcHost.Height(); ++py)
        for (auto px = axEdges.begin(); *px < rcHost.Width(); ++px)
            if (WindowFromPoint(ClientToScreen(hWindow, {*px, *py})) == hWindow)
                cover.Fill({*px, *py, *std::next(px), *std::next(py)}, UNCOVERED);
    return cover;
}

// The start of one row in each picture. The fresh row holds palette indices, which pColours turns
// into pixels, while the other two hold pixels already.
struct RowPair {
    const Pixel* pShown;
    const Pixel* pCover;
    const U8* pFresh;
    const Pixel* pColours;
    int nWidth;
};

// From column x on; the width if there is none. Sanitized, this loop would take most of the tests' time.
[[gnu::no_sanitize("address", "undefined", "thread")]] int NextDifference(RowPair row, int x)
{
    // A covered pixel must equal the cover, any other the fresh view's colour. Starting at the
    // width is allowed and returns it at once.
    while (x < row.nWidth &&
           row.pShown[x] == (row.pCover[x] == UNCOVERED ? row.pColours[row.pFresh[x]] : row.pCover[x]))
        ++x;
    return x;
}

// What one view window must show after the next tick.
class cExpectedView {
public:
    explicit cExpectedView(const cViewWindow* pShown)
        : pWindow(pShown), hWindow(pShown->hWnd), rcHost(RectInHost(hWindow)), cover(CoverOf(hWindow)),
          pFresh(std::make_unique<cView>(0, 0, rcHost.Width(), rcHost.Height()))
    {
        pFresh->bPrimary = pShown->nKind == VIEW_Main;
        // It stays frozen except while Prepare draws it.
        pFresh->Freeze(true);
    }

    // Between ticks the frame that is shown next has been rendered, and the world still is as it was then.
    void Prepare()
    {
        const cView& shown = *pWindow->pView;
        pFresh->Freeze(false); // it forgets all that it has drawn and cached
        // The scroll is taken over anew each time, since Watch scrolls the main view and a camera
        // follows its object.
        pFresh->ScrollTo(shown.nScrollX, shown.nScrollY);
        pFresh->Render();
        pFresh->Freeze(true);

        // The panel's tabs come and go over the main view's edge, and monsters flutter at random.
        aRandomParts = {OffsetRect(RectInHost(pInfoWindow->hWnd), -rcHost.left, -rcHost.top)};
        // Other views have no panel over them, so their list starts empty and gets just the
        // monsters.
        if (!shown.bPrimary)
            aRandomParts.clear();
        // Drawn positions are in world pixels. One at x 1000 in a view scrolled to 900 excuses the
        // tile that starts at 100.
        for (const cMonster* pMonster : cMonster::All())
            aRandomParts.push_back(RectAt(pMonster->xDrawn - shown.nScrollX,
                                          pMonster->yDrawn - shown.nScrollY, TILE_SIZE, TILE_SIZE));
    }

    // This holds for a destroyed window too, as its handle no longer names a visible one.
    bool IsGone() const { return !IsWindowVisible(hWindow); }

    // Where other windows lie over the view, nothing may change.
    RECT WrongPart(const Surface& screen) const
    {
        static const std::array<Pixel, 256> aColours = GameColours();
        RECT rcWrong;
        for (int y = 0; y < rcHost.Height(); ++y) {
            // The three pictures have different origins: the screen counts from the host's corner,
            // the cover from the view's, and the fresh buffer has an offset of its own.
            const RowPair row = {&screen.aPixels[screen.OffsetOf(rcHost.left, rcHost.top + y)],
                                 &cover.aPixels[cover.OffsetOf(0, y)],
                                 pFresh->scrLine[y + pFresh->nOffsetY] + pFresh->nOffsetX, aColours.data(),
                                 rcHost.Width()};
            // The search resumes one pixel further on, so a random difference does not hide a real
            // one behind it. The result is a bounding box in host coordinates: wrong pixels at (4,
            // 2) and (9, 2) of a view at (100, 50) give 6 x 1 pixels at 104, 52.
            for (int x = NextDifference(row, 0); x < row.nWidth; x = NextDifference(row, x + 1))
                if (!IsRandom({x, y}))
                    rcWrong = UnionRect(rcWrong, RectAt(rcHost.left + x, rcHost.top + y, 1, 1));
        }
        return rcWrong;
    }

private:
    // Members are initialised in this order, and it matters: the rectangle needs the handle, the
    // cover needs it too, and the fresh view needs the rectangle's size.
    const cViewWindow* pWindow;
    HWND hWindow;
    RECT rcHost;
    Surface cover;
    std::unique_ptr<cView> pFresh;
    // In the view's own coordinates, and rebuilt by each Prepare because monsters move.
    std::vector<RECT> aRandomParts;

    bool IsRandom(POINT pt) const
    {
        return std::ranges::any_of(aRandomParts, [=](const RECT& rc) { return PtInRect(rc, pt); });
    }
};

// Plays the game with the main view and a camera open. The tests hand a change and an end
// condition to Watch, which compares each visible view with a freshly drawn one after every tick.
class Screen : public cGameTest {
protected:
    Surface screen; // kept up to date as the host keeps its own

    void SetUp() override
    {
        // A fatal failure in the base leaves only that function. The macro leaves this one as
        // well, before it plays a game that did not start.
        ASSERT_NO_FATAL_FAILURE(cGameTest::SetUp());
        ASSERT_TRUE(PlayUntil([] { return cDwarf::pFirst; }, 100));
        OpenCameraWindow(cDwarf::pFirst);
        MoveMouse(OFF_THE_VIEWS);
        PlayTicks(10);
    }

    // Makes a change to the world, and checks every tick until the condition holds.
    void Watch(const std::function<void()>& change, const std::function<bool()>& isDone)
    {
        constexpr int MAX_TICKS = 4000;
        // A failed assertion in one Watch returns to the test, which goes on to its next call.
        // That call then ends here.
        if (HasFailure())
            return;
        QueueWorldChange(change);
        std::vector<cExpectedView> aViews;
        for (const cViewWindow* pWindow : cViewWindow::All())
            if (IsWindowVisible(pWindow->hWnd))
                aViews.emplace_back(pWindow);
        // At least five ticks are checked, because a condition such as "no such place" also holds
        // before the change has taken effect. The condition is not called during those five, so
        // one that counts its own calls with "++nTicks > 12" lasts 17 ticks.
        for (int nTick = 0; (nTick < 5 || !isDone()) && !HasFailure(); ++nTick) {
            ASSERT_LT(nTick, MAX_TICKS) << "the work does not get done";
            for (cExpectedView& view : aViews)
                view.Prepare();
            // Seldom, since scrolling shows the whole view anew and so hides what was wrong.
            if (nTick % 100 == 99)
                MainView()->ScrollBy(nTick % 200 == 99 ? 30 : -30, 0);
            PlayTicks(1);
            // The panel's camera goes with the object that it shows.
            std::erase_if(aViews, [](const cExpectedView& view) { return view.IsGone(); });

            RefreshScreenCopy(screen);
            for (const cExpectedView& view : aViews) {
                const RECT rc = view.WrongPart(screen);
                // An expectation rather than an assertion, so that all views of the bad tick are
                // reported before the loop ends.
                EXPECT_TRUE(IsRectEmpty(rc)) << "tick " << nTick << ": " << rc.Width() << " x " << rc.Height()
                                             << " pixels at " << rc.left << ", " << rc.top;
            }
        }
        KeepScreenshot(testing::UnitTest::GetInstance()->current_test_info()->name());
    }

    void WatchRemoval(cWorkPlace* pPlace)
    {
        // Once the place may be gone, its pointer is just looked up and no longer followed.
        Watch([=] { pPlace->Command(WORKPLACE_CMD_Remove); }, [=] { return !IsLiveInfo(pPlace); });
    }

    static bool IsComplete(WorkPlaceType nType)
    {
        return NewestPlace(nType) && NewestPlace(nType)->nState == WORKPLACE_STATE_Complete;
    }

    // At the foot of the start cave's left wall.
    static POINT WallCell()
    {
        // Walks left from the house's lower left cell until a cell is closed on its left side. The
        // result is still open, and digging can start from it.
        POINT pt = {StartHouse()->x1, StartHouse()->y2};
        while (MapOpen(pt.x, pt.y) & SIDE_Left)
            --pt.x;
        return pt;
    }
};

TEST_F(Screen, StaysCleanWhileATunnelAndACaveAreDug)
{
    const auto [x, y] = WallCell();
    LookAt({x - 2, y});
    // A finished dig leaves the list of places, so its absence ends the watch. As it would be
    // absent too if it had never been made, the map is checked afterwards.
    Watch([=] { new cDigPlace(WORKPLACE_DigHorz, x, y, -3); },
          [] { return !NewestPlace(WORKPLACE_DigHorz); });
    EXPECT_NE(MapOpen(x - 3, y), 0);
    Watch([=] { new cCavePlace(x - 3, y, 1, -1); }, [] { return !NewestPlace(WORKPLACE_Cave); });
    EXPECT_NE(MapOpen(x - 2, y - 1), 0);
}

TEST_F(Screen, StaysCleanWhileALadderAndABridgeAreBuilt)
{
    const auto [x, y] = WallCell();
    LookAt({x + 3, y});
    // The first ladder goes one row down at x + 3, the second two rows up at x + 4. The bridge
    // then starts from the second one's upper end.
    for (const int yEnd : {y + 1, y - 2})
        Watch([=] { new cLadderPlace(x + 3 + (yEnd < y), y, yEnd, MATERIAL_Bamboo); },
              [] { return IsComplete(WORKPLACE_Ladder); });
    Watch([=] { new cBridgePlace(x + 4, x + 6, y - 2, MATERIAL_Bamboo); },
          [] { return IsComplete(WORKPLACE_Bridge); });
    WatchRemoval(NewestPlace(WORKPLACE_Bridge));
}

TEST_F(Screen, StaysCleanWhileAHouseIsBuiltMarkedAndTornDown)
{
    cHousePlace* pHouse = AsHouse(BuildHouse(CMD_BUILD_TINY_DWELLING));
    ASSERT_TRUE(pHouse);
    MoveMouse(OFF_THE_VIEWS);
    PlayTicks(10);
    // The site is marked from the start, so its building is checked under the highlight. The mark
    // then goes to a dwarf, and a note is put on the house before it is torn down.
    Watch([=] { pViewWindow->SetHighlight(pHouse); }, [=] { return pHouse->IsComplete(); });
    Watch([=] { pViewWindow->SetHighlight(cDwarf::pFirst); }, [] { return true; });
    Watch([=] { new cPostIt(pHouse->x1, pHouse->y1, pHouse); }, [] { return true; });
    WatchRemoval(pHouse);
}

// A running house redraws only some of its cells, and not all of those with the ground behind them.
TEST_F(Screen, StaysCleanWhileHousesRun)
{
    for (const int nSort : {HOUSE_HugeDwelling, HOUSE_Cinema, HOUSE_GearMachine}) {
        const SIZE size = GetHouseSize(nSort);
        // Looks for the lower left cell. The house's top row is y - size.cy + 1, so one 2 cells
        // high on row 20 starts at row 19.
        const POINT ptFloor = FindCell([=](int x, int y) {
            return cHousePlace::IsPossible(x, y - size.cy + 1, x + size.cx - 1, y, nSort, false);
        });
        LookAt({ptFloor.x + size.cx / 2, ptFloor.y});
        MoveMouse(OFF_THE_VIEWS);
        PlayTicks(10);
        const auto SetHouseRunning = [=] {
            // Set around the constructor alone, so that other places are built at the usual pace.
            bInstantBuild = true;
            cHousePlace* pHouse = new cHousePlace(nSort, ptFloor.x, ptFloor.y - size.cy + 1);
            bInstantBuild = false;
            pHouse->nFrame = HOUSE_FRAME_Running;
            pHouse->nStepTime = 255;
        };
        int nTicks = 0;
        Watch(SetHouseRunning, [&] { return ++nTicks > 12; });
        Watch([=] { MapLight(ptFloor.x + 2, ptFloor.y + 1) = 120; },
              [] { return true; }); // relights the floor
    }
}

TEST_F(Screen, StaysCleanWhileAPlantationGrows)
{
    const POINT ptField =
        FindCell([](int x, int y) { return cGrowingPlace::IsPossible(MATERIAL_Mushrooms, x, y, false); });
    LookAt(ptField);
    int nTicks = 0;
    // Plays 605 ticks whatever the field's state, and the growth must be complete by then.
    Watch([=] { new cGrowingPlace(MATERIAL_Mushrooms, ptField.x, ptField.y); },
          [&] { return ++nTicks > 600; });
    EXPECT_TRUE(IsComplete(WORKPLACE_Growing));
}

TEST_F(Screen, StaysCleanWhileAMineIsBuilt)
{
    const auto [x, y] = WallCell();
    ASSERT_TRUE(cMiningPlace::IsPossible(x + 2, y, false));
    LookAt({x, y});
    // Multiplying by the number of variants gives the first variant of the material. The condition
    // looks into the newest mine, which must exist once the first five ticks are over.
    Watch([=] { new cMiningPlace(MATERIAL_Crystals * MINE_NumOfVariants, x + 2, y); },
          [] { return static_cast<cMiningPlace*>(NewestPlace(WORKPLACE_Mining))->bBuilt; });
}

TEST_F(Screen, StaysCleanInATempleAndShowsTheSamePlaceAfterIt)
{
    QueueWorldChange([] {
        pEnteredTemple = new cEntryPlace(StartHouse()->x1 - 2, StartHouse()->y2);
        pEnteredTemple->nLevel = 1;
        pEnteredTemple->bFound = true;
        pEnteredTemple->nWorkersWanted = 1;
    });
    // The pointer is tested first, since the queued change may not have run yet.
    ASSERT_TRUE(PlayUntil([] { return pEnteredTemple && pEnteredTemple->nInside > 0; }, 2000));
    PlayTicks(20);
    const POINT ptColony = MainViewScroll();
    bJrModeRequest = true;
    ASSERT_TRUE(PlayUntil([] { return pJrSelectedDwarf; }, 100));
    PlayTicks(10);

    // Each key gets a Watch of its own with nothing to change, so the pictures are checked for 45
    // ticks while the key takes effect.
    for (const int nKey : {VK_DOWN, VK_RIGHT, VK_UP}) {
        int nTicks = 0;
        PressKey(nKey);
        Watch([] {}, [&] { return ++nTicks > 40; });
    }
    KeepScreenshot("temple");

    ClickControl(CMD_EMERGENCY_EXIT);
    ASSERT_TRUE(PlayUntil([] { return !bJrMode; }, 100));
    MoveMouse(OFF_THE_VIEWS);
    PlayTicks(10);
    EXPECT_EQ(MainViewScroll(), ptColony);
    Watch([] {}, [] { return true; });
}

TEST_F(Screen, IsCleanAgainAfterAPlacement)
{
    const auto [x, y] = WallCell();
    LookAt({x, y});
    PickItem(CMD_BUILD_TUNNEL);
    ClickCell({x, y});
    // The end of the tunnel jumps to both sides of its start, so the outline grows, shrinks and
    // flips. It ends on the start cell, where the click ends the placement.
    for (const int dx : {-3, 2, -1, 0}) {
        MoveMouse(CellInHost({x + dx, y}));
        PlayTicks(1);
    }
    Click(MousePosition());
    ASSERT_FALSE(pViewWindow->IsPlacing());
    MoveMouse(OFF_THE_VIEWS);
    PlayTicks(10);
    Watch([] {}, [] { return true; });
}

TEST_F(Screen, StaysCleanUnderAnOpenPaletteAndAFlutteringMonster)
{
    PointAtItem(CMD_BUILD_TINY_DWELLING);
    // The cover is captured once when Watch begins, so whatever lies over the views must have come
    // to rest before that.
    AdvanceClock(6000); // its tip has come and gone
    int nTicks = 0;
    // The monster's present tile is excused from the comparison, but anything it leaves behind on
    // tiles it has left is not.
    Watch([] { new cMonster(0, cDwarf::pFirst->x, cDwarf::pFirst->y); }, [&] { return ++nTicks > 150; });
}

} // namespace
