/*
 * Tests the developer console at two levels. The table test and the dwarf test hand lines straight
 * to RunConsoleLine and look at the reply and the globals or dwarfs it changed, while the others
 * open the console by a click on its spot and type. Settings last from one line to the next, so
 * the order of the lines is part of each test.
 */
#include "colony/creatures/dwarf.h"
#include "colony/places/house.h"
#include "core/modes.h"
#include "core/pace.h"
#include "support/game.h"
#include "ui/main/console.h"
#include "ui/main/main_window.h"
#include "ui/view/view_window.h"

namespace {

using Console = cGameTest;

int CountDwarfs()
{
    return cRingList<cDwarf>::Count(cDwarf::pFirst);
}

TEST(ConsoleLine, NumbersAreReadAndKeptInRange)
{
    const struct {
        const char* szLine;
        const char* szReply;
        // A reference, so the comparison sees the value after the line has run. The rows build on
        // each other: "DIFFICULTY60" lacks the space, is no command, and must leave the 30 of the
        // row before.
        const S32& nSetting;
        S32 nExpected;
    } aCases[] = {
        {"PLANES=5,7", "OK", nDebugFlipMask, 7},
        {"PLANES 5 7", "OK", nDebugFlipMask, 0},
        {"PLANES  -5, 9", "OK", nDebugFlipMask, 9},
        {"PLANES", "OK", nDebugPlanes, 0},
        {"DIFFICULTY 1000", "OK", nDifficulty, 100},
        {"DIFFICULTY -99999999999999999999999", "OK", nDifficulty, 0},
        {"DIFFICULTY 30X", "OK", nDifficulty, 30},
        {"DIFFICULTY60", "", nDifficulty, 30},
        {"SPEED -5", "OK", nTickPeriod, 1},
        {"SPEED 60000", "OK", nTickPeriod, 1000},
        {"SPEED", "On", nTickPeriod, 0},
        {"SPEED 0", "Off", nTickPeriod, 0},
        {"LEVEL 999", "OK", nForceJrLevel, 62},
        {"LEVEL", "On", nForceJrLevel, 62},
        {"LEVEL -1", "OK", nForceJrLevel, 0},
        {"IDLE 7", "OK", nIdleState, 2},
        {"IDLE -3", "OK", nIdleState, 1},
        {"IDLE", "OK", nIdleState, 1},
    };
    // Numbers out of range are moved to the nearest bound, as 1000 to 100. A second number counts
    // only after a comma: "PLANES 5 7" sets the mask to 0.
    for (const auto& [szLine, szReply, nSetting, nExpected] : aCases) {
        EXPECT_EQ(RunConsoleLine(szLine), szReply) << szLine;
        EXPECT_EQ(nSetting, nExpected) << szLine;
    }

    EXPECT_EQ(RunConsoleLine("ECHO"), "On");
    EXPECT_EQ(RunConsoleLine("A 1"), "31158534"); // entry 0x41 of the CRC table
}

TEST_F(Console, OpensOnlyAtItsSpotAndClosesOnItsWord)
{
    Click({7, 5});
    EXPECT_FALSE(FindControl(CONTROL_Console));

    EXPECT_EQ(UseConsole("free"), "On");
    EXPECT_FALSE(FindControl(CONTROL_Console));
    PickItem(CMD_BUILD_SAWMILL);
    EXPECT_TRUE(pViewWindow->IsPlacing());
    // The same word switches the mode off again.
    EXPECT_EQ(UseConsole("free"), "Off");
}

TEST_F(Console, AHouseAnswersTheSoundEditor)
{
    Click({5, 5});
    TypeText("housesound 149,18\r");
    PlayTicks(4);
    KeepScreenshot("console");
    EXPECT_STRCASEEQ(GetWindowTextA(FindControl(CONTROL_Console)).c_str(), "new house set");
}

TEST_F(Console, EditsTheDwarfInThePanelOrElseAll)
{
    // Two are needed: one for the panel, and one to show that the others are left alone.
    ASSERT_TRUE(PlayUntil([] { return CountDwarfs() >= 2; }, 500));
    UseConsole("idle 2");
    PlayTicks(1);
    const auto Run = [](const char* szLine) {
        const auto sReply = RunConsoleLine(szLine);
        PlayTicks(2);
        return sReply;
    };
    const int nDwarfs = CountDwarfs();
    cDwarf* pShown = cDwarf::pFirst;
    const cDwarf* pOther = cRingList<cDwarf>::Next(pShown);

    // With no dwarf in the panel CLONE has nothing to copy, but MOOD goes to all of them.
    EXPECT_EQ(Run("CLONE 5"), "");
    Run("MOOD 500");
    ShowInPanel(pShown);
    Run("MOOD -30");
    // The mood was held at 100, and -30 is added to it: 70 for the dwarf in the panel only.
    EXPECT_EQ(pShown->nMood, 70);
    EXPECT_EQ(pOther->nMood, 100);

    // The amount is held at 32767. The next line leaves the gold as it is, and the negative amount
    // empties the whole load.
    Run("GIVE 1,999999");
    EXPECT_EQ(Run("GIVE 26,5"), "OK");
    EXPECT_EQ(pShown->matLoad[MATERIAL_Gold], 32767);
    Run("GIVE 2,-5");
    EXPECT_EQ(pShown->matLoad, cMaterial{});

    Run("CLONE");
    Run("CLONEALL 2");
    // CLONE adds one dwarf, then CLONEALL 2 adds two copies of each: from 2 dwarfs, 3 * (2 + 1) =
    // 9.
    EXPECT_EQ(CountDwarfs(), 3 * (nDwarfs + 1));
    Run("CLONEALL 1000000");
    // The colony is filled up to 1000 and no further.
    EXPECT_EQ(CountDwarfs(), 1000);
}

TEST_F(Console, TheColonySurvivesADisasterAtAnyDifficulty)
{
    // Gives the disaster a house to take besides the start house.
    ASSERT_TRUE(BuildHouse(CMD_BUILD_TINY_DWELLING));
    for (const char* szLine : {"difficulty 0", "difficulty 1000", "sound 9999,-1", "housesound 149,-3"}) {
        UseConsole(szLine);
        PlayTicks(20);
    }
    EXPECT_EQ(UseConsole("panic"), "Oh-Oh!");
    // The newest house is the start house again once the dwelling is gone.
    EXPECT_TRUE(PlayUntil([] { return NewestPlace(WORKPLACE_House) == StartHouse(); }, 500));
    EXPECT_TRUE(bDisasterMode);
}

} // namespace
