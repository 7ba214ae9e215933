// Damage to saved games that gets past the container's checks, and so reaches the objects and the grid.
#pragma once

#include "fuzz/fuzzing.h"

// Changes a few fields, references, blocks or cells. All blocks come out in the short form, which has
// no check.
void MutateSavedGame(Bytes& aFile, cDice& dice);
