/*
 * Shows a small animated window in the middle of the screen until it is hidden. Creating the
 * dialog leads to SetUpSplash through WM_INITDIALOG, and closing it leads to HideSplash. hSplash
 * is null while there is no window, which makes repeated calls of either function harmless.
 */
#include "core/splash.h"

#include "platform/dialogs.h"
#include "platform/window.h"

#include <utility>

namespace {

constexpr U16 DIALOG_Splash = 6999;
constexpr U16 ANIMATION_Splash = 6998; // the control's id, and that of its resource
constexpr SIZE SPLASH_SIZE = {324, 68};

HWND hSplash;

void SetUpSplash(HWND hDialog)
{
    SetWindowTextA(hDialog, "Delvmoor");
    const HWND hAnimation = GetDlgItem(hDialog, ANIMATION_Splash);
    MoveWindow(hAnimation, {0, 0, SPLASH_SIZE.cx, SPLASH_SIZE.cy});

    // On a screen 1024 wide, x is (1024 - 324) / 2 = 350.
    const int x = (GetSystemMetrics(SM_CXSCREEN) - SPLASH_SIZE.cx) / 2;
    const int y = (GetSystemMetrics(SM_CYSCREEN) - SPLASH_SIZE.cy) / 2;
    SetWindowPos(hDialog, {x, y, x + SPLASH_SIZE.cx, y + SPLASH_SIZE.cy}, SWP_NOACTIVATE);

    if (Animate_Open(hAnimation, ANIMATION_Splash))
        Animate_Play(hAnimation);
}

bool SplashProc(HWND hDialog, UINT nMessage, WPARAM, LPARAM)
{
    switch (nMessage) {
    case WM_INITDIALOG: SetUpSplash(hDialog); return true;
    case WM_CLOSE: HideSplash(); return true;
    default: return false;
    }
}

} // namespace

void ShowSplash()
{
    if (!hSplash)
        hSplash = CreateDialogA(DIALOG_Splash, SplashProc);
}

void HideSplash()
{
    // The handle is cleared before the dialog ends, so a nested call finds nothing left to close.
    if (hSplash)
        EndDialog(std::exchange(hSplash, nullptr));
}
