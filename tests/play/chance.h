// What the random runs share: their dice, their length and their tally.
//
// DELVMOOR_SOAK_TICKS and DELVMOOR_SOAK_INPUTS set the length of each run, and DELVMOOR_SOAK_SEED another
// course. The same values give the same run.
#pragma once

#include "platform/types.h"

#include <cstdlib>
#include <iostream>
#include <map>
#include <numeric>
#include <random>
#include <string>

inline int NumberFromEnvironment(const char* szName, int nDefault)
{
    const char* szValue = std::getenv(szName);
    return szValue ? std::atoi(szValue) : nDefault;
}

// Apart from the game's own generator, so that the player's draws do not shift the game's.
class cDice {
public:
    explicit cDice(int nRun) : engine(NumberFromEnvironment("DELVMOOR_SOAK_SEED", 0) * 1000 + nRun) {}

    int Below(int nRange) { return nRange > 0 ? int(engine() % nRange) : 0; }
    int Between(int nLow, int nHigh) { return nLow + Below(nHigh - nLow + 1); }
    bool OneIn(int nCases) { return Below(nCases) == 0; }
    int EitherWay(int nLow, int nHigh) { return OneIn(2) ? Between(nLow, nHigh) : -Between(nLow, nHigh); }

    // A null or zero for an empty range.
    template <class Range>
    auto OneOf(const Range& range)
    {
        return std::empty(range) ? std::ranges::range_value_t<Range>{} : range[Below(int(std::size(range)))];
    }

    // A row of a table, by its nWeight.
    template <class Row, std::size_t N>
    const Row& ByWeight(const Row (&aRows)[N])
    {
        int nDraw = Below(std::accumulate(aRows, aRows + N, 0,
                                          [](int nSum, const Row& row) { return nSum + row.nWeight; }));
        const Row* pRow = aRows;
        while ((nDraw -= pRow->nWeight) >= 0)
            ++pRow;
        return *pRow;
    }

private:
    std::mt19937 engine;
};

// How often a run has reached what.
using Tally = std::map<std::string, int>;

inline void PrintTally(const Tally& tally)
{
    for (const auto& [sWhat, nCount] : tally)
        std::cout << "reached " << sWhat << ": " << nCount << '\n';
    std::cout.flush();
}
