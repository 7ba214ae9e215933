/*
 * Runs small programs through RunOnHost, each in a death test's child process, and checks the exit
 * code or signal that ends it. RunAndExit first clears the display variables and picks the
 * drivers, so the result does not depend on the desktop that the tests run on.
 */
#include "platform/host/host.h"
#include "platform/system/scheduler.h"
#include "platform/window.h"
#include "support/machine.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

namespace {

// For a death test's own process. Without a driver, SDL is left to find none.
[[noreturn]] void RunAndExit(const char* szDriver, const std::function<int()>& program)
{
    for (const char* szVariable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"})
        unsetenv(szVariable);
    if (szDriver)
        setenv("SDL_VIDEODRIVER", szDriver, 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    RetireFromScheduler();
    ExitProcess(RunOnHost(program));
}

int ShowWindowAndLeaveAThreadBehind()
{
    RegisterClassA({.lpszClassName = "Plain", .lpfnWndProc = DefWindowProcA});
    const HWND hWnd =
        CreateWindowExA("Plain", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 640, 480}, nullptr);
    // This thread never ends by itself, so exit code 7 shows that the process does not wait for
    // it.
    StartThread("Straggler", [] { Sleep(INFINITE); });
    for (int nWidth = 640; nWidth < 700; ++nWidth) {
        MoveWindow(hWnd, {0, 0, nWidth, 480});
        Sleep(10);
    }
    return 7;
}

TEST(HostDeathTest, TheProcessEndsWithTheFirstThreadOrASignal)
{
    EXPECT_EXIT(RunAndExit("dummy", ShowWindowAndLeaveAThreadBehind), testing::ExitedWithCode(7), "");
    // The first thread ends here without returning a value, which counts as a failure.
    EXPECT_EXIT(RunAndExit("dummy", []() -> int { ExitThread(); }), testing::ExitedWithCode(EXIT_FAILURE),
                "");
    EXPECT_EXIT(RunAndExit("dummy", [] { return std::raise(SIGTERM); }), testing::KilledBySignal(SIGTERM),
                "");
}

TEST(HostDeathTest, WithoutADisplayNothingRunsUnseen)
{
    EXPECT_EXIT(RunAndExit(nullptr, [] { return 0; }), testing::ExitedWithCode(EXIT_FAILURE), "no display");
}

} // namespace
