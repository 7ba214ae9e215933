// The figures of the big colony, which runs here without a window.

#include "big_colony.h"
#include "colony/creatures/dwarf.h"
#include "colony/places/workplace.h"
#include "figures.h"
#include "game/save_blocks.h"
#include "game/save_load.h"
#include "game/world.h"
#include "gfx/tiles.h"
#include "gfx/view.h"
#include "platform/test_control.h"
#include "storage/library.h"
#include "storage/map_file.h"
#include "support/invariants.h"
#include "timing.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr int DWARFS = 1000;
constexpr int MANY_DWARFS = 4000;
constexpr int TICKS = 3000; // seven minutes of play
constexpr int TICK_RUNS = 5;
constexpr int REPEATS = 15;
constexpr SIZE VIEW_SIZE = {536, 360}; // the main view's in a new game

// Require ends the program, so only the first complaint is printed.
void RequireInvariants()
{
    for (const std::string& sComplaint : FindBrokenInvariants())
        Require(false, sComplaint);
}

// Equal for equal worlds: a change that is only meant to be faster must leave it as it is.
std::size_t Fingerprint()
{
    const std::vector<U8> aFile = ComposeSavedGame();
    // The header is skipped, so a difference in it alone does not show. The standard fixes
    // std::hash only within one run of a program: compare fingerprints from builds with the same
    // library.
    return std::hash<std::string>()({aFile.begin() + sizeof(MapFileHeader), aFile.end()});
}

// Plays the measured ticks once without a clock, to say what goes on in them. Returns the mean number of
// dwarfs, which births raise.
double Survey(const std::vector<U8>& aColony)
{
    // Sums over all ticks, divided by TICKS at the end: 3,030,000 dwarfs counted in 3000 ticks
    // make a mean of 1010.
    double fDwarfs = 0, fPlaces = 0, fCalled = 0, fResting = 0, fMoving = 0, fClimbing = 0, fRiding = 0;
    LoadColony(aColony);
    for (int nTick = 0; nTick < TICKS; ++nTick) {
        TickObjects();
        fPlaces += cRingList<cWorkPlace>::Count(cWorkPlace::pFirst);
        for (const cDwarf* pDwarf : cDwarf::All()) {
            ++fDwarfs;
            // A visiting dwarf counts as resting even if it has a commander, so the two groups do
            // not overlap.
            fCalled += pDwarf->pCommander && !pDwarf->IsVisiting();
            fResting += pDwarf->IsVisiting();
            fMoving += pDwarf->nAction == ACTION_Walk;
            fClimbing += pDwarf->nAction == ACTION_Climb;
            fRiding += pDwarf->nAction == ACTION_House && pDwarf->nStayKind == STAY_Lift;
        }
    }
    RequireInvariants();
    std::fprintf(stderr,
                 "# %.0f workplaces, %.0f dwarfs: %.0f on a job, %.0f at or bound for home or leisure; "
                 "%.0f walk, %.0f climb, %.0f ride a lift; fingerprint %zx\n",
                 fPlaces / TICKS, fDwarfs / TICKS, fCalled / TICKS, fResting / TICKS, fMoving / TICKS,
                 fClimbing / TICKS, fRiding / TICKS, Fingerprint());
    return fDwarfs / TICKS;
}

// In yardsticks. Every run plays the same ticks, so each tick has a median of its own.
std::vector<double> TimeTicks(const std::vector<U8>& aColony)
{
    // The outer index is the tick, the inner one the run.
    std::vector<std::vector<double>> aRunsOfTick(TICKS);
    for (int nRun = 0; nRun < TICK_RUNS; ++nRun) {
        // A fresh load for each run makes tick n the same work in all five, which is what allows
        // the median across runs.
        LoadColony(aColony);
        const double fYardstick = TimeYardstick();
        for (std::vector<double>& aRuns : aRunsOfTick)
            aRuns.push_back(TimeOf(TickObjects) / fYardstick);
    }
    std::vector<double> aTicks(TICKS);
    // A disturbance in one run drops out: 1.0, 1.1, 9.0, 1.0 and 1.2 give 1.1.
    std::ranges::transform(aRunsOfTick, aTicks.begin(), Median);
    return aTicks;
}

double Mean(const std::vector<double>& aValues)
{
    // Needs at least one value, since an empty list would give 0 / 0.
    return std::reduce(aValues.begin(), aValues.end()) / aValues.size();
}

void MeasureTicks(const std::vector<U8>& aColony)
{
    const double fDwarfs = Survey(aColony);
    const std::vector<double> aTicks = TimeTicks(aColony);
    PrintFigure("tick", Mean(aTicks));
    // Of 3000 ticks this takes index 2997 in ascending order, the third slowest.
    PrintFigure("tick_worst", Percentile(aTicks, 99.9));

    const std::vector<U8> aCrowded = FoundBigColony(MANY_DWARFS);
    const double fManyDwarfs = Survey(aCrowded);
    // The cost per dwarf in the crowded colony over that in the normal one. Four times the dwarfs
    // at four times the cost give 1, at eight times the cost 2. Both divisors are the surveyed
    // means, not the numbers founded, because births shift them.
    PrintFigure("tick_growth", Mean(TimeTicks(aCrowded)) / fManyDwarfs / (Mean(aTicks) / fDwarfs));
}

void MeasureRedraw()
{
    const POINT ptMiddle = CellCentre(BIG_COLONY_MIDDLE.x, BIG_COLONY_MIDDLE.y);
    cView view(ptMiddle.x - VIEW_SIZE.cx / 2, ptMiddle.y - VIEW_SIZE.cy / 2, VIEW_SIZE.cx, VIEW_SIZE.cy);
    view.bPrimary = true;
    const auto Redraw = [&] {
        view.ForceRedraw();
        view.Render();
    };
    // The view is 536 * 360 = 192,960 pixels, about 0.093 of the yardstick's frame. Dividing by
    // this scales the redraw up to a whole frame, so that both times stand for the same number of
    // pixels.
    const double fFrames = double(VIEW_SIZE.cx * VIEW_SIZE.cy) / YARDSTICK_PIXELS;
    const auto TimeRedraw = [&] { return MedianOf(REPEATS, [&] { return TimeOf(Redraw); }); };
    // Fifteen ratios, each the median of fifteen redraws over a yardstick taken right after them.
    PrintFigure("redraw", MedianOf(REPEATS, [&] { return TimeRedraw() / fFrames / TimeYardstick(); }));
}

void MeasureSaveAndLoad(const std::string& sPath)
{
    // Each pass saves the world that the pass before has loaded. Damage done by a round trip is
    // thus carried along to the check of the invariants at the end.
    const auto SaveAndLoad = [&] {
        Require(WriteSaveFile(sPath) && ReadMapFile(sPath), "the colony is not saved and loaded");
        BuildWorld(false);
    };
    PrintFigure("save_load", MedianOf(REPEATS, [&] { return TimeOf(SaveAndLoad) / TimeYardstick(); }));
    RequireInvariants();
}

} // namespace

void MeasureColony(const std::string& sFolder)
{
    SetProgramFolder(DELVMOOR_DATA_DIR);
    Require(OpenLibraries(), "the game's data is missing");
    gfxLoadShadeTable();
    std::fprintf(stderr, "# the yardstick takes %.2f ms\n", 1000 * TimeYardstick());

    const std::vector<U8> aColony = FoundBigColony(DWARFS);
    MeasureTicks(aColony);
    // MeasureTicks leaves the crowded colony behind, played on for thousands of ticks. The redraw
    // and the save are to be measured on the normal one as founded.
    LoadColony(aColony);
    MeasureRedraw();
    MeasureSaveAndLoad(sFolder + "/colony.dms");
    DeleteWorld();
}
