/*
 * Opens the palettes of the real game by moving the mouse and the clock, picks items from them,
 * and compares rectangles, command locks and the sound mask. A switch such as the one for sounds
 * keeps its state as a lock: its command counts as unlocked while the switch is on. The tool tip
 * tests work the same way, on the one shared tip window.
 */
#include "audio/sound.h"
#include "core/application.h"
#include "core/settings.h"
#include "support/game.h"
#include "ui/controls/tool_help.h"
#include "ui/main/palette.h"
#include "ui/view/view_window.h"

namespace {

using Palette = cGameTest;
using ToolTip = cGameTest;

constexpr POINT ELSEWHERE = {630, 5};

TEST_F(Palette, OpensUnderARestingMouseAndClosesAfterItHasLeft)
{
    const cFingerWindow* pPalette = PaletteOf(CMD_GROUP_SPECIAL);
    MoveMouse(CentreInHost(pPalette->hWnd));
    AdvanceClock(240);
    EXPECT_EQ(RectInHost(pPalette->hWnd), RectAt(548, 60, 48, 48));
    // The palette is still closed after 240 and open after 260. It grows to the left from a fixed
    // right edge: 596 - 96 - 132 = 368, which makes it 228 wide.
    AdvanceClock(20);
    EXPECT_EQ(RectInHost(pPalette->hWnd), (RECT{596 - 2 * 48 - 3 * 44, 60, 596, 108}));

    MoveMouse(ELSEWHERE);
    AdvanceClock(790);
    EXPECT_TRUE(pPalette->IsOpen());
    AdvanceClock(20);
    EXPECT_EQ(RectInHost(pPalette->hWnd), RectAt(548, 60, 48, 48));
}

TEST_F(Palette, OpeningOneClosesTheOthers)
{
    PointAtItem(CMD_BUILD_NOTE);
    PointAtItem(CMD_BUILD_DRUGSTORE);
    KeepScreenshot("palette");
    EXPECT_FALSE(PaletteOf(CMD_BUILD_NOTE)->IsOpen());
    EXPECT_EQ(PaletteOf(CMD_BUILD_DRUGSTORE)->ShownGroup().nId, CMD_GROUP_ENTERTAINMENT);
}

TEST_F(Palette, ALockedItemDoesNothingUntilItsBlueprintIsFound)
{
    PickItem(CMD_BUILD_LIFT);
    EXPECT_FALSE(pViewWindow->IsPlacing());
    EXPECT_TRUE(PaletteOf(CMD_BUILD_LIFT)->IsOpen());

    // Unlocking the power station unlocks the lift along with it. It does not work backwards:
    // locking the lift further down leaves the power station unlocked.
    EXPECT_TRUE(UnlockCommand(CMD_BUILD_POWER_STATION));
    PickItem(CMD_BUILD_LIFT);
    EXPECT_TRUE(pViewWindow->IsPlacing());
    EXPECT_FALSE(PaletteOf(CMD_BUILD_LIFT)->IsOpen());

    LockCommand(CMD_BUILD_LIFT);
    EXPECT_TRUE(IsCommandUnlocked(CMD_BUILD_POWER_STATION));
    EXPECT_FALSE(UnlockCommand(CMD_SHOW_CRASH_SITE));
}

TEST_F(Palette, TheSoundSwitchTakesTheVoicesAlong)
{
    const U32 nAllOn = SoundCategoryMask;
    PickItem(CMD_TOGGLE_SOUNDS);
    EXPECT_EQ(SoundCategoryMask, nAllOn & ~0x3330);
    EXPECT_FALSE(IsCommandUnlocked(CMD_TOGGLE_VOICES));

    PickItem(CMD_TOGGLE_VOICES);
    // The first pick cleared 0x3330 and this one gives back 0x20 alone, so voices can be on while
    // the other sounds stay off.
    EXPECT_EQ(SoundCategoryMask, nAllOn & ~0x3310);

    QuitToMenu();
    StartNewGame();
    EXPECT_FALSE(IsCommandUnlocked(CMD_TOGGLE_SOUNDS));
    EXPECT_TRUE(IsCommandUnlocked(CMD_TOGGLE_VOICES));

    PickItem(CMD_TOGGLE_SOUNDS);
    EXPECT_EQ(SoundCategoryMask, nAllOn);
}

TEST_F(Palette, ALoadRestoresLocksAndWindowButNotTheSoundSwitch)
{
    UnlockCommand(CMD_BUILD_SAWMILL);
    MoveWindow(hMainWnd, RectAt(-20, 30, 700, 500));
    SaveByKey("locks");

    LockCommand(CMD_BUILD_SAWMILL);
    UnlockCommand(CMD_BUILD_CINEMA);
    PickItem(CMD_TOGGLE_SOUNDS);
    MoveWindow(hMainWnd, RectAt(100, 100, 640, 480));
    LoadByKey("locks.dms");

    EXPECT_TRUE(IsCommandUnlocked(CMD_BUILD_SAWMILL));
    EXPECT_FALSE(IsCommandUnlocked(CMD_BUILD_CINEMA));
    EXPECT_FALSE(IsCommandUnlocked(CMD_TOGGLE_SOUNDS));
    // Switching the sounds off had taken the voices along. The load brings the voices back, though
    // the sound switch itself stays off.
    EXPECT_TRUE(IsCommandUnlocked(CMD_TOGGLE_VOICES) && (SoundCategoryMask & SOUND_CAT_Voices));
    EXPECT_EQ(GetWindowRect(hMainWnd), RectAt(-20, 30, 700, 500));
}

TEST_F(Palette, NoSavedSizeMakesTheWindowTooSmallForIt)
{
    // Position and size are packed as 16-bit halves, so -5 has to be read back as signed. The size
    // of 0 by -3 is raised to 640 by 480.
    SendMessageA(hMainWnd, MSG_MOVE_MAIN, MAKELONG(-5, 7), MAKELONG(0, -3));
    EXPECT_EQ(GetWindowRect(hMainWnd), RectAt(-5, 7, 640, 480));
}

TEST_F(Palette, APopUpStaysInsideTheWindow)
{
    cFingerItems menu(CMD_BUILD_MINE);
    menu.AddSubItem(cFingerItems(CMD_ORE_GOLD));
    // A margin of 4 is kept on each side. The menu is 100 by 48, so in a window of 640 by 480 the
    // furthest place is 640 - 4 - 100 = 536 and 480 - 4 - 48 = 428.
    for (const auto& [ptAsked, ptPlaced] :
         {std::pair<POINT, POINT>{{-30, -30}, {4, 4}}, {{630, 470}, {536, 428}}}) {
        const HWND hMenu = (new cFingerWindow(hMainWnd, ptAsked, {menu}, FINGER_POPUP))->hWnd;
        EXPECT_EQ(RectInHost(hMenu), RectAt(ptPlaced.x, ptPlaced.y, 48 + 44 + 8, 48));
    }
}

std::string ShownTip()
{
    return IsWindowVisible(pToolHelp->hWnd) ? GetWindowTextA(pToolHelp->hWnd) : "";
}

TEST_F(ToolTip, FollowsWhatIsUnderTheMouseAndGoesAfterAWhile)
{
    PointAtItem(CMD_BUILD_LADDER);
    EXPECT_EQ(ShownTip(), "Leiter");
    KeepScreenshot("tool-tip");

    const POINT ptButton = CentreInHost(FindControl(CMD_PAGE_UP));
    MoveMouse(ptButton);
    MoveMouse(ptButton + POINT{1, 0});
    EXPECT_EQ(ShownTip(), "Bildschirmseite Hoch");
    const RECT rcTip = GetWindowRect(pToolHelp->hWnd);
    AdvanceClock(4900);
    // A move within the same control neither shifts the tip nor starts its time again: it is still
    // there after 4900 and gone after 5100.
    MoveMouse(ptButton + POINT{2, 2});
    EXPECT_EQ(GetWindowRect(pToolHelp->hWnd), rcTip);
    EXPECT_NE(ShownTip(), "");
    AdvanceClock(200);
    EXPECT_EQ(ShownTip(), "");
}

TEST_F(ToolTip, AKeyHidesItAndAltTSwitchesItOffForGood)
{
    const POINT ptButton = CentreInHost(FindControl(CMD_PAGE_UP));
    MoveMouse(ptButton);
    ASSERT_NE(ShownTip(), "");
    PressAltKey('t');
    EXPECT_EQ(ShownTip(), "");
    EXPECT_EQ(ReadNumberSetting("ToolHelp"), 0u);

    MoveMouse(ELSEWHERE);
    MoveMouse(ptButton);
    EXPECT_EQ(ShownTip(), "");
}

} // namespace
