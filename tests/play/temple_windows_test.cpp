// The windows around a temple visit: the entrance's page, the party's strip, blueprints and the picture.

#include "colony/creatures/dwarf.h"
#include "colony/places/entry.h"
#include "core/application.h"
#include "core/modes.h"
#include "gfx/view.h"
#include "scene/temple_picture.h"
#include "support/game.h"
#include "support/panel.h"
#include "support/temples.h"
#include "temple/driver.h"
#include "temple/pieces.h"
#include "ui/main/main_window.h"
#include "ui/main/palette.h"
#include "ui/panel/page_ids.h"
#include "ui/popups/blueprint_window.h"
#include "ui/popups/blueprints.h"
#include "ui/popups/jr_view_window.h"
#include "ui/popups/stone_window.h"
#include "ui/view/view_window.h"

#include <bit>
#include <gmock/gmock.h>

namespace {

using TempleWindows = cGameTest;

constexpr int LEVEL_WithScroll = 27; // for one dwarf; it also has gold and a piece
constexpr int LEVEL_ForThree = 42;
// A limit for waits on walking dwarfs. PlayUntil gives up after this many ticks, so a dwarf who is
// stuck fails the test instead of hanging it.
constexpr int PATIENCE = 3000; // ticks

// What a player of a new game can find.
std::vector<int> UnlockedByBlueprint()
{
    std::vector<int> anCommands = {CMD_BUILD_STONEMASON, CMD_BUILD_SNACK_BAR, CMD_BUILD_SMALL_DWELLING,
                                   CMD_BUILD_SAWMILL};
    // Drops the commands that are still locked. A new game therefore gives an empty list, and one
    // blueprint brought home gives a list of one.
    std::erase_if(anCommands, std::not_fn(IsCommandUnlocked));
    return anCommands;
}

// Copies the game's list into a vector so that the tests can count the dwarfs and address them by
// slot. The pointers are borrowed and go stale when a dwarf is deleted.
std::vector<cDwarf*> Dwarfs()
{
    std::vector<cDwarf*> apDwarfs;
    for (cDwarf* pDwarf : cDwarf::All())
        apDwarfs.push_back(pDwarf);
    return apDwarfs;
}

// A failed ASSERT in here returns from this helper alone. The callers wrap it in
// ASSERT_NO_FATAL_FAILURE so that the test itself stops too.
void TakeEmergencyExit()
{
    ClickControl(CMD_EMERGENCY_EXIT);
    ASSERT_TRUE(PlayUntil([] { return !bJrMode; }, 5));
    PlayTicks(2);
}

// Taken before and after the picture is open, to prove that closing it brings back the same set of
// windows. The order may differ, so the lists are compared unordered.
std::vector<HWND> VisibleWindows()
{
    std::vector<HWND> ahWindows;
    EnumChildWindows(hMainWnd, [&](HWND hChild) {
        if (IsWindowVisible(hChild))
            ahWindows.push_back(hChild);
    });
    return ahWindows;
}

// Of the piece's square in the picture.
int LitPixelsOf(int nPiece)
{
    const POINT pt = gfxGetTemplePiecePos(nPiece);
    const Screenshot square = TakeScreenshot().Part(RectAt(pt.x, pt.y, 96, 96));
    // A COLORREF of 0 is black, so this counts whatever is not black, out of 96 * 96 = 9216
    // pixels.
    return int(std::ranges::count_if(square.aPixels, [](COLORREF nColour) { return nColour != 0; }));
}

TEST_F(TempleWindows, TheEntrancesPageGathersAPartyAndSendsItIn)
{
    auto* pTemple = static_cast<cEntryPlace*>(pKindFirst[WORKPLACE_Entry]);
    pTemple->bFound = true;
    pTemple->nLevel = LEVEL_ForThree;
    // All three are put on the entrance's own cell, so the number that goes in depends on the
    // worker marker and not on who gets there first.
    for (int i = 0; i < 3; ++i)
        new cDwarf(PROFESSION_None, pTemple->x1, pTemple->y2);
    Show(pTemple);
    ClickControl(CMD_SEND_TO_TEMPLE);
    // The command must do nothing without a party, so ten ticks are allowed to pass with the mode
    // unchanged.
    EXPECT_FALSE(PlayUntil([] { return bJrMode; }, 10)) << "nobody is inside";

    // Two of the three dwarfs are asked for, so the third must stay outside.
    DragWorkerMarker(2);
    ASSERT_TRUE(PlayUntil([=] { return pTemple->nInside == 2; }, PATIENCE));
    PlayTicks(DOOR_TICKS);
    ClickControl(CMD_SEND_TO_TEMPLE);
    ASSERT_TRUE(PlayUntil([] { return bJrMode && pJrSelectedDwarf; }, PATIENCE));
    PressKey(VK_RIGHT); // out of the next one's way
    // An empty next_candidate means that nobody is left to come in. Counting the dwarfs before
    // that could miss the second one.
    ASSERT_TRUE(PlayUntil([] { return !JrLevelState.next_candidate; }, PATIENCE));
    EXPECT_EQ(Dwarfs().size(), 2U);
    EXPECT_FALSE(IsWindowVisible(pInfoWindow->hWnd));

    ASSERT_NO_FATAL_FAILURE(TakeEmergencyExit());
    EXPECT_EQ(pInfoWindow->nPageId, PAGE_Temple);
    DragWorkerMarker(3);
    ClickControl(CMD_SEND_TO_TEMPLE);
    PlayTicks(2);
    // The command is given right after the marker was dragged to 3, with the first party still on
    // its way out. The number wanted falls back to 0 and the mode does not change.
    EXPECT_EQ(pTemple->nWorkersWanted, 0) << "the party is being sent away";
    EXPECT_FALSE(bJrMode);
}

TEST_F(TempleWindows, TheStripChoosesDwarfsByClicksAndKeys)
{
    SendPartyIn(LEVEL_ForThree);
    Steps aSteps = ReadSolution(LEVEL_ForThree).aVisits.at(0);
    aSteps.resize(5); // each makes room for the next
    PlaySteps(aSteps);
    // Taken after the party has moved apart. The cases below rely on this order being the order of
    // the strip's slots.
    const std::vector<cDwarf*> apParty = Dwarfs();
    ASSERT_EQ(apParty.size(), 3U);

    const HWND hStrip = Control<cJrViewWindow>(hMainWnd)->hWnd;
    // A slot is 56 pixels wide and is clicked in its middle: slot 1 at 56 + 28 = 84. Height 10
    // hits the name and height 46 the portrait. Each helper returns a closure, so the table can
    // hold inputs that run later.
    const auto Name = [=](int nSlot) { return [=] { Click(InHost(hStrip, {56 * nSlot + 28, 10})); }; };
    const auto Portrait = [=](int nSlot) { return [=] { Click(InHost(hStrip, {56 * nSlot + 28, 46})); }; };
    const auto Key = [](U16 nKey) { return [=] { PressKey(nKey); }; };
    const auto Digit = [](const char* szDigit) { return [=] { TypeText(szDigit); }; };
    const struct {
        const char* szWhat;
        std::function<void()> input;
        int nChosen;
        // Whether the main view must show the chosen dwarf afterwards. Choosing by name, digit or
        // paging leaves the view where it is; a portrait, the centre key or a second choice of the
        // same dwarf moves it.
        bool bCentres;
    } aCases[] = {
        {"a name", Name(0), 0, false},
        {"the chosen one's name", Name(0), 0, true},
        {"a portrait", Portrait(1), 1, true},
        {"an empty slot", Name(3), 1, false},
        {"a digit", Digit("3"), 2, false},
        {"the chosen one's digit", Digit("3"), 2, true},
        {"an empty slot's digit", Digit("4"), 2, false},
        {"on from the last", Key(VK_NEXT), 0, false},
        {"back from the first", Key(VK_PRIOR), 2, false},
        {"back", Key(VK_PRIOR), 1, false},
        {"the centre key", Key(VK_HOME), 1, true},
    };
    // The cases run in order and each starts from the choice that the one before it left. Digit 3
    // chooses slot 2, paging on wraps to 0, and paging back wraps to 2 and then goes to 1.
    for (const auto& [szWhat, input, nChosen, bCentres] : aCases) {
        // Tracking is switched off and the view is moved 30 cells aside before each input. A dwarf
        // in view afterwards was therefore brought there by the input.
        MainView()->SetTrack(nullptr);
        LookAt({apParty[0]->x + 30, apParty[0]->y});
        input();
        PlayTicks(3);
        EXPECT_EQ(pJrSelectedDwarf, apParty[nChosen]) << szWhat;
        EXPECT_EQ(MainView()->ShowsCell(apParty[nChosen]->x, apParty[nChosen]->y), bCentres) << szWhat;
    }
    KeepScreenshot("strip");

    ASSERT_NO_FATAL_FAILURE(TakeEmergencyExit());
    EXPECT_FALSE(IsWindowVisible(hStrip));
    EXPECT_EQ(Control<cViewWindow>(hStrip), nullptr);
}

TEST_F(TempleWindows, ABlueprintHaltsTheGameAndUnlocksItsHouseAtHome)
{
    SendPartyIn(LEVEL_WithScroll);
    PostPickBlauPause(1);
    ASSERT_TRUE(PlayUntil([] { return pBlauPausenWindow; }, 20));
    KeepScreenshot("blueprint");
    // One tick passes before the phase is read, so that the halt has taken hold. Three more ticks
    // must then leave it unchanged.
    PlayTicks(1);
    const int nPhase = nJrPhase8;
    PlayTicks(3);
    EXPECT_EQ(nJrPhase8, nPhase);
    ClickControl(CMD_CLOSE);
    ASSERT_NO_FATAL_FAILURE(TakeEmergencyExit());

    // The party left by the emergency exit, so the temple is played again and won to bring a
    // blueprint home.
    WinTemple(LEVEL_WithScroll);
    PlayTicks(2);
    ASSERT_EQ(UnlockedByBlueprint().size(), 1U);
    EXPECT_TRUE(BuildHouse(UnlockedByBlueprint().front()));
}

TEST_F(TempleWindows, TheEmergencyExitWinsNothing)
{
    const cEntryPlace* pTemple = SendPartyIn(LEVEL_WithScroll);
    Steps aSteps = ReadSolution(LEVEL_WithScroll).aVisits.at(0);
    // Without its last step the visit ends with the gold and the piece taken but the party still
    // inside.
    aSteps.pop_back(); // through the exit
    PlaySteps(aSteps);
    // Both counters must stand at 1 first. Otherwise the empty results after the exit would prove
    // nothing.
    ASSERT_EQ(pTemple->nGot1, 1);
    ASSERT_EQ(pTemple->nGot3, 1);

    ASSERT_NO_FATAL_FAILURE(TakeEmergencyExit());
    EXPECT_EQ(qwPiecesFound, 0U);
    EXPECT_THAT(UnlockedByBlueprint(), testing::IsEmpty());
    // A dwarf passes if it belongs to another commander or carries nothing, so no loot leaves with
    // this temple's party.
    for (const cDwarf* pDwarf : cDwarf::All())
        EXPECT_TRUE(pDwarf->pCommander != pTemple || pDwarf->matLoad.IsEmpty());

    // It is all still there.
    WinTemple(LEVEL_WithScroll);
    // Each piece is one bit, so the number of set bits is the number of pieces found.
    EXPECT_EQ(std::popcount(qwPiecesFound), 1);
    EXPECT_EQ(UnlockedByBlueprint().size(), 1U);
}

TEST_F(TempleWindows, ThePictureRevealsAPieceOnceAndGivesTheWindowsBack)
{
    WinTemple(LEVEL_WithScroll);
    PlayTicks(10);
    // With a single bit set, the count of zeros below it is the piece's number: bit 5 gives 5.
    // With no piece found it would be 64.
    const int nPiece = std::countr_zero(qwPiecesFound);
    const std::vector<HWND> ahBefore = VisibleWindows();

    PickItem(CMD_SHOW_STONES);
    EXPECT_FALSE(IsWindowVisible(pViewWindow->hWnd));
    const int nLitAtFirst = LitPixelsOf(nPiece);
    AdvanceClock(1400);
    KeepScreenshot("piece");
    const Screenshot revealed = TakeScreenshot();
    // The piece fades in over the 1400 milliseconds, so its square must gain more than 1000 lit
    // pixels.
    EXPECT_GT(LitPixelsOf(nPiece), nLitAtFirst + 1000);
    EXPECT_EQ(qwPiecesShown, qwPiecesFound);
    ClickControl(CMD_STONES_CLOSE);
    EXPECT_THAT(VisibleWindows(), testing::UnorderedElementsAreArray(ahBefore));

    // The last piece's visit opens it by itself, a second later; the player may have been quicker.
    PostMessageA(hMainWnd, WM_COMMAND, CMD_STONES_LATER);
    PickItem(CMD_SHOW_STONES);
    EXPECT_EQ(TakeScreenshot(), revealed);
    AdvanceClock(1400);
    Click({300, 200}, MOUSE_Right);
    EXPECT_FALSE(bStonesOpen);
    EXPECT_THAT(VisibleWindows(), testing::UnorderedElementsAreArray(ahBefore));
}

} // namespace
