// cMover: the solver's hands. It lists the moves that are open in a state of the level, and makes them in
// the real runtime.
#pragma once

#include "level/facts.h"
#include "level/snapshot.h"
#include "level/visit.h"

class cWays;

struct Move {
    int nDwarf = 0;
    Step step;
    std::optional<POINT> ptShortcut; // nothing can happen on the way there, so the dwarf is simply put there
};

// A state, and the steps that led to it from the one before.
struct Position {
    Snapshot snapshot;
    Steps aSteps;
    bool bCounterRuns = false; // the script is timing something
};

// What the search has come across, for whoever must mend the plan.
struct Coverage {
    cCellTable<bool> abReached;
    cCellTable<bool> abChanged; // by an object's first cell
};

class cMover {
public:
    // Starts a visit of its own.
    cMover(const TemplePlan& templePlan, U32 nTakenMask, Coverage& searchCoverage);

    // Lets the party in. All but the last dwarf step aside, since each enters only on a free door.
    bool Gather();

    Position Save() const;
    void Restore(const Position& position); // and forgets the steps made so far
    Facts CurrentFacts() const { return FactsOfLevel(zones, bCounterRuns); }
    int TicksRun() const { return nTicksRun; }

    // The cells on which the conditions want a dwarf are among the goals of the walks.
    std::vector<Move> ListMoves(bool bMayLeave, const std::vector<Condition>& aConditions);
    bool Perform(const Step& step);

    // Make returns when the dwarf stands still again, as a hurried step does. Settle waits for the level
    // too, and then picks up what lies within reach.
    bool Make(const Move& move);
    bool Settle();

private:
    const TemplePlan& plan;
    Coverage& coverage;
    cVisit visit;
    cPlayer player;
    cZones zones;
    Steps aSteps;
    bool bCounterRuns = false;
    int nTicksRun = 0;

    void Tick();
    bool IsTimeless() const;
    void AddUses(int nDwarf, const cWays& ways, bool bMayLeave, std::vector<Move>& aMoves) const;
    void AddWalks(int nDwarf, const cWays& ways, std::vector<Move>& aMoves) const;
    Move MoveTo(int nDwarf, StepKind nKind, POINT ptCell, const cWays& ways) const;
    bool PickUpOne();
    bool PickUpIfHarmless(const Move& move, std::size_t nObject);
};
