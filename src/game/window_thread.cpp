// The Window thread owns a game's windows, from the start menu's hiding to its return.

#include "core/application.h"
#include "game/threads.h"
#include "platform/resources.h"
#include "platform/window.h"
#include "ui/commands.h"
#include "ui/controls/tool_help.h"
#include "ui/main/main_window.h"
#include "ui/menu/menu_window.h"

namespace {

constexpr U16 ACCELERATORS_Game = 1;

// True for the two controls whose keys are typed text. Their keys neither act as accelerators nor
// get passed on to the main window.
bool KeepsKeysToItself(HWND hWindow)
{
    const int nId = GetDlgCtrlID(hWindow);
    return nId == CONTROL_NoteText || nId == CONTROL_Console;
}

void Deliver(const MSG& message)
{
    TranslateMessage(&message);
    DispatchMessageA(&message);
}

void Route(MSG message, HACCEL hAccelerators)
{
    ToolHelpFilter(message);
    if (message.message == WM_LBUTTONDOWN)
        bMouseClicked = true;

    const bool bSharesKeys = !KeepsKeysToItself(message.hwnd);
    // A key that was an accelerator stops here, so no window also receives it as a plain key.
    if (bSharesKeys && TranslateAcceleratorA(hMainWnd, hAccelerators, &message))
        return;
    Deliver(message);

    // A key typed into any window of the game also reaches the main window.
    const bool bKey = message.message == WM_KEYDOWN || message.message == WM_KEYUP;
    if (bKey && bSharesKeys && message.hwnd != hMainWnd) {
        message.hwnd = hMainWnd;
        Deliver(message);
    }
}

} // namespace

void WindowThread()
{
    const HWND hMenu = pMenuWindow->hWnd;
    // Read before the menu is hidden, because hiding clears WS_VISIBLE from the style.
    const U32 nStyle = U32(GetWindowLongA(hMenu, GWL_STYLE));
    const RECT rcMenu = GetWindowRect(hMenu);
    const HACCEL hAccelerators = LoadAcceleratorsA(ACCELERATORS_Game);
    ShowWindow(hMenu, SW_HIDE);

    new cMainWindow(rcMenu, nStyle, "Delvmoor");
    SetForegroundWindow(hMainWnd);
    for (MSG message; GetMessageA(&message);)
        Route(message, hAccelerators);

    // Windows lets a window be destroyed only by the thread that created it, so this has to happen
    // on the Window thread.
    DeleteWindowsExcept(pMenuWindow);
    EndGame();
    // Cleared only after EndGame has returned, when the old game's threads have been stopped.
    pMenuWindow->bGameStarted = false;
    SetForegroundWindow(hMenu);
    ShowWindow(hMenu, SW_SHOW);
}
