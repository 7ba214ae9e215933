// Lets a drag with a hidden pointer go on for ever: the real pointer is fetched back from the window's edge,
// and the program is told where it would be without that. Unlike a desktop's relative mode this keeps the
// pointer's usual speed, and works with tablets, remote desktops and where nothing can be warped.
#pragma once

#include "platform/types.h"

#include <optional>

class cEndlessPointer {
public:
    explicit cEndlessPointer(POINT ptStart) : ptReal(ptStart), ptEndless(ptStart) {}

    // Takes each place that the desktop reports, and returns the one for the program.
    POINT MoveTo(POINT pt);

    // Where the real pointer is to be put now, if it is about to run out of the window.
    std::optional<POINT> TakeWarp(SIZE window);

private:
    POINT ptReal;
    POINT ptEndless;
    // Where it may turn up without having been moved: at a warp's end, or with a tablet at its start again.
    std::optional<POINT> ptElsewhere;
};
