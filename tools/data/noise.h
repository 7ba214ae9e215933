// Chance that is the same in every run: hashed numbers, seamless noise and a seeded die.
#pragma once

#include "platform/types.h"

#include <cmath>

// In [0, 1).
inline float Scatter(int x, int y, int nSeed)
{
    U32 n = U32(x) * 0x9E3779B1u + U32(y) * 0x85EBCA77u + U32(nSeed) * 0xC2B2AE3Du + 0x27D4EB2Fu;
    n = (n ^ n >> 16) * 0x7FEB352Du;
    n = (n ^ n >> 15) * 0x846CA68Bu;
    return float((n ^ n >> 16) >> 8) / float(1 << 24);
}

inline int Wrap(int n, int nPeriod)
{
    return (n % nPeriod + nPeriod) % nPeriod;
}

// 0 up to fFrom, 1 from fTo on, and a soft rise between.
inline float Ease(float fFrom, float fTo, float f)
{
    const float t = std::fmin(std::fmax((f - fFrom) / (fTo - fFrom), 0.f), 1.f);
    return t * t * (3 - 2 * t);
}

// In [-1, 1]; repeats when u or v grows by 1, with so many bumps across and down.
inline float Noise(float u, float v, int nAcross, int nDown, int nSeed)
{
    const float x = u * nAcross, y = v * nDown;
    const int nLeft = int(std::floor(x)), nTop = int(std::floor(y));
    const auto Along = [&](int nRow) {
        return std::lerp(Scatter(Wrap(nLeft, nAcross), Wrap(nRow, nDown), nSeed),
                         Scatter(Wrap(nLeft + 1, nAcross), Wrap(nRow, nDown), nSeed), Ease(0, 1, x - nLeft));
    };
    return 2 * std::lerp(Along(nTop), Along(nTop + 1), Ease(0, 1, y - nTop)) - 1;
}

class cDie {
public:
    explicit cDie(int nNewSeed) : nSeed(nNewSeed) {}

    // Both ends included.
    int Roll(int nLeast, int nMost)
    {
        return nLeast + int(Scatter(nRolls++, 0, nSeed) * (nMost - nLeast + 1));
    }

private:
    int nSeed;
    int nRolls = 0;
};
