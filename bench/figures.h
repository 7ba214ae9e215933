// The measurements. Each prints its figures, and remarks on what it has measured.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

// tick, tick_worst, tick_growth, redraw and save_load. The folder takes the saved game.
void MeasureColony(const std::string& sFolder);

// start_up, idle_cpu and peak_mib.
void MeasureProgram();

inline void PrintFigure(const char* szName, double fValue)
{
    std::printf("%s %.2f\n", szName, fValue);
    std::fflush(stdout);
}

// A figure of something that does not work would only mislead.
inline void Require(bool bHolds, const std::string& sOtherwise)
{
    if (bHolds)
        return;
    std::fprintf(stderr, "The benchmark has failed: %s\n", sOtherwise.c_str());
    std::_Exit(EXIT_FAILURE);
}
