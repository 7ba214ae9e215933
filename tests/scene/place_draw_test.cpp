// A view that redraws only what has changed must show what a full redraw shows.
#include "audio/sound.h"
#include "colony/places/post_it.h"
#include "gfx/fonts.h"
#include "gfx/screen.h"
#include "gfx/tiles.h"
#include "gfx/view.h"
#include "platform/messages.h"
#include "platform/threads.h"
#include "support/full_colony.h"
#include "support/houses.h"

namespace {

// Holds one view on the hall and drives it by hand. The tests change the colony, take a Frame, and
// compare it with a full redraw or with an earlier picture.
class cPlaceDrawTest : public cHallTest {
protected:
    std::unique_ptr<cView> pView;

    void SetUp() override
    {
        cHallTest::SetUp();
        gfxLoadShadeTable();
        gfxInitTunnels();
        BuildHall(4);
        // The odd 5 and 9 pixels put the view off the tile grid, so that tiles are cut at its
        // edges.
        pView = std::make_unique<cView>(8 * TILE_SIZE + 5, TILE_SIZE + 9, 400, 220);
        pView->bPrimary = true;
    }

    void TearDown() override
    {
        // The view goes first, while the colony that it looks at still exists.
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
        // Presenting after the copy closes the frame, so the next Render has to patch only what
        // changes from here on.
        pView->Present();
        return aPixels;
    }

    // No tick passes between the two frames, so a difference can only come from something that the
    // patched frame failed to redraw.
    bool AgreesWithFullRedraw()
    {
        const std::vector<U8> aPatched = Frame();
        pView->ForceRedraw();
        return Frame() == aPatched;
    }

    // Draws a frame at every check, so the view is patched through each state on the way. With a
    // frame at the end alone, leftovers from the states between could go unnoticed.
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
    // The first stage is worked without drawing. The view then meets a half-built house and
    // follows it from there.
    ASSERT_TRUE(WorkUntil([&] { return pHouse->nFrame == 2 && pHouse->yWork == pHouse->y1; }));
    ASSERT_TRUE(WatchUntil([&] { return pHouse->IsComplete(); }));
    EXPECT_TRUE(AgreesWithFullRedraw());

    Stock(pHouse, {{MATERIAL_Gold, 40}, {MATERIAL_Mystrium, 40}, {MATERIAL_Coal, 40}});
    ASSERT_TRUE(WatchUntil([&] { return pHouse->nFrame == HOUSE_FRAME_Running + 5; }));
    EXPECT_TRUE(AgreesWithFullRedraw());

    pHouse->Command(WORKPLACE_CMD_Remove);
    // Compared at once after the command, and again when the house is gone, since both moments
    // change what must be on the screen.
    EXPECT_TRUE(AgreesWithFullRedraw());
    ASSERT_TRUE(WatchUntil([] { return Count<cHousePlace>() == 0; }));
    EXPECT_TRUE(AgreesWithFullRedraw());
}

TEST_F(cPlaceDrawTest, AMachineIsHeardAtWorkAndWhenItFalls)
{
    // Makes this thread the receiver of sound messages while the game runs, then empties its
    // queue. The sample's number comes in wParam, so the result lists the samples in the order in
    // which they were asked for. Frames are drawn along with the ticks.
    const auto Listen = [&](int nTicks) {
        nSoundThreadId = GetCurrentThreadId();
        SoundCategoryMask = SOUND_CAT_Machines | SOUND_CAT_Events;
        for (int i = 0; i < nTicks; ++i) {
            Frame();
            Tick();
        }
        // Both globals are put back before the queue is read, so nothing after this call is sent
        // here.
        nSoundThreadId = 0;
        SoundCategoryMask = ~0U;
        std::vector<int> aSamples;
        for (MSG message; PeekMessageA(&message);)
            aSamples.push_back(int(message.wParam));
        return aSamples;
    };
    // Replaces the hall from SetUp, so this test starts from its own.
    BuildHall(0);
    nDifficulty = DIFFICULTY_Easiest;
    cHousePlace* pHouse = Erect(HOUSE_GearMachine, 10);
    Stock(pHouse, {{MATERIAL_Gold, 40}, {MATERIAL_Mystrium, 40}, {MATERIAL_Coal, 40}});
    EXPECT_EQ(Listen(25), (std::vector{10040, 10039, 10040, 10039}));

    pHouse->Command(WORKPLACE_CMD_Remove);
    const std::vector<int> aFall = Listen(60);
    ASSERT_EQ(aFall.size(), 2u);
    // The fall is heard as two samples, each from a set of alternatives, so any member of the set
    // will do.
    EXPECT_TRUE(aFall[0] == 10007 || aFall[0] == 11019) << aFall[0];
    EXPECT_TRUE(aFall[1] == 11017 || aFall[1] == 11018 || aFall[1] == 11020) << aFall[1];
}

TEST_F(cPlaceDrawTest, DisasterModeTearsEveryKindDownInTheMiddleOfItsWork)
{
    BuildMap(FullColonyMap());
    SettleFullColony();
    // The map was exchanged under a view that already exists, so its old picture must not be
    // patched.
    pView->ForceRedraw();
    Tick(300);
    // Heaps are left out here and in the final count, because they come and go with materials and
    // are not torn down. The rest must fall below two thirds: from 30 places to fewer than 20.
    const int nBefore = Count<cWorkPlace>() - Count<cHaufenPlace>();
    bDisasterMode = true;
    for (int i = 0; i < 600; ++i) {
        Frame();
        Tick();
    }
    bDisasterMode = false;
    EXPECT_LT(Count<cWorkPlace>() - Count<cHaufenPlace>(), nBefore * 2 / 3);
}

TEST_F(cPlaceDrawTest, AMarkedHeapTakesItsFrameAlong)
{
    const std::vector<U8> aEmpty = Frame();
    Drop({10, FLOOR}, MATERIAL_Stones, 90);
    Find<cHaufenPlace>()->SetSelected(MARK_Hovered);
    EXPECT_FALSE(Frame() == aEmpty);
    Find<cHaufenPlace>()->Contents.Clear();
    // The heap was emptied by hand, and the tick lets it notice that and vanish together with its
    // frame.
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

    // Each step changes one aspect of the note. The text and the alarm are announced through
    // bRedraw; the changes of xWork and yWork and the passing ticks must be noticed without it.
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
        // The exchange hands back the previous picture and stores the new one for the next step,
        // so each change must be visible against the one before it.
        EXPECT_FALSE(aNow == std::exchange(aBefore, aNow));
        EXPECT_TRUE(AgreesWithFullRedraw());
    }
    pNote->Remove();
    EXPECT_TRUE(Frame() == aEmpty);
    // Undoes the set-up in reverse: the note's tiles first, then the fonts.
    ExitPostItTiles();
    DeleteFonts();
}

} // namespace
