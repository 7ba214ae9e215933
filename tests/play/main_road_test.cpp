/*
 * Plays one long session through the program's menus, keys and build commands: an easy game with
 * three things built, saved and loaded again, then a hard game, then the saved one from the menu.
 * The steps form a chain, each relying on the state the last one left. What was built is found
 * again by its id and its map cells, not by pointers, since quitting leaves no object behind.
 */
#include "colony/creatures/dwarf.h"
#include "colony/places/dig.h"
#include "colony/places/house.h"
#include "colony/places/ladder.h"
#include "core/application.h"
#include "core/modes.h"
#include "support/game.h"
#include "world/grid.h"

namespace {

using MainRoad = cProgramTest;

constexpr int TUNNEL_LENGTH = 3;
constexpr int LADDER_LENGTH = 2;

int CountPlaces(WorkPlaceType nType)
{
    return cRingList3<cWorkPlace>::Count(pKindFirst[nType]);
}

TEST_F(MainRoad, BuildSaveLoadQuitAndPlayAgain)
{
    KeepScreenshot("menu");
    ASSERT_NO_FATAL_FAILURE(StartNewGame(MENU_Easy));
    EXPECT_EQ(nDifficulty, 10);
    EXPECT_EQ(GetWindowTextA(hMainWnd), "Delvmoor - Leicht");
    KeepScreenshot("new-game");

    const cHousePlace* pDwelling = AsHouse(BuildHouse(CMD_BUILD_TINY_DWELLING));
    ASSERT_TRUE(pDwelling);
    const U32 nDwellingId = pDwelling->nId;

    // The cell has to allow a tunnel of length 0 as well as one of the full three cells.
    const POINT ptFace = FindCell([](int x, int y) {
        return cDigPlace::IsPossible(0, x, y, 0, false) &&
               cDigPlace::IsPossible(0, x, y, TUNNEL_LENGTH, false);
    });
    const POINT ptTunnelEnd = ptFace + POINT{TUNNEL_LENGTH, 0};
    ASSERT_TRUE(BuildTunnel(ptFace, ptTunnelEnd));

    const POINT ptTop = FindCell([](int x, int y) {
        return cLadderPlace::IsPossible(x, y, 0, false) &&
               cLadderPlace::IsPossible(x, y, LADDER_LENGTH, false);
    });
    const POINT ptFoot = ptTop + POINT{0, LADDER_LENGTH};
    ASSERT_TRUE(BuildLadder(ptTop, ptFoot));

    // Looks the house up anew at each call, so it also holds for a loaded game, but it needs the
    // house to exist. The far ends must be open back towards the start: left from the tunnel's
    // end, up from the ladder's foot.
    const auto AllFinished = [&] {
        return static_cast<cHousePlace*>(FindInfoById(nDwellingId))->IsComplete() &&
               (MapPass(ptTunnelEnd.x, ptTunnelEnd.y) & PASS_Left) && (MapPass(ptFoot.x, ptFoot.y) & PASS_Up);
    };
    // Were this true already, the wait below would prove nothing.
    ASSERT_FALSE(AllFinished());
    ASSERT_TRUE(PlayUntil(AllFinished, 5000));
    KeepScreenshot("built");

    SaveByKey("road");
    const int nHousesSaved = CountPlaces(WORKPLACE_House);
    // Ordered after saving, so that loading has to take it away again.
    ASSERT_TRUE(BuildHouse(CMD_BUILD_SMALL_STORE));
    LoadByKey("road.dms");
    EXPECT_EQ(CountPlaces(WORKPLACE_House), nHousesSaved);
    EXPECT_TRUE(AllFinished());
    EXPECT_EQ(GetWindowTextA(hMainWnd), "Delvmoor - Leicht - road");

    AnswerNextBox(IDYES);
    PickItem(CMD_QUIT);
    ASSERT_NO_FATAL_FAILURE(QuitToMenu());
    EXPECT_EQ(cInfo::pFirst, nullptr);

    ASSERT_NO_FATAL_FAILURE(StartNewGame(MENU_Hard));
    EXPECT_EQ(GetWindowTextA(hMainWnd), "Delvmoor - Schwer");
    EXPECT_EQ(CountPlaces(WORKPLACE_House), 1);
    EXPECT_TRUE(PlayUntil([] { return cDwarf::pFirst; }, 500));

    ASSERT_NO_FATAL_FAILURE(QuitToMenu());
    ASSERT_NO_FATAL_FAILURE(LoadFromMenu("road.dms"));
    EXPECT_TRUE(AllFinished());

    ASSERT_NO_FATAL_FAILURE(QuitToMenu());
    ClickMenuButton(MENU_Quit);
    EXPECT_EQ(pMenuWindow, nullptr);
}

} // namespace
