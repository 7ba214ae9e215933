// Every command of the player arrives here: from palettes, menus, buttons, keys and views.
#include "audio/music.h"
#include "audio/sound.h"
#include "colony/places/workplace.h"
#include "core/modes.h"
#include "core/pace.h"
#include "gfx/view.h"
#include "temple/control.h"
#include "ui/commands.h"
#include "ui/controls/tool_help.h"
#include "ui/main/main_window.h"
#include "ui/main/object_orders.h"
#include "ui/panel/info_window.h"
#include "ui/popups/stone_window.h"
#include "ui/view/map_window.h"

namespace {

constexpr int STONES_DELAY = 1000; // ms

// In a temple these mean something else, or nothing.
bool IsColonyOnly(int nCommand)
{
    switch (nCommand) {
    case CMD_UP:
    case CMD_DOWN:
    case CMD_LEFT:
    case CMD_RIGHT:
    case CMD_SHOW_MAP:
    case CMD_EMERGENCY_EXIT:
    case CMD_QUIT:
    case CMD_SAVE:
    case CMD_LOAD: return true;
    default: return false;
    }
}

// False, also when there is no view, lets the next handler try the command.
bool OnViewCommand(cView* pView, int nCommand)
{
    if (!pView)
        return false;

    // Both steps go by the view's height.
    const int nStepX = 2 * pView->nHeight / 3;
    // With a height of 360 a step is 240 sideways and 180 up or down.
    const int nStepY = pView->nHeight / 2;
    switch (nCommand) {
    case CMD_PAGE_UP:
    case CMD_UP: pView->ScrollBy(0, -nStepY); return true;
    case CMD_PAGE_DOWN:
    case CMD_DOWN: pView->ScrollBy(0, nStepY); return true;
    case CMD_PAGE_LEFT:
    case CMD_LEFT: pView->ScrollBy(-nStepX, 0); return true;
    case CMD_PAGE_RIGHT:
    case CMD_RIGHT: pView->ScrollBy(nStepX, 0); return true;
    case CMD_SHOW_MAP: ToggleMapWindow(); return true;
    case CMD_CENTRE_START_HOUSE: CentreMainViewOnObject(pKindFirst[WORKPLACE_House]); return true;
    case CMD_SHOW_CRASH_SITE:
        // A row of 0 counts as no crash site: the view stays put, yet the command is handled. The
        // site is kept in cells and CenterOn takes finer units, hence TILE_SIZE.
        if (ptCrashSite.y != 0)
            pView->CenterOn(ptCrashSite.x * TILE_SIZE, ptCrashSite.y * TILE_SIZE);
        return true;
    default: return false;
    }
}

// Returns false for a command that is no toggle, before anything is posted. The posted message
// comes back to the main window, which unlocks or locks the command to match the new state.
bool Switch(HWND hMain, int nToggle, bool bOn)
{
    switch (nToggle) {
    case CMD_TOGGLE_SOUNDS:
        SwitchSounds(SOUND_CAT_Background, bOn);
        // The voices button follows the sounds button, so switching sounds off and on again leaves
        // voices shown as on, even if they were off before.
        PostMessageA(hMain, MSG_ENABLE_COMMAND, CMD_TOGGLE_VOICES, bOn);
        break;
    case CMD_TOGGLE_VOICES: SwitchSounds(SOUND_CAT_Voices, bOn); break;
    case CMD_TOGGLE_MUSIC: (bOn ? MusicOn : MusicOff)(); break;
    default: return false;
    }
    PostMessageA(hMain, MSG_ENABLE_COMMAND, nToggle, bOn);
    return true;
}

// A toggle sends its plain number to switch off and the number plus CMD_ON_OFFSET to switch on, so
// both readings are tried.
bool OnToggleCommand(HWND hMain, int nCommand)
{
    return Switch(hMain, nCommand, false) || Switch(hMain, nCommand - CMD_ON_OFFSET, true);
}

// Normal, twice and four times as fast, in turn.
void CycleSpeed()
{
    // Period 0 stands for normal speed here. If TICK_PERIOD_Normal were 80, the periods would go
    // 0, 40, 20 and back to 0. Any other period, such as one set at the console, goes to the
    // double speed first.
    constexpr S32 PERIOD_Double = TICK_PERIOD_Normal / 2;
    constexpr S32 PERIOD_Fourfold = TICK_PERIOD_Normal / 4;
    nTickPeriod = nTickPeriod == PERIOD_Double     ? PERIOD_Fourfold
                  : nTickPeriod == PERIOD_Fourfold ? 0
                                                   : PERIOD_Double;
    bFastMode = false;
}

} // namespace

void cMainWindow::OnCommand(int nCommand, LPARAM lParam, int nCode)
{
    AllSetValue(nCommand, nCode);
    // Here lParam is a window handle. For build commands, further down, any lParam but 0 means a
    // right click.
    if (nCommand == CMD_PALETTE_DESTROYED) {
        OnPaletteDestroyed(FromParam<HWND>(lParam));
        return;
    }

    const bool bForTemple = bJrMode && IsColonyOnly(nCommand);
    // The handlers are asked in turn and the first that returns true ends the search. What none of
    // them takes goes to the temple, as do the colony's own commands while a temple is being
    // played, without being offered here at all.
    const bool bHandled = !bForTemple && (OnGameCommand(nCommand) || OnToggleCommand(hWnd, nCommand) ||
                                          OnViewCommand(MainView(), nCommand) || OnObjectCommand(nCommand) ||
                                          OnBuildCommand(nCommand, lParam != 0));
    if (!bHandled)
        JrOnCommand(nCommand, lParam);
}

bool cMainWindow::OnGameCommand(int nCommand)
{
    switch (nCommand) {
    case CMD_EMERGENCY_EXIT:
    case CMD_QUIT: PostMessageA(hWnd, WM_CLOSE); return true;
    case CMD_SAVE:
        CloseContextMenu(); // or its dwarf would be saved frozen, and stay so after a load
        // While loading is barred a save is refused too, and a request still waiting is withdrawn.
        bSaveRequest = !bNoLoad;
        return true;
    case CMD_LOAD: bReloadRequest = !bNoLoad; return true;
    case CMD_SPEED: CycleSpeed(); return true;
    case CMD_TOGGLE_TOOL_HELP: SetToolHelp(!bToolHelp); return true;
    case CMD_SHOW_STONES: ShowStones(); return true;
    // The timer goes on firing each second until OnTimer finds the game loop running and no temple
    // open.
    case CMD_STONES_LATER: SetTimer(hWnd, TIMER_Stones, STONES_DELAY); return true;
    default: return false;
    }
}

void cMainWindow::ShowStones()
{
    // A second one would take all windows for hidden, and they would never come back.
    if (bStonesOpen)
        return;
    new cStoneWindow(hWnd);
    pInfoPanel->SelectTabByCommand(CMD_TAB_CAMERAS);
}
