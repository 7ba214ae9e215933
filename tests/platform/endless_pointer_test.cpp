/*
 * Plays a simulated host against cEndlessPointer: a device that takes 200 equal steps and a queue
 * of reports that may lag behind it. Each report goes through MoveTo, and a warp that TakeWarp
 * asks for comes back as one more report unless the desktop cannot warp.
 */
#include "platform/host/endless_pointer.h"

#include "platform/rect.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

TEST(EndlessPointer, ADragCountsEveryMoveOnceWhateverBecomesOfTheWarp)
{
    constexpr SIZE WINDOW = {640, 480};
    constexpr POINT START = {300, 200};
    constexpr POINT STEP = {15, -4};
    const struct {
        const char* szDesktop;
        bool bWarps;
        bool bStaysWarped;
        std::size_t nLateReports;
    } aCases[] = {
        {"a mouse", true, true, 0},
        {"a mouse whose reports lag", true, true, 3},
        {"a tablet", true, false, 0},
        {"no warping", false, false, 0},
    };
    for (const auto& [szDesktop, bWarps, bStaysWarped, nLateReports] : aCases) {
        cEndlessPointer pointer(START);
        POINT ptDevice = START;
        POINT ptTold;
        std::deque<POINT> aReports;
        const auto Deliver = [&](std::size_t nLeft) {
            for (; aReports.size() > nLeft; aReports.pop_front()) {
                ptTold = pointer.MoveTo(aReports.front());
                if (const auto ptWarp = pointer.TakeWarp(WINDOW); ptWarp && bWarps) {
                    aReports.push_back(*ptWarp);
                    // A tablet reports the warp but carries on from its own place, so its next
                    // step starts from the old ptDevice.
                    ptDevice = bStaysWarped ? *ptWarp : ptDevice;
                }
            }
        };
        for (int i = 0; i < 200; ++i) {
            aReports.push_back(ptDevice = ptDevice + STEP);
            Deliver(nLateReports);
        }
        Deliver(0);
        // 200 steps of (15, -4) from (300, 200) end at (3300, -600), far outside the 640 x 480
        // window.
        EXPECT_EQ(ptTold, (START + POINT{200 * STEP.x, 200 * STEP.y})) << szDesktop;
        EXPECT_EQ(PtInRect({0, 0, WINDOW.cx, WINDOW.cy}, ptDevice), bStaysWarped) << szDesktop;
    }
}

} // namespace
