// The real machine: one window on the desktop, mouse, keyboard and sound device.
#pragma once

#include <functional>

// For the process's main thread, which serves the host while the program runs on a game thread of its own.
// Returns the program's exit code; without a display, or if its thread is cut short, EXIT_FAILURE.
int RunOnHost(const std::function<int()>& program);
