// A view that redraws only what has changed must show what a full redraw shows.
#include "colony/places/post_it.h"
#include "gfx/fonts.h"
#include "gfx/screen.h"
#include "gfx/tiles.h"
#include "gfx/view.h"
#include "support/houses.h"

namespace {

class cPlaceDrawTest : public cHallTest {
protected:
    std::unique_ptr<cView> pView;

    void SetUp() override
    {
        cHallTest::SetUp();
        gfxLoadShadeTable();
        gfxInitTunnels();
        BuildHall(4);
        pView = std::make_unique<cView>(8 * TILE_SIZE + 5, TILE_SIZE + 9, 400, 220);
        pView->bPrimary = true;
    }

    void TearDown() override
    {
        pView.reset();
        cHallTest::TearDown();
    }

    std::vector<U8> Frame()
    {
        pView->Render();
        std::vector<U8> aPixels;
        for (int y = 0; y < pView->nHeight; ++y) {
            const U8* pRow = pView->scrLine[pView->nOffsetY + y] + pView->nOffsetX;
            aPixels.insert(aPixels.end(), pRow, pRow + pView->nWidth);
        }
        pView->Present();
        return aPixels;
    }

    bool AgreesWithFullRedraw()
    {
        const std::vector<U8> aPatched = Frame();
        pView->ForceRedraw();
        return Frame() == aPatched;
    }

    bool WatchUntil(const std::function<bool()>& isDone)
    {
        return WorkUntil([&] {
            Frame();
            return isDone();
        });
    }
};

TEST_F(cPlaceDrawTest, AHouseLeavesNothingOnTheScreenThatIsNoLongerThere)
{
    nDifficulty = DIFFICULTY_Easiest;
    cHousePlace* pHouse = Order(HOUSE_GearMachine, 10);
    pHouse->SetSelected(MARK_Shown);
    ASSERT_TRUE(WorkUntil([&] { return pHouse->nFrame == 2 && pHouse->yWork == pHouse->y1; }));
    ASSERT_TRUE(WatchUntil([&] { return pHouse->IsComplete(); }));
    EXPECT_TRUE(AgreesWithFullRedraw());

    Stock(pHouse, {{MATERIAL_Gold, 40}, {MATERIAL_Mystrium, 40}, {MATERIAL_Coal, 40}});
    ASSERT_TRUE(WatchUntil([&] { return pHouse->nFrame == HOUSE_FRAME_Running + 5; }));
    EXPECT_TRUE(AgreesWithFullRedraw());

    pHouse->Command(WORKPLACE_CMD_Remove);
    EXPECT_TRUE(AgreesWithFullRedraw());
    ASSERT_TRUE(WatchUntil([] { return Count<cHousePlace>() == 0; }));
    EXPECT_TRUE(AgreesWithFullRedraw());
}

TEST_F(cPlaceDrawTest, AMarkedHeapTakesItsFrameAlong)
{
    const std::vector<U8> aEmpty = Frame();
    Drop({10, FLOOR}, MATERIAL_Stones, 90);
    Find<cHaufenPlace>()->SetSelected(MARK_Hovered);
    EXPECT_FALSE(Frame() == aEmpty);
    Find<cHaufenPlace>()->Contents.Clear();
    Tick();
    EXPECT_TRUE(Frame() == aEmpty);
}

TEST_F(cPlaceDrawTest, ANoteFollowsItsTextWidthAndClock)
{
    InitPalettes();
    CreateFonts();
    ASSERT_TRUE(InitPostItTiles());
    std::vector<U8> aBefore = Frame();
    const std::vector<U8> aEmpty = aBefore;
    auto* pNote = new cPostIt(12, 3, nullptr);

    const std::function<void()> aChanges[] = {
        [&] { pNote->xWork = 2; },
        [&] { pNote->sText = "Gold\r\nim Osten", pNote->bRedraw = true; },
        [&] { pNote->nAlarm = 100, pNote->bRedraw = true; },
        [&] { Tick(7); },
        [&] { pNote->yWork = 2; },
        [&] { pNote->xWork = 0; },
    };
    for (const auto& change : aChanges) {
        SCOPED_TRACE(&change - aChanges);
        change();
        const std::vector<U8> aNow = Frame();
        EXPECT_FALSE(aNow == std::exchange(aBefore, aNow));
        EXPECT_TRUE(AgreesWithFullRedraw());
    }
    pNote->Remove();
    EXPECT_TRUE(Frame() == aEmpty);
    ExitPostItTiles();
    DeleteFonts();
}

} // namespace
