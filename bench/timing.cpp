/*
 * Times work on the calling thread's processor clock and reduces repeated timings to a median or
 * percentile. TimeYardstick uses both on a fixed palette look-up, giving a unit by which callers
 * divide their own times.
 */
#include "timing.h"

#include "platform/types.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <random>

namespace {

// The compiler must not learn that nobody reads the result.
[[gnu::noipa]] void LookUpColours(const U8* pFrom, const U32* pPalette, U32* pTo)
{
    for (int i = 0; i < YARDSTICK_PIXELS; ++i)
        pTo[i] = pPalette[pFrom[i]];
}

} // namespace

double TimeOf(const std::function<void()>& work)
{
    const double fStart = ReadClock(CLOCK_THREAD_CPUTIME_ID);
    work();
    return ReadClock(CLOCK_THREAD_CPUTIME_ID) - fStart;
}

double Percentile(std::vector<double> aValues, double fPerCent)
{
    // The index is cut to a whole number: 21 values at 50 per cent give index 10, the middle, and
    // 4 values give 2, the upper of the middle two. The list must not be empty, and fPerCent must
    // stay below 100.
    const auto pValue = aValues.begin() + std::ptrdiff_t(aValues.size() * fPerCent / 100);
    std::ranges::nth_element(aValues, pValue);
    return *pValue;
}

double Median(std::vector<double> aValues)
{
    return Percentile(std::move(aValues), 50);
}

double MedianOf(int nRepeats, const std::function<double()>& measure)
{
    std::vector<double> aValues(nRepeats);
    std::ranges::generate(aValues, measure);
    return Median(aValues);
}

double TimeYardstick()
{
    constexpr int REPEATS = 21;
    std::vector<U8> aFrom(YARDSTICK_PIXELS);
    std::vector<U32> aTo(YARDSTICK_PIXELS);
    std::array<U32, 256> aPalette;
    // The default seed makes the same pixels each time.
    std::ranges::generate(aFrom, std::minstd_rand());
    std::iota(aPalette.begin(), aPalette.end(), 0);
    return MedianOf(
        REPEATS, [&] { return TimeOf([&] { LookUpColours(aFrom.data(), aPalette.data(), aTo.data()); }); });
}
