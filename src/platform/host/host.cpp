#include "platform/host/host.h"

#include "platform/host/audio_device.h"
#include "platform/host/host_events.h"
#include "platform/host/host_link.h"
#include "platform/host/host_window.h"
#include "platform/system/scheduler.h"
#include "platform/test_control.h"
#include "platform/threads.h"

#include <SDL.h>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <utility>

namespace {

bool IsUnseen()
{
    const std::string_view sDriver = SDL_GetCurrentVideoDriver();
    return sDriver == "dummy" || sDriver == "offscreen";
}

bool StartVideo()
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // Ctrl+C and SIGTERM end the process
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "There is no display to open a window on: %s\n", SDL_GetError());
        return false;
    }
    // SDL falls back on a driver that shows nothing, which is right only if it was asked for.
    if (const char* szAskedFor = SDL_GetHint(SDL_HINT_VIDEODRIVER);
        IsUnseen() && !(szAskedFor && *szAskedFor)) {
        std::fputs("There is no display to open a window on.\n", stderr);
        return false;
    }
    // Where plain memory can be shown, that is faster than a texture and spares loading a graphics driver.
    if (IsUnseen() || std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return true;
}

// Wakes the main thread. SDL's own wait polls every millisecond unless there is a real window, and since no
// event can come then, the thread sleeps here instead.
class cDoorbell {
public:
    void Ring()
    {
        const std::lock_guard lock(mutex);
        bRung = true;
        rung.notify_one();
        if (std::exchange(bWaitsInSdl, false)) {
            SDL_Event event = {.type = SDL_USEREVENT};
            SDL_PushEvent(&event);
        }
    }

    void Wait(bool bForEventsToo)
    {
        std::unique_lock lock(mutex);
        if (bForEventsToo && !bRung) {
            bWaitsInSdl = true;
            lock.unlock();
            SDL_WaitEvent(nullptr);
            lock.lock();
            bWaitsInSdl = false;
        } else {
            rung.wait(lock, [this] { return bRung; });
        }
        bRung = false;
    }

private:
    std::mutex mutex;
    std::condition_variable rung;
    bool bRung = false;
    bool bWaitsInSdl = false;
};

// When the first thread has ended, the others stop where they are.
int RunGameThreads(const std::function<int()>& program, cHostLink& link)
{
    int nExitCode = EXIT_FAILURE;
    link.StartThreads();
    const HANDLE hFirstThread = CreateThread("First thread", [&] { nExitCode = program(); });
    ResumeThread(hFirstThread);
    WaitForSingleObject(hFirstThread, INFINITE);
    RetireFromScheduler();
    return nExitCode;
}

int Serve(const std::function<int()>& program)
{
    cHostWindow window;
    const cAudioDevice audio;
    cDoorbell doorbell;
    cHostLink link([&] { doorbell.Ring(); });
    SetDesktopSize(window.DesktopSize());

    int nExitCode = EXIT_FAILURE;
    std::atomic<bool> bOver = false;
    std::thread supervisor([&] {
        nExitCode = RunGameThreads(program, link);
        bOver = true;
        doorbell.Ring();
    });

    while (!bOver) {
        doorbell.Wait(window.IsOpen() && !IsUnseen());
        for (SDL_Event event; SDL_PollEvent(&event);)
            HandleHostEvent(event, window, link);
        link.ShowNews(window);
    }
    supervisor.join();
    return nExitCode;
}

} // namespace

int RunOnHost(const std::function<int()>& program)
{
    const int nExitCode = StartVideo() ? Serve(program) : EXIT_FAILURE;
    SDL_Quit();
    return nExitCode;
}
