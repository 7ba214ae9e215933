// Where the process's main thread and the game threads meet: reports go one way, pictures the other.
#pragma once

#include "platform/resource_format.h"
#include "platform/windows/screen.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

class cHostWindow;

class cHostLink {
public:
    // The function is called, on a game thread, whenever there is something new to show.
    explicit cHostLink(std::function<void()> wakeHostThread) : wakeHost(std::move(wakeHostThread)) {}

    // For the main thread

    // Has a game thread make the call.
    void Report(std::function<void()> call);
    void ReportPlace(const RECT& rc);
    void ShowNews(cHostWindow& window);

    // For a game thread

    void StartThreads();

private:
    void DeliverReports();
    void PublishScreen();

    const std::function<void()> wakeHost;

    // What the host's window is known to have. Only game threads use these.
    RECT rcAgreed;
    HICON hAgreedIcon;

    std::atomic<bool> bAnyReports = false;
    std::mutex reportMutex;
    std::vector<std::function<void()>> aReports;

    std::mutex newsMutex; // guards the rest
    Surface frame;
    cRegion changed;
    HostWindowLook look;
    std::optional<RECT> rcNewPlace;
    std::optional<Icon> newIcon;
    std::optional<POINT> ptWarp;
};
