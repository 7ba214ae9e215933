/*
 * Sends parties into temples in the running program and compares the colony before and after.
 * Helpers start or win a visit, PlayTicks lets time pass, and the tests then read the program's
 * global state. Answers to boxes and file dialogs have to be set up before the ticks that open
 * them.
 */
#include "colony/creatures/dwarf.h"
#include "colony/places/entry.h"
#include "core/application.h"
#include "core/modes.h"
#include "game/save_blocks.h"
#include "level/visit.h"
#include "support/game.h"
#include "support/invariants.h"
#include "support/temples.h"
#include "temple/object.h"
#include "temple/pieces.h"

#include <bit>

namespace {

using TempleVisit = cGameTest;

TEST_F(TempleVisit, BringsGoldAndAPieceHomeAndTheNextFindsThemGone)
{
    const cEntryPlace* pTemple = WinTemple(27);
    // Each piece found is one bit, so the number of set bits is the number of pieces.
    EXPECT_EQ(std::popcount(qwPiecesFound), 1);
    int nGold = 0;
    for (const cDwarf* pDwarf : cDwarf::All())
        nGold += pDwarf->pCommander == pTemple ? pDwarf->matLoad[MATERIAL_Gold] : 0;
    EXPECT_EQ(nGold, 5);

    SendPartyIn(27);
    // On the second visit the treasures must already be in state 0.
    for (const cJrObject* pTreasure : Countables())
        EXPECT_EQ(pTreasure->state, 0);
    PlayTicks(30);
    KeepScreenshot("temple");

    // Makes sure that somebody is selected, or the check for null after quitting would prove
    // nothing.
    ASSERT_TRUE(pJrSelectedDwarf);
    QuitToMenu();
    EXPECT_FALSE(bJrMode);
    EXPECT_EQ(pJrSelectedDwarf, nullptr);
    EXPECT_EQ(cInfo::pFirst, nullptr);
}

TEST_F(TempleVisit, ALoadBringsTheColonyBackFirst)
{
    SaveByKey("before");
    const int nPlacesSaved = cRingList<cWorkPlace>::Count(cWorkPlace::pFirst);
    SendPartyIn(27);
    PlayTicks(30);
    AnswerNextFileDialog("before.dms");
    bReloadRequest = true; // the key works only until the tick in which the party goes in
    PlayTicks(10);
    EXPECT_FALSE(bJrMode);
    EXPECT_EQ(GetWindowTextA(hMainWnd), "Delvmoor - Mittel - before");
    EXPECT_EQ(cRingList<cWorkPlace>::Count(cWorkPlace::pFirst), nPlacesSaved);
    EXPECT_EQ(FindBrokenInvariants(), std::vector<std::string>());
}

TEST_F(TempleVisit, ALevelThatCannotBeReadLeavesTheColonyAsItWas)
{
    // Paused, so that the ticks below do not change the colony by themselves and the two saved
    // games can be equal.
    nIdleState = IDLE_Paused;
    const std::vector<U8> aBefore = ComposeSavedGame();
    pEnteredTemple = static_cast<cEntryPlace*>(pKindFirst[WORKPLACE_Entry]);
    nForceJrLevel = 999;
    bJrModeRequest = true;
    AnswerNextBox(IDCANCEL); // no disc
    PlayTicks(3);
    EXPECT_FALSE(bJrMode);
    EXPECT_TRUE(bInGameLoop);
    // Compared inside EXPECT_TRUE, so a failure does not print both saved games byte by byte.
    EXPECT_TRUE(ComposeSavedGame() == aBefore);
}

TEST_F(TempleVisit, APartyWinsByPlatesAndElevator)
{
    WinTemple(42);
    EXPECT_EQ(std::popcount(qwPiecesFound), 1);
}

} // namespace
