#include "platform/host/host_link.h"

#include "platform/host/host_window.h"
#include "platform/resources.h"
#include "platform/system/scheduler.h"
#include "platform/threads.h"
#include "platform/windows/input.h"

#include <utility>

namespace {

constexpr U32 SHORTEST_FRAME = 8; // milliseconds

} // namespace

void cHostLink::Report(std::function<void()> call)
{
    {
        const std::lock_guard lock(reportMutex);
        aReports.push_back(std::move(call));
        bAnyReports = true;
    }
    WakeScheduler();
}

// A place that came from the host is not sent back, where it would fight the player's hand.
void cHostLink::ReportPlace(const RECT& rc)
{
    Report([this, rc] {
        if (HostRect() != rcAgreed)
            return; // the program has moved the window meanwhile
        PlaceHostedWindow(rc);
        rcAgreed = HostRect();
    });
}

void cHostLink::ShowNews(cHostWindow& window)
{
    // The desktop may take its time over a new look or place, and the game must not wait for that.
    std::unique_lock lock(newsMutex);
    if (!look.bShown)
        return;
    const HostWindowLook newLook = look;
    const auto rcPlace = std::exchange(rcNewPlace, std::nullopt);
    const auto icon = std::exchange(newIcon, std::nullopt);
    const auto ptPointer = std::exchange(ptWarp, std::nullopt);
    lock.unlock();

    window.SetLook(newLook);
    if (rcPlace)
        window.SetPlace(*rcPlace);
    if (icon)
        window.SetIcon(*icon);
    if (ptPointer)
        window.WarpPointer(*ptPointer);

    lock.lock();
    window.Present(frame, std::exchange(changed, {}));
}

// These get the turn only while the program's threads wait, so no half-drawn picture is ever shown.
void cHostLink::StartThreads()
{
    LaunchServiceThread("Input thread", [this] {
        while (WaitUntil([this] { return bAnyReports.load(); }, NEVER, "the player"))
            DeliverReports();
    });
    LaunchServiceThread("Display thread", [this] {
        for (Instant nNextFrame = 0; WaitUntil(HasScreenChanged, NEVER, "a change on the screen");) {
            if (const Instant nNow = Now(); nNow < nNextFrame)
                Sleep(static_cast<U32>(nNextFrame - nNow));
            nNextFrame = DeadlineIn(SHORTEST_FRAME);
            PublishScreen();
            wakeHost();
        }
    });
}

void cHostLink::DeliverReports()
{
    std::unique_lock lock(reportMutex);
    const std::vector<std::function<void()>> aCalls = std::exchange(aReports, {});
    bAnyReports = false;
    lock.unlock();
    for (const auto& call : aCalls)
        call();
}

void cHostLink::PublishScreen()
{
    const std::lock_guard lock(newsMutex);
    for (const RECT& rc : RefreshScreenCopy(frame))
        changed.AddRoughly(rc);
    look = DescribeHostWindow();
    if (std::exchange(rcAgreed, look.rc) != look.rc)
        rcNewPlace = look.rc;
    if (std::exchange(hAgreedIcon, look.hIcon) != look.hIcon)
        newIcon = DecodeIcon(FindResourceA(RT_ICON, LOWORD(look.hIcon.nValue)));
    if (const std::optional<POINT> pt = TakePointerWarp())
        ptWarp = pt;
}
