#include "platform/host/endless_pointer.h"

#include "platform/rect.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

constexpr int EDGE_WIDTH = 12;

// A warp spans about half the window. No hand moves that far between two reports.
constexpr int SHORTEST_JUMP = 100;

int Distance(POINT ptOne, POINT ptOther)
{
    return std::max(std::abs(ptOne.x - ptOther.x), std::abs(ptOne.y - ptOther.y));
}

} // namespace

POINT cEndlessPointer::MoveTo(POINT pt)
{
    // Reports from before a warp may still be under way, so its end is known only by the jump.
    const int nStep = Distance(pt, ptReal);
    if (ptElsewhere && nStep >= SHORTEST_JUMP && 3 * Distance(pt, *ptElsewhere) < nStep)
        std::swap(ptReal, *ptElsewhere);
    ptEndless = ptEndless + pt - std::exchange(ptReal, pt);
    return ptEndless;
}

std::optional<POINT> cEndlessPointer::TakeWarp(SIZE window)
{
    const RECT rcInner = InflateRect({0, 0, window.cx, window.cy}, -EDGE_WIDTH, -EDGE_WIDTH);
    const POINT ptMiddle = {window.cx / 2, window.cy / 2};
    const bool bUnderWay = ptElsewhere == ptMiddle;
    if (PtInRect(rcInner, ptReal) || bUnderWay)
        return {};
    return ptElsewhere = ptMiddle;
}
