/*
 * Checks how rectangles added to an update list come back merged into blits. A table fixes the
 * exact result for chosen pairs, and random sets then show that merging drops no part of what was
 * added. Both go through one helper that fills a fresh list and takes the result.
 */
#include "ui/view/update_list.h"

#include "platform/rect.h"

#include <gtest/gtest.h>
#include <random>

namespace {

std::vector<RECT> Merged(const std::vector<RECT>& aAdded)
{
    cUpdateList list;
    for (const RECT& rc : aAdded)
        list.Add(rc);
    return list.TakeMerged();
}

TEST(UpdateList, NearRectanglesBecomeOneBlit)
{
    constexpr RECT TILE = {0, 0, 48, 48};
    // Side by side, a gap of 16 pixels is bridged and 17 is not; one above the other, 8 is and 9
    // is not. Partly overlapping ones are cut so that no pixel is copied twice.
    const struct {
        std::vector<RECT> aAdded, aBlits;
    } aCases[] = {
        {{TILE, {10, 10, 20, 20}}, {TILE}},
        {{{10, 10, 20, 20}, TILE}, {TILE}},
        {{TILE, {10, 0, 60, 48}}, {{0, 0, 60, 48}}},
        {{{64, 0, 112, 48}, TILE}, {{0, 0, 112, 48}}},
        {{{65, 0, 113, 48}, TILE}, {TILE, {65, 0, 113, 48}}},
        {{TILE, {0, 56, 48, 104}}, {{0, 0, 48, 104}}},
        {{TILE, {0, 57, 48, 105}}, {TILE, {0, 57, 48, 105}}},
        {{{0, 0, 96, 48}, {10, 30, 58, 78}}, {{0, 0, 96, 48}, {10, 48, 58, 78}}},
        {{{0, 48, 96, 96}, {10, 30, 58, 78}}, {{10, 30, 58, 48}, {0, 48, 96, 96}}},
    };
    for (const auto& row : aCases)
        EXPECT_EQ(Merged(row.aAdded), row.aBlits) << "case " << &row - aCases;
}

TEST(UpdateList, NoReportedPixelIsLost)
{
    constexpr int STEP = 12;
    // The default seed repeats the same rounds on each run, so a reported round can be found
    // again.
    std::minstd_rand random;
    const auto Draw = [&](int nSteps) { return int(random() % nSteps) * STEP; };
    for (int nRound = 0; nRound < 2000; ++nRound) {
        std::vector<RECT> aAdded(12);
        for (RECT& rc : aAdded) {
            const POINT pt{Draw(12) - 24, Draw(12) - 24};
            const SIZE size{24 + Draw(3) * 2, 24 + Draw(2) * 2};
            rc = RectAt(pt.x, pt.y, size.cx, size.cy);
        }
        const std::vector<RECT> aBlits = Merged(aAdded);
        for (const RECT& rc : aAdded)
            for (int y = rc.top; y < rc.bottom; y += STEP)
                for (int x = rc.left; x < rc.right; x += STEP)
                    ASSERT_TRUE(std::ranges::any_of(aBlits,
                                                    [=](const RECT& rcBlit) {
                                                        return PtInRect(rcBlit, {x, y});
                                                    }))
                        << "round " << nRound;
    }
}

} // namespace
