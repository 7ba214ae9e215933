// Temple visits in the real program (support/game.h).
#pragma once

#include "plans/steps.h"

class cEntryPlace;

// Gives the map's first entrance the level, gathers a party of new dwarfs in it and sends them in. Returns
// when the level runs.
cEntryPlace* SendPartyIn(int nLevel);

// Plays the steps, and closes the blueprints that pop up.
void PlaySteps(const Steps& aSteps);

// Both for the first visit of the level's stored solution. Returns when the colony is back.
cEntryPlace* WinTemple(int nLevel);
