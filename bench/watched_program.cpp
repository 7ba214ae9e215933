// The game as src/main.cpp starts it, with one more thread that stands in for the player. That prints a
// line when the start menu is painted. Given any argument, it goes on to watch a new game, and prints a
// second line: per cent of a core, and the peak of resident memory in MiB.

#include "core/modes.h"
#include "figures.h"
#include "game/start_up.h"
#include "platform/host/host.h"
#include "platform/host/synthesizer.h"
#include "platform/system/scheduler.h"
#include "platform/threads.h"
#include "timing.h"
#include "ui/menu/menu_window.h"

#include <fstream>

namespace {

constexpr U32 PATIENCE = 30000; // ms
constexpr U32 SETTLING = 3000;
constexpr U32 WATCH = 20000;

void Await(const Condition& condition, const char* szWhat)
{
    Require(WaitUntil(condition, DeadlineIn(PATIENCE), szWhat), std::string("waited in vain for ") + szWhat);
}

// getrusage would count the process that has started this one.
double PeakMiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string sWord; status >> sWord && sWord != "VmHWM:";) {
    }
    double fKiB = 0;
    status >> fKiB;
    return fKiB / 1024;
}

void WatchNewGame()
{
    PostMessageA(pMenuWindow->hWnd, WM_COMMAND, MENU_Medium);
    Await([] { return bInGameLoop; }, "the new game");
    Sleep(SETTLING);

    const double fStart = ReadClock(CLOCK_PROCESS_CPUTIME_ID);
    Sleep(WATCH);
    const double fShare = (ReadClock(CLOCK_PROCESS_CPUTIME_ID) - fStart) / (WATCH / 1000.0);
    Require(IsSynthesizerReady(), "there was no music");
    std::printf("%f %f\n", 100 * fShare, PeakMiB());
}

void Play(bool bNewGame)
{
    Await([] { return pMenuWindow != nullptr; }, "the start menu");
    std::puts("painted");
    std::fflush(stdout);
    if (bNewGame)
        WatchNewGame();
    std::fflush(stdout);
    std::_Exit(EXIT_SUCCESS);
}

} // namespace

int main(int nArguments, char**)
{
    return RunOnHost([=] {
        ResumeThread(CreateThread("Player", [=] { Play(nArguments > 1); }));
        return WinMain(HINSTANCE{1}, nullptr, "", SW_SHOWNORMAL);
    });
}
