// From a new game through temple after temple to the closing video.

#include "colony/places/entry.h"
#include "core/modes.h"
#include "support/game.h"
#include "support/temples.h"
#include "temple/pieces.h"
#include "ui/popups/stone_window.h"

#include <bit>

using WholeGame = cGameTest;

TEST_F(WholeGame, AllPiecesAreFoundAndTheClosingVideoPlays)
{
    int nLevel = 0;
    // A failed assertion inside WinTemple does not end this test, so HasFailure stops the loop
    // from playing on after a lost level.
    while (qwPiecesFound != PIECES_All && !HasFailure()) {
        // Bounds the loop: the pieces must be complete before the levels run out.
        ASSERT_LT(nLevel, TEMPLE_NumOfLevels) << "only " << std::popcount(qwPiecesFound) << " pieces";
        // The count goes up here, so the first temple played is level 1.
        SCOPED_TRACE(++nLevel);
        WinTemple(nLevel);
    }

    ASSERT_TRUE(AdvanceUntil([] { return bEndVideoPlaying; }, 60'000));
    EXPECT_EQ(qwPiecesShown, PIECES_All);
    AdvanceClock(5000);
    KeepScreenshot("closing-video");

    ASSERT_TRUE(AdvanceUntil([] { return !bEndVideoPlaying; }, 180'000));
    AdvanceClock(1000);
    KeepScreenshot("whole-picture");
    ClickControl(CMD_STONES_CLOSE);
    EXPECT_FALSE(bStonesOpen);
    PlayTicks(5);
}
