// The light plane: exploring dark cells, and lamps.
#pragma once

#include "platform/types.h"

constexpr U8 LIGHT_FULL = 128; // the most that exploring gives

// Gives one cell the light of its shape, with some noise.
void lightExploreCell(int x, int y);

// Explores the cell anew, and the dark region that is connected to it.
void lightRevealArea(int x, int y);

// A lamp of strength 0..3 shines from the cell, as far as it makes cells brighter.
void lightFlood(int x, int y, int nStrength);
