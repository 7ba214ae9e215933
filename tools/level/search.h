// A best-first search over the states of a running level.
#pragma once

#include "level/mover.h"

#include <chrono>

// Treasures are named by the bits of a taken mask.
struct Goal {
    // With conditions, the goal is to bring them about, and nobody leaves.
    std::vector<Condition> aConditions;

    // Without, it is to bring the whole party out with all that is needed and some of what is wanted, if
    // anything is: the more the better.
    U32 nNeeded = 0;
    U32 nWanted = 0;
};

struct SearchResult {
    std::optional<Position> end; // with all the steps from the start
    U32 nTaken = 0;
    int nStates = 0;
    bool bExhausted = false; // every state was tried
};

// Steps that do not wait for the level to rest are tried only if there is no way without them.
SearchResult Search(cMover& mover, const Position& start, const Goal& goal, std::chrono::seconds limit);
