/*
 * Plays input into the running game's main window and checks where it ends up: scrolling, menus,
 * new places, hot keys, idling and temple mode. Keys, clicks and messages often only leave a
 * request, which is carried out between two ticks, so the tests play a few ticks or settle the
 * messages before they look. Several tests delete an object while a message or a menu still refers
 * to it, and expect the order to be dropped.
 */
#include "colony/creatures/dwarf.h"
#include "colony/places/dig.h"
#include "colony/places/house.h"
#include "colony/places/ladder.h"
#include "colony/places/mine.h"
#include "colony/places/post_it.h"
#include "core/application.h"
#include "core/modes.h"
#include "core/pace.h"
#include "support/game.h"
#include "temple/driver.h"
#include "ui/main/build_commands.h"
#include "ui/main/main_window.h"
#include "ui/main/palette.h"
#include "ui/view/view_window.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

using Dispatcher = cGameTest;

POINT Scroll()
{
    // A scroll command takes effect only as ticks pass, so the position is read after two of them.
    PlayTicks(2);
    return {MainView()->nScrollX, MainView()->nScrollY};
}

void OpenContextMenu(cInfo* pInfo)
{
    // Sent rather than posted, so the menu is open when the call returns.
    SendMessageA(hMainWnd, MSG_CONTEXT_MENU, 0, ToParam(pInfo));
}

cDwarf* NewDwarf()
{
    return new cDwarf(PROFESSION_None, StartHouse()->xDoor, StartHouse()->y2);
}

TEST_F(Dispatcher, KeysAndButtonsScrollByPartsOfTheViewsHeight)
{
    LookAt({200, 64});
    const POINT ptStart = Scroll();
    const int nHeight = MainView()->nHeight;
    PressKey(VK_RIGHT);
    // The step comes from the height even when going sideways: a view 300 high moves 200 to the
    // right, and 150 up for the page button.
    EXPECT_EQ(Scroll() - ptStart, (POINT{2 * nHeight / 3, 0}));
    ClickControl(CMD_PAGE_UP);
    EXPECT_EQ(Scroll() - ptStart, (POINT{2 * nHeight / 3, -nHeight / 2}));
    ClickControl(CMD_PAGE_LEFT);
    PressKey(VK_DOWN);
    // Left and down undo the two moves exactly, so the button and the key of one axis must go
    // equally far.
    EXPECT_EQ(Scroll(), ptStart);

    PickItem(CMD_CENTRE_START_HOUSE);
    PlayTicks(2);
    EXPECT_TRUE(MainView()->ShowsCell(StartHouse()->x1, StartHouse()->y1));
}

TEST_F(Dispatcher, AltSCyclesTheSpeed)
{
    // This period is not in the cycle, so the first press has to bring it to the cycle's start.
    nTickPeriod = 500;
    for (const S32 nPeriod : {71, 35, 0, 71}) {
        PressAltKey('s');
        EXPECT_EQ(nTickPeriod, nPeriod);
    }
}

TEST_F(Dispatcher, AnsweringNoKeepsTheGameRunning)
{
    // The answer must be ready beforehand, because the box waits for it as soon as it opens.
    AnswerNextBox(IDNO);
    PickItem(CMD_QUIT);
    PlayTicks(3);
    EXPECT_EQ(ShownBoxes().back().sText, "Spiel beenden?");
    EXPECT_TRUE(bInGameLoop && MainView());
}

TEST_F(Dispatcher, AMineAsksForItsOreBestFirst)
{
    const POINT ptCell = FindCell([](int x, int y) { return cMiningPlace::IsPossible(x, y, false); });
    PickItem(CMD_BUILD_MINE);
    ClickCell(ptCell);
    KeepScreenshot("ore-menu");
    // Ranked before the mine exists, to have the expected first item of the menu.
    const int nBestOre = cMiningPlace::RankKinds(ptCell.x, ptCell.y)[0];

    // Steel is not an ore that this menu offers, so the command must not choose anything. The
    // click that follows, where the menu opened under the mouse, takes the first item.
    SendMessageA(hMainWnd, WM_COMMAND, CMD_MATERIAL_STEEL);
    Click(MousePosition());
    EXPECT_FALSE(NewestPlace(WORKPLACE_Mining)) << "It must wait for the gap between two ticks";
    PlayTicks(2);

    const auto* pMine = static_cast<cMiningPlace*>(NewestPlace(WORKPLACE_Mining));
    ASSERT_TRUE(pMine);
    EXPECT_EQ((POINT{pMine->x1, pMine->y1}), ptCell);
    EXPECT_EQ(pMine->nOreKind, nBestOre);
    EXPECT_EQ(ObjectInPanel(), pMine);
    // The stray steel command must not have started a ladder or a bridge either.
    EXPECT_FALSE(NewestPlace(WORKPLACE_Ladder) || NewestPlace(WORKPLACE_Bridge) || OpenPopUp());
}

TEST_F(Dispatcher, TheMaterialMenuKeepsASavedOrderUnlessItIsDamaged)
{
    const POINT ptTop = FindCell([](int x, int y) {
        return cLadderPlace::IsPossible(x, y, 0, false) && cLadderPlace::IsPossible(x, y, 2, false);
    });
    const auto MenuFor = [&](std::array<S32, 3> anOrder) {
        MaterialMenuOrder = anOrder;
        PickItem(CMD_BUILD_LADDER);
        DragCells(ptTop, ptTop + POINT{0, 2});
        const std::vector<int> anItems = ShownItems(OpenPopUp());
        // Moving the mouse away and letting time pass closes the menu without a choice. Nothing is
        // built, so the same site serves for the next order.
        MoveMouse({630, 5});
        AdvanceClock(1000);
        EXPECT_FALSE(OpenPopUp());
        return anItems;
    };
    // A new arrangement of the same three items is kept as saved.
    EXPECT_THAT(MenuFor({5149, 5150, 5148}), ElementsAre(5149, 5150, 5148));
    // 5006 is not one of the three, so the whole order is given up for the default one.
    EXPECT_THAT(MenuFor({5149, 5006, 5148}), ElementsAre(5148, 5149, 5150));
}

cWorkPlace* OrderTunnel()
{
    const POINT ptFace = FindCell([](int x, int y) {
        // Tried as a start and at full length, as the drag passes through both.
        return cDigPlace::IsPossible(0, x, y, 0, false) && cDigPlace::IsPossible(0, x, y, 3, false);
    });
    return BuildTunnel(ptFace, ptFace + POINT{3, 0});
}

TEST_F(Dispatcher, TheContextMenuOffersWhatTheObjectCanDoAndPassesTheOrderOn)
{
    cWorkPlace* pTunnel = OrderTunnel();
    ASSERT_TRUE(pTunnel);
    ClickObject(pTunnel, MOUSE_Right);
    KeepScreenshot("context-menu");
    EXPECT_THAT(ShownItems(OpenPopUp()), testing::IsSupersetOf({CMD_PIN_NOTE, CMD_DESTROY}));
    EXPECT_THAT(ShownItems(OpenPopUp()), testing::Each(testing::Ne(CMD_SHOW_OBJECT)));

    PickItem(CMD_DESTROY);
    // The order goes through the tunnel itself, which needs some ticks to disappear.
    EXPECT_TRUE(PlayUntil([] { return !NewestPlace(WORKPLACE_DigHorz); }, 50));
}

TEST_F(Dispatcher, ANoteForAPlaceThatGoesBeforeItIsPutIsPinnedToNothing)
{
    cWorkPlace* pTunnel = OrderTunnel();
    ASSERT_TRUE(pTunnel);
    ClickObject(pTunnel, MOUSE_Right);
    PickItem(CMD_PIN_NOTE);
    // The main window remembers the tunnel until the note is put down.
    EXPECT_EQ(pMainWindow->pPinTarget, pTunnel);

    pTunnel->Command(WORKPLACE_CMD_Remove);
    ASSERT_TRUE(PlayUntil([] { return !NewestPlace(WORKPLACE_DigHorz); }, 50));
    // The pointer has to be cleared when the tunnel goes, or the note would be pinned to a deleted
    // object.
    EXPECT_EQ(pMainWindow->pPinTarget, nullptr);
}

TEST_F(Dispatcher, ADwarfHoldsStillWhileItsMenuIsOpenAndTakesItAlongWhenItGoes)
{
    cDwarf* pOne = NewDwarf();
    cDwarf* pOther = NewDwarf();
    MoveMouse({200, 200});
    OpenContextMenu(pOne);
    EXPECT_THAT(ShownItems(OpenPopUp()), testing::IsSupersetOf({CMD_SHOW_OBJECT, CMD_OPEN_CAMERA}));
    EXPECT_THAT(ShownItems(OpenPopUp()), testing::Each(testing::Ne(CMD_PIN_NOTE)));
    EXPECT_TRUE(pOne->bFrozen);

    // The second menu takes the place of the first, so the first dwarf must thaw while the second
    // one freezes.
    OpenContextMenu(pOther);
    Settle();
    EXPECT_FALSE(pOne->bFrozen);
    EXPECT_TRUE(pOther->bFrozen);

    // Posted, so the command is still waiting when the dwarf is deleted. His menu must close at
    // once, and the late command must find nothing to show.
    PostMessageA(hMainWnd, WM_COMMAND, CMD_SHOW_OBJECT);
    delete pOther;
    EXPECT_FALSE(OpenPopUp());
    Settle();
    EXPECT_FALSE(ObjectInPanel());
}

TEST_F(Dispatcher, ADwarfIsThawedByTheEndOfItsOwnMenuAndNeverSavedFrozen)
{
    MoveMouse({200, 200});
    // Opens the material menu, which the dwarf's own menu then pushes aside. The news of its
    // closing arrives after he is frozen and must not be taken for his.
    SendMessageA(hMainWnd, WM_COMMAND, CMD_DRAG_LADDER + CMD_PLACE_OFFSET);
    cDwarf* pDwarf = NewDwarf();
    const U32 nId = pDwarf->nId;
    OpenContextMenu(pDwarf);
    Settle();
    EXPECT_TRUE(pDwarf->bFrozen) << "It was the material menu that closed";

    SaveByKey("frozen");
    LoadByKey("frozen.dms");
    // Loading makes new objects, so the dwarf is looked up by his id and the old pointer is not
    // used again.
    EXPECT_FALSE(static_cast<cDwarf*>(FindInfoById(nId))->bFrozen);
}

TEST_F(Dispatcher, MessagesAboutADeadObjectAreDropped)
{
    cDwarf* pDwarf = NewDwarf();
    // Each message carries the dwarf's address and is handled only after he has been deleted, so
    // the address must be checked before it is used.
    for (const U32 nMessage : {MSG_SELECT_OBJECT, MSG_CONTEXT_MENU, MSG_TALK, MSG_OPEN_MAP})
        PostMessageA(hMainWnd, nMessage, 1, ToParam(pDwarf));
    delete pDwarf;
    PlayTicks(2);
    EXPECT_FALSE(ObjectInPanel() || OpenPopUp());
}

TEST_F(Dispatcher, ANoteTakesAFreeHotKeyWhichThenFindsIt)
{
    // Puts up a note on the next free site and types its key while the game waits for one. Typing
    // ends the waiting, whether the key was free or not.
    const auto NoteWithKey = [](const char* szKey) {
        PickItem(CMD_BUILD_NOTE);
        ClickCell(FindCell([](int x, int y) { return cPostIt::IsPossible(x, y, nullptr); }));
        PlayTicks(2);
        bHotKeyAssign = true;
        TypeText(szKey);
        PlayTicks(2);
        EXPECT_FALSE(bHotKeyAssign);
        return static_cast<const cPostIt*>(NewestPlace(WORKPLACE_PostIt));
    };
    const cPostIt* pNote = NoteWithKey("q");
    ASSERT_TRUE(pNote);
    // The first note already has this key, so the second one is left without any.
    EXPECT_EQ(NoteWithKey("q")->nHotKey, 0u);

    // Looks 30 cells to the side, so that the note is out of view before its key is tried.
    LookAt({pNote->x1 + 30, 64});
    // Upper and lower case are different keys, so this one finds nothing.
    TypeText("Q");
    PlayTicks(2);
    EXPECT_FALSE(MainView()->ShowsCell(pNote->x1, pNote->y1));
    TypeText("q");
    PlayTicks(2);
    EXPECT_TRUE(MainView()->ShowsCell(pNote->x1, pNote->y1));
}

TEST_F(Dispatcher, TheColonyRestsHalfAnHourAfterTheLastClick)
{
    // The timer's periods without their time, which the colony would have to play through.
    const auto WaitPeriods = [](int nPeriods) {
        for (int nPeriod = 0; nPeriod < nPeriods; ++nPeriod)
            SendMessageA(hMainWnd, WM_TIMER, 88);
    };
    Click({630, 5});
    // Half an hour is 9000 periods of 200 ms. The colony is still awake after the last of them and
    // rests with the next.
    WaitPeriods(9000);
    EXPECT_EQ(nIdleState, IDLE_None);
    WaitPeriods(1);
    EXPECT_EQ(nIdleState, IDLE_Resting);
    Click({630, 5});
    // One real period after the click is enough to wake it.
    AdvanceClock(200);
    EXPECT_EQ(nIdleState, IDLE_None);
}

TEST_F(Dispatcher, TempleModeSwapsTheControlsAndTakesTheKeys)
{
    const POINT ptStart = Scroll();
    EXPECT_FALSE(FindControl(CMD_EMERGENCY_EXIT));

    // No tick passes meanwhile, so no level is needed.
    bJrMode = true;
    AllEnterJrMode();
    SetProgressBar(GAUGE_Crystals, 50);
    // In the colony the first key scrolls and the other two save and load. Here they must leave no
    // request behind.
    for (const U16 nKey : {VK_RIGHT, VK_F2, VK_F3})
        PressKey(nKey);
    EXPECT_FALSE(bSaveRequest || bReloadRequest);
    EXPECT_FALSE(FindControl(CMD_PAGE_UP) || IsWindowVisible(PaletteOf(CMD_QUIT)->hWnd));

    const auto GreenPixels = [](int nGauge) {
        const Screenshot gauge = TakeScreenshot().Part(RectInHost(FindControl(nGauge)));
        return std::ranges::count(gauge.aPixels, RGB(0, 255, 0));
    };
    // Half a gauge is 28 by 3 pixels, 84 in all. The gold gauge was not set and has none.
    EXPECT_EQ(GreenPixels(GAUGE_Crystals), 28 * 3);
    EXPECT_EQ(GreenPixels(GAUGE_Gold), 0);

    bJrMode = false;
    AllLeaveJrMode();
    EXPECT_TRUE(FindControl(CMD_PAGE_UP) && !FindControl(GAUGE_Crystals));
    // The right key pressed in temple mode must not have moved the colony's view.
    EXPECT_EQ(Scroll(), ptStart);
}

class WithoutLoading : public cGameTest {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so the option is already on the
    // command line by then.
    WithoutLoading() { sCommandLine += " /noload"; }
};

TEST_F(WithoutLoading, SaveAndLoadDoNothing)
{
    const U32 nHouseId = StartHouse()->nId;
    PressKey(VK_F2);
    PressKey(VK_F3);
    // The keys must not even leave a request, and the ticks after this give a late one the time to
    // show.
    EXPECT_FALSE(bSaveRequest || bReloadRequest);
    PlayTicks(5);
    EXPECT_EQ(StartHouse()->nId, nHouseId);
}

} // namespace
