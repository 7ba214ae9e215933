/*
 * Builds a solution visit by visit until nothing wanted is left. Each visit gets a new mover,
 * gathers the party, follows the hints in order and then searches for the way out. Between these
 * stages position holds where the level has got to, and aSteps collects all steps since the
 * entrance; Advance moves both on together. A failed stage ends the visit with a report, and Run
 * returns what it has so far.
 */
#include "level/solver.h"

#include "core/text.h"
#include "level/checks.h"
#include "level/search.h"
#include "level/sketch.h"
#include "temple/object.h"

#include <bit>
#include <ostream>

namespace {

class cSolver {
public:
    cSolver(const TemplePlan& templePlan, std::chrono::seconds searchLimit, std::ostream& stream)
        : plan(templePlan), limit(searchLimit), report(stream)
    {
    }

    Solution Run()
    {
        Solution solution;
        const Treasures treasures = TreasuresOf(plan);
        Goal goal{.nNeeded = treasures.nPieces, .nWanted = treasures.nShown};
        // The first visit is made even if no treasure is wanted, since the level has to be won.
        do {
            const std::size_t nVisit = solution.aVisits.size();
            report << Format("visit %d: ", int(nVisit) + 1);
            if (!SolveVisit(goal, 0, nVisit < plan.aHints.size() ? plan.aHints[nVisit] : std::vector<Hint>()))
                return solution;
            solution.aVisits.push_back(aSteps);
            // What was needed is needed just once. Wanted 111 with 101 taken leaves 010 for the
            // next visit. With nothing needed, the search lets the party leave only with something
            // wanted, so the mask shrinks each time and the loop ends.
            goal = {.nWanted = goal.nWanted & ~nTaken};
        } while (goal.nWanted != 0);

        if (ChangesOnRevisit(plan.nLevel)) {
            report << "revisit: ";
            // An empty goal lets the party leave at once, empty-handed. If this fails, the visits
            // found before are still returned and aRevisit stays empty.
            if (SolveVisit({}, TAKEN_All, {}))
                solution.aRevisit = aSteps;
        }
        return solution;
    }

private:
    const TemplePlan& plan;
    const std::chrono::seconds limit;
    std::ostream& report;

    // Of the visit in hand.
    Coverage coverage;
    Position position;
    Steps aSteps;
    U32 nTaken = 0;
    int nStates = 0;

    bool SolveVisit(const Goal& goal, U32 nTakenBefore, const std::vector<Hint>& aHints)
    {
        coverage = {};
        aSteps.clear();
        nStates = 0;
        cMover mover(plan, nTakenBefore, coverage);
        if (!mover.Gather()) {
            report << "the party cannot enter: it needs an open door at the start, and a plain floor beside "
                      "it\n";
            return false;
        }
        Advance(mover.Save());

        for (const Hint& hint : aHints) {
            // A hint is either a single step to make or conditions to bring about. The treasure
            // masks go along with the conditions because the search ranks states by them, though
            // they do not decide when it ends.
            const bool bDone = hint.step ? MakeStep(mover, *hint.step)
                                         : Reach(mover, {hint.aConditions, goal.nNeeded, goal.nWanted});
            if (!bDone) {
                // The distance from the first element gives the index: the second hint is at 1 and
                // is reported as 2.
                report << Format("That was hint %d of the visit.\n", int(&hint - aHints.data()) + 1);
                return false;
            }
        }
        if (!Reach(mover, goal))
            return false;
        report << Format("%d steps take %d of %d treasures (%d states)\n", int(aSteps.size()),
                         std::popcount(nTaken & goal.nWanted), std::popcount(goal.nWanted), nStates);
        return true;
    }

    void Advance(const Position& next)
    {
        position = next;
        // next.aSteps holds only the stretch since the last position, so it is appended, not
        // assigned.
        aSteps.insert(aSteps.end(), next.aSteps.begin(), next.aSteps.end());
    }

    bool MakeStep(cMover& mover, const Step& step)
    {
        mover.Restore(position);
        // A snapshot keeps no action of a dwarf and restores each one as standing, so the step
        // counts only if all are idle after it.
        const bool bMade = mover.Perform(step) && AreAllDwarfsIdle();
        if (bMade)
            Advance(mover.Save());
        else
            report << "\"" << StepText(step) << "\" cannot be made here:\n" << Sketch(plan);
        return bMade;
    }

    bool Reach(cMover& mover, const Goal& goal)
    {
        // Cleared for each search, so that a failure report tells what this search reached and not
        // an earlier one.
        coverage = {};
        const SearchResult result = Search(mover, position, goal, limit);
        nStates += result.nStates;
        if (!result.end) {
            // The search leaves the level in whatever state it tried last. The report draws the
            // live level, so the starting point has to be put back first.
            mover.Restore(position);
            ReportFailure(result, goal);
            return false;
        }
        Advance(*result.end);
        nTaken = result.nTaken;
        return true;
    }

    void ReportFailure(const SearchResult& result, const Goal& goal)
    {
        report << Format(result.bExhausted ? "no way in any of %d states.\n"
                                           : "out of time after %d states; give hints or more seconds.\n",
                         result.nStates)
               << "Where the search began; ? marks what no dwarf ever reached:\n"
               << Sketch(plan, &coverage.abReached);

        std::string sUntouched;
        // Coverage is kept by cell, so an object counts as touched if its first cell is marked.
        // Lights and doors are left out of the list.
        for (const cJrObject* pObject : cJrObject::All())
            if (!pObject->IsLight() && !pObject->IsDoor() && !coverage.abChanged[CellOf(pObject)])
                sUntouched += " " + ObjectLabel(pObject);
        report << "Never changed or taken:" << sUntouched << "\n";
        if (goal.aConditions.empty())
            report << "To be brought out:" << TreasureLabels(goal.nNeeded != 0 ? goal.nNeeded : goal.nWanted)
                   << "\n";
    }
};

} // namespace

Solution Solve(const TemplePlan& plan, std::chrono::seconds limit, std::ostream& report)
{
    return cSolver(plan, limit, report).Run();
}
