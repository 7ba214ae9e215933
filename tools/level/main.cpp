// delvmoor-level: shows, solves and checks the temple levels. See docs/temples.md.
#include "colony/places/entry.h"
#include "core/text.h"
#include "level/checks.h"
#include "level/picture.h"
#include "level/sketch.h"
#include "level/solver.h"
#include "level/visit.h"

#include <iostream>
#include <map>

namespace {

constexpr char USAGE[] = R"(Usage: delvmoor-level COMMAND ...
  objects N           the objects of level N after its start call
  show N              its plan as text, with the objects
  solve N [SECONDS]   search for a solution, write it and verify it
  verify N            play the solution with 20 seeds and check the level
  picture N [FILE]    write the whole level as a PNG file
)";

constexpr int VERIFY_SEEDS = 20;
constexpr int SEARCH_SECONDS = 15;

const std::filesystem::path assetsFolder = DELVMOOR_ASSETS_DIR;

// The first argument is there to read because main turns away calls with fewer than three words.
int LevelOf(const Words& asArguments)
{
    const int nLevel = ToInteger(asArguments[0]);
    if (nLevel < 1 || nLevel > TEMPLE_NumOfLevels)
        Fail(Format("the levels are 1 to %d", TEMPLE_NumOfLevels));
    return nLevel;
}

// True if there was nothing to print, which the commands hand on as their success.
bool PrintFaults(const Words& asFaults)
{
    for (const std::string& sFault : asFaults)
        std::cout << "fault: " << sFault << "\n";
    return asFaults.empty();
}

// The result rests on the faults alone; the number of seeds won is only printed.
bool PrintVerdict(const TemplePlan& plan, const Solution& solution)
{
    const Verdict verdict = CheckTemple(plan, solution, VERIFY_SEEDS);
    const bool bSound = PrintFaults(verdict.asFaults);
    std::cout << Format("level %d %s: a party of %d wins with %d of %d seeds\n", plan.nLevel,
                        bSound ? "holds" : "FAILS", plan.nParty, verdict.nSeedsWon, VERIFY_SEEDS);
    return bSound;
}

bool Objects(const Words& asArguments)
{
    // The list is taken from the running level, so the visit needs a name to live until it is
    // printed. A bare level number is enough; no plan is read.
    const cVisit visit(TemplePlan{.nLevel = LevelOf(asArguments)});
    std::cout << ObjectList();
    return true;
}

bool Show(const Words& asArguments)
{
    const int nLevel = LevelOf(asArguments);
    // A level without a plan can be shown too, from its number alone and without a search for
    // faults.
    const TemplePlan plan = HasPlan(nLevel) ? ReadPlan(nLevel) : TemplePlan{.nLevel = nLevel};
    const Words asFaults = HasPlan(nLevel) ? FindPlanFaults(plan) : Words();
    const cVisit visit(plan);
    std::cout << Sketch(plan) << Legend();
    return PrintFaults(asFaults);
}

bool SolveAndVerify(const Words& asArguments)
{
    const TemplePlan plan = ReadPlan(LevelOf(asArguments));
    // A plan with faults is not searched at all, and a solution file from before stays as it is.
    if (!PrintFaults(FindPlanFaults(plan)))
        return false;
    const std::chrono::seconds limit(asArguments.size() > 1 ? ToInteger(asArguments[1]) : SEARCH_SECONDS);
    const Solution solution = Solve(plan, limit, std::cout);
    // A search that found nothing must not overwrite an earlier solution.
    if (!solution.aVisits.empty()) {
        const std::string sText = SolutionText(solution);
        WriteBytes(assetsFolder / SolutionName(plan.nLevel), Bytes(sText.begin(), sText.end()));
    }
    return PrintVerdict(plan, solution);
}

// Judges the stored solution, where solve judges the one it has just found.
bool VerifyLevel(const Words& asArguments)
{
    const int nLevel = LevelOf(asArguments);
    return PrintVerdict(ReadPlan(nLevel), ReadSolution(nLevel));
}

bool Picture(const Words& asArguments)
{
    const int nLevel = LevelOf(asArguments);
    // Level 3 without a file name gives temple-03.png in the current folder.
    const std::string sFile = asArguments.size() > 1 ? asArguments[1] : Format("temple-%02d.png", nLevel);
    WritePicture(ReadPlan(nLevel), DELVMOOR_DATA_DIR, std::filesystem::absolute(sFile));
    return true;
}

// Each command gets the words after its name and returns whether it succeeded.
const std::map<std::string, bool (*)(const Words&)> commands = {
    {"objects", Objects},    {"show", Show},       {"solve", SolveAndVerify},
    {"verify", VerifyLevel}, {"picture", Picture},
};

} // namespace

// Exits with 0 on success, 1 if a command reports faults or throws, and 2 on wrong usage.
int main(int nArguments, char** aszArguments)
{
    // The count is tested first, so that the command's name is read only if it is there.
    if (nArguments < 3 || !commands.contains(aszArguments[1])) {
        std::cerr << USAGE;
        return 2;
    }
    try {
        SetSourceFolder(assetsFolder);
        // For "solve 7 30" the command receives "7" and "30".
        return commands.at(aszArguments[1])(Words(aszArguments + 2, aszArguments + nArguments)) ? 0 : 1;
    } catch (const std::exception& fault) {
        std::cerr << "delvmoor-level: " << fault.what() << "\n";
        return 1;
    }
}
