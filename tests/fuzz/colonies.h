// The saved games from which fuzzing starts, and a player's look at a loaded one.
#pragma once

#include "fuzz/fuzzing.h"

// These need the libraries open and no game running, and leave no world behind.
std::vector<Bytes> SaveFullColony(std::initializer_list<int> anTicks); // after so many more ticks each
std::vector<Bytes> SaveEveryHouse(); // small colonies: each sort as a site, at work and being torn down

// In the real program: opens the pages and lists of so many objects, from the nFirst-th on, with each in
// sight.
void InspectObjects(std::size_t nFirst, int nCount);

// Stands in for the player's choices, which must be the same whenever an input is tried.
U32 ChoicesFor(std::span<const U8> aInput);
