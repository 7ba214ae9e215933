// The running level at a moment when all its dwarfs stand still, so that the solver can come back to it.
#pragma once

#include "level/player.h"

using Snapshot = Bytes;

// The whole party has entered.
Snapshot TakeSnapshot(const cPlayer& player, int nParty);

// Makes the dwarfs anew. Light and the random generator go on as they are.
void RestoreSnapshot(const Snapshot& snapshot, cPlayer& player, int nParty);
