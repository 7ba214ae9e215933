// The figures of the whole program on the real clock; watched_program.cpp is the other end.

#include "figures.h"
#include "timing.h"

namespace {

constexpr int STARTS = 9;
constexpr int GAMES = 3;

// Returns the program's output, once it has painted the menu.
FILE* StartProgram(const std::string& sArguments)
{
    FILE* pOutput = popen(("exec '" WATCHED_PROGRAM "' " + sArguments).c_str(), "r");
    char szLine[16];
    Require(pOutput && std::fgets(szLine, sizeof szLine, pOutput), "the program did not start");
    return pOutput;
}

double TimeStartUp()
{
    const double fStart = ReadClock(CLOCK_MONOTONIC);
    FILE* pOutput = StartProgram("");
    const double fTime = ReadClock(CLOCK_MONOTONIC) - fStart;
    pclose(pOutput);
    return fTime;
}

} // namespace

void MeasureProgram()
{
    PrintFigure("start_up", MedianOf(STARTS, [] { return TimeStartUp() / TimeYardstick(); }));

    std::vector<double> aLoads(GAMES);
    std::vector<double> aPeaks(GAMES);
    for (int nGame = 0; nGame < GAMES; ++nGame) {
        FILE* pOutput = StartProgram("new-game");
        Require(std::fscanf(pOutput, "%lf %lf", &aLoads[nGame], &aPeaks[nGame]) == 2, "the game did not run");
        pclose(pOutput);
    }
    PrintFigure("idle_cpu", Median(aLoads));
    PrintFigure("peak_mib", Median(aPeaks));
}
