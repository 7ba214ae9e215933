/*
 * Plays the program with random clicks, drags, keys and orders, drawn from the run's dice and
 * counted in its tally. MakeMove hands each move to the dialog, the game or the menu, whichever is
 * in front. In a game the move is picked by weight and ends in one of the few single inputs, which
 * do the counting. Boxes and file dialogs stay open for later moves to work on, and Finish brings
 * the program to its end from whatever state the moves have left.
 */
#include "random_input.h"

#include "colony/creatures/dwarf.h"
#include "colony/places/entry.h"
#include "core/application.h"
#include "core/modes.h"
#include "core/pace.h"
#include "core/text.h"
#include "game/world.h"
#include "gfx/view.h"
#include "platform/latin1.h"
#include "support/game.h"
#include "ui/main/main_window.h"
#include "ui/main/palette.h"
#include "ui/panel/info_window.h"
#include "ui/view/view_window.h"
#include "world/orders.h"

namespace {

constexpr POINT CONSOLE_SPOT = {5, 5};
constexpr int MOVES_PER_TEMPLE = 120; // then it looks for the emergency exit
constexpr int MAX_CLONED_DWARFS = 60;

// Neither holds a slash or a dot: no file is written outside the test's folder.
constexpr const char* aszFileNames[] = {"eins", "zwei", "drei"};
// The two escapes after the comma are Latin-1 letters beyond ASCII; Return, Tab, Backspace and
// Escape follow them.
constexpr std::string_view TYPED_KEYS = "abcxyzAZ0123456789 -,\xE4\xDF\r\t\b\x1B";

constexpr U16 anKeys[] = {VK_LEFT, VK_RIGHT, VK_UP,     VK_DOWN,   VK_PRIOR, VK_NEXT,
                          VK_HOME, VK_END,   VK_DELETE, VK_ESCAPE, VK_F1};

// Left out: the words that stop in the debugger, spoil the map's cells or take the brake off the tick.
constexpr const char* aszConsoleLines[] = {
    "free",     "routesound", "routemap",      "frames",   "fill",        "instant",   "title",
    "teleport", "echo",       "level",         "level %d", "speed 1%d",   "idle",      "idle 2",
    "clone %d", "mood %d",    "difficulty %d", "mood -%d", "give %d,%d0", "planes %d", "housesound %d,%d",
    "replay",   "next",       "sound %d,%d",   "previous", "panic",       "%d=,%d",
};

// Told apart by its buttons: a file dialog has the German cancel button and no Yes.
bool IsFileDialog(HWND hDialog)
{
    return GetWindowTextA(GetDlgItem(hDialog, IDCANCEL)) == "Abbrechen" && !GetDlgItem(hDialog, IDYES);
}

bool IsExpected(const ShownBox& box)
{
    return box.sText == "Spiel beenden?" || box.sCaption == "Speichern unter" || box.sCaption == "Öffnen"_l1;
}

std::vector<cFingerWindow*> ShownPalettes()
{
    std::vector<cFingerWindow*> apPalettes;
    for (cFingerWindow* pPalette : cFingerWindow::All()) {
        if (IsWindowVisible(pPalette->hWnd) && !pPalette->IsPopup())
            apPalettes.push_back(pPalette);
    }
    return apPalettes;
}

// Shifts a part given from the window's corner to host coordinates: with the window at 100, 50, a
// part at 10, 20 lands at 110, 70.
RECT PartInHost(HWND hWindow, const RECT& rcPart)
{
    return OffsetRect(rcPart, RectInHost(hWindow).left, RectInHost(hWindow).top);
}

// Its class, or its use where that tells more.
std::string NameOf(HWND hWindow)
{
    // Views share one class, so a view other than pViewWindow's counts as a camera. An empty name,
    // as for no window at all, becomes the desktop.
    std::string sName = GetClassNameA(hWindow);
    if (sName == "Delvmoor::View" && !(pViewWindow && hWindow == pViewWindow->hWnd))
        return "camera";
    if (sName == "EDIT")
        return GetDlgCtrlID(hWindow) == CONTROL_Console ? "console" : "edit field";
    return sName.empty() ? "the desktop" : sName;
}

// A party that stands ready inside, as after a long wait. The button that sends it in is the panel's.
void GatherParty(cEntryPlace& entry, int nLevel, int nParty)
{
    // Leaves an entry alone that is being dismissed or has already called workers, so a party is
    // not gathered on top of another.
    if (entry.bDismiss || entry.nWorkersCalled > 0)
        return;
    entry.nLevel = nLevel;
    entry.nTakenMask = 0;
    entry.bFound = true;
    entry.nWorkersWanted = U8(nParty);
    cWorkPlace::RevealArea(entry.x1, entry.y1);
    for (int i = 0; i < nParty; ++i)
        (new cDwarf(PROFESSION_None, entry.x1, entry.y2))
            ->SetCommand(&entry, COMMAND_GoTo, entry.x1, entry.y2);
    // Must match the number of dwarfs just made; from here on the check at the top turns further
    // parties away.
    entry.nWorkersCalled = U8(nParty);
}

} // namespace

cRandomInput::cRandomInput(int nRun) : dice(nRun)
{
    // An expected box gets no answer here and is left for WorkDialog. Any other box is a failure
    // and ends the whole process at once, since the run cannot go on behind it.
    SetBoxAnswerer([this](const ShownBox& box) -> std::optional<BoxAnswer> {
        Note("box");
        if (IsExpected(box))
            return std::nullopt;
        ADD_FAILURE() << Latin1ToUtf8(box.sCaption + ": " + box.sText);
        ExitProcess(EXIT_FAILURE);
    });
    SetFileDialogAnswerer([this](const OPENFILENAMEA&) {
        Note(bSaveRequest ? "save dialog" : "load dialog");
        return std::nullopt;
    });
}

void cRandomInput::Finish()
{
    // HoldButton may have left either button down.
    ReleaseMouse(MOUSE_Left);
    ReleaseMouse(MOUSE_Right);
    do {
        PressKey(VK_ESCAPE);
        AdvanceClock(3000);
    } while (OpenDialog());
    // Set before the window is closed, so that the question about quitting is answered with yes. A
    // game that is already closing is not asked to close again.
    SetBoxAnswerer([](const ShownBox&) { return IDYES; });
    if (pMainWindow && !bCloseGame)
        CloseHostWindow();
    AdvanceClock(3000);
}

// Time passes only at a move's end, so no file dialog opens under the hand.
void cRandomInput::MakeMove()
{
    if (OpenDialog())
        WorkDialog();
    else if (pMainWindow)
        WorkGame();
    else
        WorkMenu();
    // One move in four lets time pass: up to 299 ms, or one time in forty of these up to 2999 ms.
    if (dice.OneIn(4))
        AdvanceClock(dice.Below(dice.OneIn(40) ? 3000 : 300));
}

// Single inputs

void cRandomInput::Tap(POINT pt, MouseButton nButton)
{
    Note("inputs");
    // The window is named before the click, which may close it.
    Note("clicks on " + NameOf(WindowFromPoint(ClientToScreen(HostedWindow(), pt))));
    Click(pt, nButton);
}

void cRandomInput::Pull(POINT ptFrom, POINT ptTo, MouseButton nButton)
{
    Note("inputs");
    Note("drags");
    Drag(ptFrom, ptTo, nButton);
}

void cRandomInput::Press(U16 nKey)
{
    Note("inputs");
    Note("keys");
    PressKey(nKey, dice.OneIn(10));
}

// A whole line counts as one input.
void cRandomInput::Type(std::string_view sText)
{
    Note("inputs");
    Note("keys");
    TypeText(sText);
}

MouseButton cRandomInput::AnyButton()
{
    // Of 60 draws, 50 give the left button on average, 9 the right and 1 the middle one.
    return !dice.OneIn(6) ? MOUSE_Left : dice.OneIn(10) ? MOUSE_Middle : MOUSE_Right;
}

POINT cRandomInput::PointIn(const RECT& rc)
{
    // The right and bottom edges are left out. An empty rectangle gives its top left corner, since
    // Below returns 0 for a range of 0.
    return {rc.left + dice.Below(rc.Width()), rc.top + dice.Below(rc.Height())};
}

// Mostly in a dwarf's row, where something can be built.
POINT cRandomInput::PointInView()
{
    POINT pt = PointIn(rcMainViewArea);
    // Each dwarf in sight has an even chance to set the row, and a later one overrides an earlier;
    // the column stays random.
    for (const cDwarf* pDwarf : cDwarf::All()) {
        if (MainView() && MainView()->ShowsCell(pDwarf->x, pDwarf->y) && dice.OneIn(2))
            pt.y = CellInHost({pDwarf->x, pDwarf->y}).y;
    }
    return pt;
}

// Each kind is as likely as any other, however many windows it has.
HWND cRandomInput::AnyWindow(HWND hParent)
{
    // Groups the visible children by name, then draws a group and a window within it: with 30
    // buttons and one edit field, the field still comes up half the time. Without visible children
    // the parent itself is returned.
    std::map<std::string, std::vector<HWND>> kinds;
    EnumChildWindows(hParent, [&](HWND hChild) {
        if (IsWindowVisible(hChild))
            kinds[NameOf(hChild)].push_back(hChild);
    });
    return kinds.empty() ? hParent
                         : dice.OneOf(std::next(kinds.begin(), dice.Below(int(kinds.size())))->second);
}

// Where the hand is

void cRandomInput::WorkDialog()
{
    const HWND hDialog = OpenDialog();
    if (dice.OneIn(6)) {
        UseDesktop();
    } else if (!IsFileDialog(hDialog)) {
        // The box that quits gets a yes only one time in eight, so that runs stay in the game for
        // longer; other boxes get it every second time.
        const bool bQuits = GetWindowTextA(hDialog) == "DELVMOOR";
        const HWND hButton = GetDlgItem(hDialog, dice.OneIn(bQuits ? 8 : 2) ? IDYES : IDNO);
        if (hButton)
            Tap(CentreInHost(hButton));
        else
            Press(VK_RETURN);
    } else if (dice.OneIn(2)) {
        Press(dice.OneOf(anKeys));
    } else {
        // The backspaces clear up to 40 characters already in the field, so that the name stands
        // there alone.
        Type(std::string(40, '\b') + dice.OneOf(aszFileNames) + '\r');
    }
}

void cRandomInput::WorkMenu()
{
    if (dice.OneIn(3))
        return Press(dice.OneOf(anKeys));

    // Anywhere but on the button that ends the program, which the other page has in the same place.
    constexpr int LAST_BUTTON = cMenuWindow::BUTTONS_PER_PAGE - 1;
    const auto ButtonInHost = [](int nButton) {
        return PartInHost(pMenuWindow->hWnd, pMenuWindow->ButtonRect(nButton));
    };
    const int nButton = dice.Below(LAST_BUTTON);
    // One click in four goes anywhere in the window and can land on the last button after all,
    // hence the check below. The others aim at a button from 0 to LAST_BUTTON - 1.
    const POINT pt = PointIn(dice.OneIn(4) ? RectInHost(pMenuWindow->hWnd) : ButtonInHost(nButton));
    if (!PtInRect(ButtonInHost(LAST_BUTTON), pt))
        Tap(pt, AnyButton());
    if (pMainWindow)
        Note("games started");
}

void cRandomInput::WorkGame()
{
    struct Move {
        int nWeight;
        void (cRandomInput::*pfnMake)();
    };
    // The weights add up to 192, so ClickWindow comes up 70 times in 192. ByWeight takes the rows
    // off the draw in order: 95 - 20 = 75, 75 - 70 = 5, 5 - 24 is below zero, which picks
    // DragWindow.
    static constexpr Move aAnywhere[] = {
        {20, &cRandomInput::ClickAnywhere}, {70, &cRandomInput::ClickWindow},
        {24, &cRandomInput::DragWindow},    {6, &cRandomInput::HoldButton},
        {10, &cRandomInput::Hover},         {30, &cRandomInput::PressAnyKey},
        {2, &cRandomInput::UseDesktop},     {4, &cRandomInput::UseConsole},
        {2, &cRandomInput::UseFiles},       {24, &cRandomInput::ClosePopUps},
    };
    static constexpr Move aInColony[] = {
        {40, &cRandomInput::UsePalette}, {60, &cRandomInput::ClickObject},  {80, &cRandomInput::ClickPanel},
        {3, &cRandomInput::EnterTemple}, {2, &cRandomInput::LetColonyGrow},
    };

    // Back to 0 outside a temple, so the value 1 marks the first move of each visit and the visit
    // is counted once.
    nMovesInTemple = bJrMode ? nMovesInTemple + 1 : 0;
    if (nMovesInTemple == 1)
        Note("temples entered");
    Note(bJrMode ? "moves in temples" : "moves in the colony");

    // An open menu is used four times out of five. Without a main view or outside the game loop
    // only the moves from aAnywhere are made, because the others need both.
    if (OpenPopUp() && !dice.OneIn(5))
        UsePopUp();
    else if (dice.OneIn(2) || !MainView() || !bInGameLoop)
        (this->*dice.ByWeight(aAnywhere).pfnMake)();
    else if (bJrMode)
        Steer();
    else
        (this->*dice.ByWeight(aInColony).pfnMake)();
}

// Moves for any moment of a game

void cRandomInput::ClickAnywhere()
{
    const POINT pt = PointIn(RectInHost(hMainWnd));
    Tap(pt, AnyButton());
}

void cRandomInput::ClickIn(HWND hWindow)
{
    // The emergency exit would end most visits before they have begun.
    if (GetDlgCtrlID(hWindow) == CMD_EMERGENCY_EXIT)
        return;
    const POINT pt = PointIn(RectInHost(hWindow));
    // One time in six a second click follows, at the same point, unless the first has opened a
    // dialog.
    for (int nClicks = dice.OneIn(6) ? 2 : 1; nClicks > 0 && !OpenDialog(); --nClicks)
        Tap(pt, AnyButton());
}

void cRandomInput::ClickWindow()
{
    ClickIn(AnyWindow(hMainWnd));
}

void cRandomInput::ClickPanel()
{
    const HWND hControl = AnyWindow(pInfoWindow->hWnd);
    if (dice.OneIn(4)) {
        const POINT ptFrom = PointIn(RectInHost(hControl));
        // The end may lie up to 8 pixels outside the control, so that some drags are released
        // beside it.
        Pull(ptFrom, PointIn(InflateRect(RectInHost(hControl), 8, 8)));
    } else {
        ClickIn(dice.OneIn(4) ? pInfoWindow->hWnd : hControl);
    }
}

void cRandomInput::DragWindow()
{
    const POINT ptFrom = PointIn(RectInHost(AnyWindow(hMainWnd)));
    const POINT ptTo = PointIn(InflateRect(RectInHost(hMainWnd), 60, 60));
    Pull(ptFrom, ptTo, dice.OneIn(3) ? MOUSE_Right : MOUSE_Left);
}

// It stays down through the next moves, until one of them clicks with it.
void cRandomInput::HoldButton()
{
    MoveMouse(PointIn(RectInHost(AnyWindow(hMainWnd))));
    PressMouse(dice.OneIn(2) ? MOUSE_Right : MOUSE_Left);
}

void cRandomInput::Hover()
{
    MoveMouse(PointIn(RectInHost(AnyWindow(hMainWnd))));
    AdvanceClock(dice.Below(1500));
}

void cRandomInput::PressAnyKey()
{
    if (dice.OneIn(2))
        Press(dice.OneOf(anKeys));
    else
        Type(std::string(1, dice.OneOf(TYPED_KEYS)));
}

void cRandomInput::UseDesktop()
{
    if (dice.OneIn(2)) {
        Note("resizes");
        ResizeHostWindow(dice.OneIn(2) ? SIZE{640, 480}
                                       : SIZE{dice.Between(200, 1024), dice.Between(150, 768)});
    } else if (pMainWindow && dice.OneIn(3)) {
        CloseHostWindow();
    } else {
        ActivateHostWindow(false);
        ActivateHostWindow(true);
    }
}

void cRandomInput::UseConsole()
{
    Tap(CONSOLE_SPOT);
    if (GetDlgCtrlID(GetFocus()) != CONTROL_Console)
        return;
    if (nDebugPlanes != 0)
        Type("planes\r"); // off again: drawing them takes longer than all the rest
    const std::string_view sPattern = dice.OneOf(aszConsoleLines);
    // The limit is tested before the line is typed, so one clone command may still carry the
    // number past it.
    if (sPattern.starts_with("clone") && cRingList<cDwarf>::Count(cDwarf::pFirst) > MAX_CLONED_DWARFS)
        return;
    const int nFirst = dice.Below(dice.OneIn(2) ? 10 : 70);
    Note("console lines");
    // Surplus numbers are ignored by patterns with fewer places. With 7 and 12, "give %d,%d0"
    // becomes "give 7,120". Each pattern is a whole literal, so data() ends in a null as Format
    // needs.
    Type(Format(sPattern.data(), nFirst, dice.Below(sPattern.starts_with("planes") ? 1 : 50)) + '\r');
    if (!dice.OneIn(8))
        Type("close\r");
}

void cRandomInput::UseFiles()
{
    Press(dice.OneIn(3) ? VK_F3 : VK_F2);
}

// Most of them halt the game, or hide it.
void cRandomInput::ClosePopUps()
{
    for (const int nButton : {CMD_CLOSE, CMD_STONES_CLOSE, CMD_MAP_CLOSE}) {
        if (const HWND hButton = FindControl(nButton); hButton && !OpenDialog())
            Tap(CentreInHost(hButton));
    }
}

// Moves in the colony

void cRandomInput::UsePalette()
{
    // Half the draws take the earthworks; the rest may find no palette in sight, and OneOf then
    // gives the null tested below.
    const cFingerWindow* pPalette =
        dice.OneIn(2) ? PaletteOf(CMD_GROUP_EARTHWORKS) : dice.OneOf(ShownPalettes());
    if (!pPalette || pPalette->IsPopup())
        return;
    if (!pPalette->IsOpen())
        Tap(PointIn(PartInHost(pPalette->hWnd, pPalette->HandleCell())));
    // Draws one number more than there are items, so that the cell after the last item is tried
    // too: with 5 items, 0 to 5.
    const int nItem = dice.Below(int(ShownItems(pPalette).size()) + 1);
    const POINT ptItem = PointIn(PartInHost(pPalette->hWnd, pPalette->ItemCell(nItem)));
    Tap(ptItem, AnyButton());

    // Whatever was picked, it is tried on the ground.
    if (OpenDialog() || !MainView())
        return;
    const POINT ptSite = PointInView();
    if (dice.OneIn(3))
        Tap(ptSite);
    else
        Pull(ptSite, ptSite + POINT{dice.Between(-200, 200), dice.Between(-120, 120)});
}

void cRandomInput::UsePopUp()
{
    const cFingerWindow* pPopUp = OpenPopUp();
    Note(pPopUp == pMainWindow->pContextMenu ? "context menus" : "follow-up menus");
    const int nItem = dice.Below(int(ShownItems(pPopUp).size()));
    Tap(PointIn(PartInHost(pPopUp->hWnd, pPopUp->ItemCell(nItem))));
}

// One of each kind is as likely as any other. The view jumps there, as from a list.
void cRandomInput::ClickObject()
{
    std::map<int, std::vector<const cInfo*>> kinds;
    // The key gives each pair of class and subkind its own number, as long as subkinds stay below
    // INFO_NumOfSubKinds.
    for (const cInfo* pInfo : cInfo::All())
        kinds[pInfo->nClass * INFO_NumOfSubKinds + pInfo->nSubKind].push_back(pInfo);
    if (kinds.empty())
        return;
    const cInfo* pInfo = dice.OneOf(std::next(kinds.begin(), dice.Below(int(kinds.size())))->second);
    // The position is copied because the object may be gone once the clock has moved. The view and
    // the dialogs are checked again afterwards for the same reason.
    const POINT ptWorld = pInfo->GetPos();
    MainView()->CenterOn(ptWorld.x, ptWorld.y);
    AdvanceClock(TICK_PERIOD_Normal);
    if (MainView() && !OpenDialog())
        Tap(CellInHost({ptWorld.x / TILE_SIZE, ptWorld.y / TILE_SIZE}),
            dice.OneIn(2) ? MOUSE_Right : MOUSE_Left);
}

// Minutes of orders and work between two frames, so that there is something to click on.
void cRandomInput::LetColonyGrow()
{
    // At most 40 * 14 = 560 ticks. The mode is tested before each order, so the growth stops once
    // a temple has been entered.
    QueueWorldChange([this] {
        for (int nOrder = 0; nOrder < 40 && !bJrMode; ++nOrder) {
            orders.GiveOne();
            for (int nTick = 0; nTick < 14; ++nTick)
                TickObjects();
        }
    });
}

void cRandomInput::EnterTemple()
{
    auto* pEntry = static_cast<cEntryPlace*>(pKindFirst[WORKPLACE_Entry]);
    // Takes two moves at least: one without anybody inside queues a party, and a later one finds
    // it there and presses the button that sends it in.
    if (pEntry && pEntry->nInside > 0) {
        ShowInPanel(pEntry);
        Settle();
        if (const HWND hButton = FindControl(CMD_SEND_TO_TEMPLE))
            Tap(CentreInHost(hButton));
    } else if (pEntry) {
        const int nLevel = dice.Between(1, TEMPLE_NumOfLevels);
        QueueWorldChange(pEntry, [=, nParty = dice.Between(1, 5)] { GatherParty(*pEntry, nLevel, nParty); });
    }
}

// Moves in a temple

void cRandomInput::Steer()
{
    const HWND hExit = FindControl(CMD_EMERGENCY_EXIT);
    // The exit is first used on move 121 of a visit. Otherwise half the moves click, an eighth
    // type a space and three eighths press an arrow key, whose four codes run from VK_LEFT to
    // VK_DOWN without a gap.
    if (hExit && nMovesInTemple > MOVES_PER_TEMPLE)
        Tap(CentreInHost(hExit));
    else if (dice.OneIn(2))
        Tap(PointInView());
    else if (dice.OneIn(4))
        Type(" ");
    else
        Press(U16(dice.Between(VK_LEFT, VK_DOWN)));
    AdvanceClock(dice.Below(600));
}
