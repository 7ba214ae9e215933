// What an MCI alias stands for: something that plays by the scheduler's clock, on a thread of the layer.
#pragma once

#include "platform/system/scheduler.h"

#include <memory>
#include <optional>

class cPlayer {
public:
    virtual ~cPlayer();

    // From a frame, or from where it stands. Takes the place of a play under way, whose window hears nothing.
    virtual void Play(std::optional<std::size_t> nFrom, HWND hNotify) = 0;

protected:
    cPlayer() = default;

    // Calls Step at once and again at each moment that it returns. At NEVER the window is notified.
    void Run(std::function<Instant()> Step, HWND hNotify);

private:
    void Interrupt();

    std::shared_ptr<bool> pInterrupted;
};
