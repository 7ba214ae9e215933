// A solution (assets/temples/NN.solution): what the player does, step by step, in one or more visits.
#pragma once

#include "data/sources.h"

enum StepKind : U8 {
    STEP_Select, // the nth dwarf of the party, as soon as it is in
    STEP_Go,     // with the arrow keys to a cell, or into a hole
    STEP_Use,    // the same, and then the use key
    STEP_Click,  // on a cell: the dwarf finds its own way, and uses what is there
    STEP_Wait,   // so many ticks, or with 0 until an object changes
};

struct Step {
    StepKind nKind = STEP_Wait;
    POINT ptCell;
    int nNumber = 0;
    bool bHurry = false; // the next step does not wait for the level to come to rest
};
using Steps = std::vector<Step>;

struct Solution {
    std::vector<Steps> aVisits; // each to a fresh level; the first takes the pieces
    Steps aRevisit;             // to a level in which nothing is left, if that changes its ways
};

std::string Padded(int nNumber, std::size_t nDigits); // with zeros
POINT ParseCell(const std::string& sWord);            // "x,y"
std::string CellText(POINT ptCell);

Step ParseStep(std::span<const std::string> asWords);
std::string StepText(const Step& step);

std::string SolutionName(int nLevel); // from the assets folder
Solution ReadSolution(int nLevel);
std::string SolutionText(const Solution& solution);
