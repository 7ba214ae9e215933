// What every temple must hold, proven by playing its solution.
#pragma once

#include "plans/plan.h"

// As the bits of a taken mask.
struct Treasures {
    U32 nPieces = 0;
    U32 nShown = 0; // the pieces, and every bonus that the rules ever show
};
Treasures TreasuresOf(const TemplePlan& plan);

// Whether the level's ways depend on what earlier visits took.
bool ChangesOnRevisit(int nLevel);

// Objects that the plan buries or leaves hanging, a start that lets nobody in, and the like.
Words FindPlanFaults(const TemplePlan& plan);

struct Verdict {
    Words asFaults;
    int nSeedsWon = 0;
};

// Plays the solution once with each seed from 1 on. A lone dwarf must always win, a party with the first
// seed and mostly.
Verdict CheckTemple(const TemplePlan& plan, const Solution& solution, int nSeeds);
