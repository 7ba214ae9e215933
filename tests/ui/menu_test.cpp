/*
 * Drives the start menu by mouse and keyboard and judges it mostly by what is on the screen: a
 * page has come back when its screenshot equals the one taken earlier with the mouse at rest. The
 * intro test writes clips of one colour each, so that a single pixel tells which clip is playing.
 */
#include "core/modes.h"
#include "platform/media/avi.h"
#include "platform/windows/input.h"
#include "storage/data_disc.h"
#include "support/game.h"

namespace {

using Menu = cProgramTest;

POINT ButtonCentre(int nButton)
{
    return TopLeft(pMenuWindow->ButtonRect(nButton)) + POINT{168, 18};
}

// With the mouse on no button.
Screenshot MenuAtRest()
{
    MoveMouse({1, 1});
    return TakeScreenshot();
}

TEST_F(Menu, OnlyAWholeClickTurnsThePageAndEscapeTurnsItBack)
{
    const Screenshot mainPage = MenuAtRest();
    Drag(ButtonCentre(1), ButtonCentre(3));
    EXPECT_TRUE(MenuAtRest() == mainPage);

    ClickMenuButton(MENU_NewGame);
    EXPECT_FALSE(MenuAtRest() == mainPage);
    TypeText("\x1B");
    EXPECT_TRUE(MenuAtRest() == mainPage);
}

TEST_F(Menu, TwoClicksThatArriveTogetherStartOneGame)
{
    ClickMenuButton(MENU_NewGame);
    MoveMouse(ButtonCentre(2));
    // Both clicks are queued before the program gets time to answer the first. A single QuitToMenu
    // must then be enough to reach the menu again.
    for (const bool bDown : {true, false, true, false})
        PutMouseButton(MK_LBUTTON, bDown);
    ASSERT_TRUE(AdvanceUntil([] { return bInGameLoop; }, 10000));
    EXPECT_EQ(nDifficulty, 60);
    QuitToMenu();
    EXPECT_EQ(HostedWindow(), pMenuWindow->hWnd);
}

// One second of one colour.
void WriteClip(const std::string& sName, U8 nRed)
{
    // The frames are all zeros, so each pixel takes palette entry 0, whose red value marks the
    // clip.
    cAviWriter writer({8, 8}, 10, {RGBQUAD{.rgbRed = nRed}});
    for (int nFrame = 0; nFrame < 10; ++nFrame)
        writer.AddFrame(std::vector<U8>(8 * 8));
    WriteHostFile(TempPath(sName), writer.Finish({}));
}

COLORREF ClipColour()
{
    return TakeScreenshot().At(35, 77);
}

TEST_F(Menu, TheIntroPlaysTheClipsThatItFindsAndEscapeStopsIt)
{
    const Screenshot mainPage = MenuAtRest();
    SetCurrentDirectoryA(TempPath());
    szDiscDir = TempPath("my alias disc") + "\\";
    ClickMenuButton(MENU_Intro);
    EXPECT_TRUE(MenuAtRest() == mainPage) << "There is no clip yet";

    WriteClip("avi/intro_01.avi", 101);
    WriteClip("my alias disc/avi/intro_02.avi", 102);
    WriteClip("my alias disc/DEUTSCH/avi/intro_03.avi", 103);
    ClickMenuButton(MENU_Intro);
    // Half a second puts each look in the middle of a clip: at 500, 1500 and 2500. The last step,
    // to 3500, is past the end of the third.
    AdvanceClock(500);
    for (const U8 nRed : {101, 102, 103}) {
        EXPECT_EQ(ClipColour(), RGB(nRed, 0, 0));
        AdvanceClock(1000);
    }
    EXPECT_TRUE(MenuAtRest() == mainPage);

    ClickMenuButton(MENU_Intro);
    Click(ButtonCentre(3)); // where the button that quits was
    AdvanceClock(1500);
    ASSERT_EQ(ClipColour(), RGB(102, 0, 0));
    TypeText("\x1B");
    AdvanceClock(1000);
    EXPECT_TRUE(MenuAtRest() == mainPage);
}

} // namespace
