// From a palette's build command, through the view's placement and perhaps a follow-up menu, to the new
// workplace. That is made between two ticks, and checks its site once more then.
#include "colony/places/bridge.h"
#include "colony/places/cave.h"
#include "colony/places/dig.h"
#include "colony/places/house.h"
#include "colony/places/ladder.h"
#include "colony/places/lift.h"
#include "colony/places/mine.h"
#include "colony/places/plantation.h"
#include "colony/places/post_it.h"
#include "colony/places/sign.h"
#include "core/application.h"
#include "ui/main/build_commands.h"
#include "ui/main/main_window.h"
#include "ui/main/palette.h"
#include "ui/popups/blueprints.h"
#include "ui/view/view_window.h"
#include "world/orders.h"

#include <utility>

namespace {

constexpr POINT FIRST_ITEM_CENTRE = {72, 24}; // a follow-up menu opens with this under the pointer

// Indexed by ore kind, so the entries must stay in the order of the ORE_ constants.
constexpr Command aOreCommands[ORE_NumOfKinds] = {CMD_ORE_IRON, CMD_ORE_GOLD, CMD_ORE_COAL, CMD_ORE_CRYSTAL,
                                                  CMD_ORE_MYSTRIUM};

// Runs inside a queued change, so it only posts. The main window checks that the object is still
// live when the message arrives, and then shows it in the panel.
void ShowWhenMade(cInfo* pPlace)
{
    PostMessageA(hMainWnd, MSG_SELECT_OBJECT, 0, ToParam(pPlace));
}

// The arguments are captured by value, because the change may run after the caller's variables are
// gone.
template <class Place, class... Arguments>
void Build(Arguments... arguments)
{
    QueueWorldChange([=] { new Place(arguments...); });
}

template <class Place, class... Arguments>
void BuildAndShow(Arguments... arguments)
{
    QueueWorldChange([=] { ShowWhenMade(new Place(arguments...)); });
}

// A null target, or one that is not a workplace, makes the cast yield null, and the note is then
// made without a place to hang on.
void PinNote(POINT ptCell, cInfo* pTarget)
{
    auto* pPlace = dynamic_cast<cWorkPlace*>(pTarget);
    QueueWorldChange(pPlace, [=] { ShowWhenMade(new cPostIt(ptCell.x, ptCell.y, pPlace)); });
}

// The shape of the drag decides between a tunnel and a cave.
void Excavate(POINT ptStart, POINT ptEnd)
{
    // A drag from (10, 5) to (14, 5) gives dx 4 and dy 0, so a tunnel 4 long. Ending at (14, 3) it
    // gives dy -2, so a cave. The signs carry the direction. With dx 0 nothing is built.
    const auto [dx, dy] = ptEnd - ptStart;
    if (dx != 0 && dy == 0)
        Build<cDigPlace>(WORKPLACE_DigHorz, ptStart.x, ptStart.y, dx);
    else if (dx != 0)
        Build<cCavePlace>(ptStart.x, ptStart.y, dx, dy);
}

// The items keep the order in which RankKinds returns the kinds. A number outside the table is
// skipped, since it would index past the end of aOreCommands.
cFingerItems OreMenu(POINT ptCell)
{
    cFingerItems menu(CMD_BUILD_MINE);
    for (const U8 nOre : cMiningPlace::RankKinds(ptCell.x, ptCell.y)) {
        if (nOre < ORE_NumOfKinds)
            menu.AddSubItem(cFingerItems(aOreCommands[nOre]));
    }
    return menu;
}

// One entry that is no material resets the whole order, since a menu item sends its number as a
// command and a foreign number would set off something else.
cFingerItems MaterialMenu(int nWayCommand)
{
    // The order comes from a saved game.
    if (!std::ranges::all_of(MaterialMenuOrder, IsMaterialCommand))
        MaterialMenuOrder = MATERIAL_MENU_Default;
    cFingerItems menu(nWayCommand);
    for (const S32 nCommand : MaterialMenuOrder)
        menu.AddSubItem(cFingerItems(nCommand));
    return menu;
}

bool IsPlacedByOneClick(int nCommand)
{
    return IsHouseCommand(nCommand) || IsPlantationCommand(nCommand) || nCommand == CMD_BUILD_LIFT ||
           nCommand == CMD_BUILD_MINE || nCommand == CMD_BUILD_NOTE || nCommand == CMD_BUILD_SIGN;
}

bool IsDraggedOut(int nCommand)
{
    return nCommand == CMD_BUILD_BRIDGE || nCommand == CMD_BUILD_CAVE || nCommand == CMD_BUILD_TUNNEL ||
           nCommand == CMD_BUILD_LADDER;
}

} // namespace

// Handles both ends of a placement. A palette command starts one in the view; a number that fits
// no test is taken as a finished one, and CMD_PLACE_OFFSET is subtracted to get back what was
// placed. Ore and material commands answer the follow-up menu and use the cells that OnCommit
// stored. False lets the dispatcher try elsewhere.
bool cMainWindow::OnBuildCommand(int nCommand, bool bRightClick)
{
    if (!pViewWindow)
        return false;

    // The right click is tested first, or it would begin a placement too. Dragged commands have no
    // such case and start the same way with either button.
    if (IsPlacedByOneClick(nCommand) && bRightClick)
        PostShowBlauPause(FindBuildPair(nCommand));
    else if (IsPlacedByOneClick(nCommand))
        pViewWindow->BeginPlacement(nCommand);
    else if (IsDraggedOut(nCommand))
        pViewWindow->BeginAreaPlacement(nCommand, true);
    else if (IsOreCommand(nCommand))
        BuildAndShow<cMiningPlace>(FindBuildPair(nCommand), ptPendingCell.x, ptPendingCell.y);
    else if (IsMaterialCommand(nCommand))
        BuildWay(FindBuildPair(nCommand));
    else
        return OnCommit(nCommand - CMD_PLACE_OFFSET, pViewWindow->ptAnchorCell, pViewWindow->ptEndCell);
    return true;
}

bool cMainWindow::OnCommit(int nPlaced, POINT ptCell, POINT ptEnd)
{
    const auto [x, y] = ptCell;
    switch (nPlaced) {
    case CMD_BUILD_LIFT: Build<cLiftPlace>(x, y, nullptr); break;
    case CMD_BUILD_SIGN: Build<cSign>(x, y); break;
    case CMD_BUILD_NOTE: PinNote(ptCell, nullptr); break;
    // The exchange empties the target, so that one choice in the context menu serves one note.
    case CMD_BUILD_PINNED_NOTE: PinNote(ptCell, std::exchange(pPinTarget, nullptr)); break;
    case CMD_DRAG_TUNNEL:
    case CMD_DRAG_CAVE: Excavate(ptCell, ptEnd); break;
    case CMD_BUILD_MINE:
    case CMD_DRAG_LADDER:
    case CMD_DRAG_BRIDGE:
        // The kind of ore or material is still open. The place is kept in these fields until the
        // menu's command comes back through OnBuildCommand, and must be stored before the menu is
        // built, which reads it.
        nPendingCommit = nPlaced;
        ptPendingCell = ptCell;
        ptPendingEnd = ptEnd;
        OpenFollowUpMenu();
        break;
    default:
        if (IsHouseCommand(nPlaced))
            BuildAndShow<cHousePlace>(FindBuildPair(nPlaced), x, y);
        else if (IsPlantationCommand(nPlaced))
            BuildAndShow<cGrowingPlace>(FindBuildPair(nPlaced), x, y);
        else
            return false;
    }
    return true;
}

void cMainWindow::OpenFollowUpMenu()
{
    const cFingerItems menu =
        nPendingCommit == CMD_BUILD_MINE
            ? OreMenu(ptPendingCell)
            : MaterialMenu(nPendingCommit == CMD_DRAG_LADDER ? CMD_BUILD_LADDER : CMD_BUILD_BRIDGE);
    // The menu's corner is moved back from the pointer: at (300, 200) in the window it opens at
    // (228, 176).
    new cFingerWindow(hWnd, ScreenToClient(hWnd, GetCursorPos()) - FIRST_ITEM_CENTRE, {menu}, FINGER_POPUP);
}

// A ladder takes one column and two rows, a bridge two columns and one row, so the drag's other
// end coordinate is dropped. If the pending commit is a mine, nothing is built.
void cMainWindow::BuildWay(int nMaterial)
{
    if (nPendingCommit == CMD_DRAG_LADDER)
        BuildAndShow<cLadderPlace>(ptPendingCell.x, ptPendingCell.y, ptPendingEnd.y, nMaterial);
    else if (nPendingCommit == CMD_DRAG_BRIDGE)
        BuildAndShow<cBridgePlace>(ptPendingCell.x, ptPendingEnd.x, ptPendingCell.y, nMaterial);
}
