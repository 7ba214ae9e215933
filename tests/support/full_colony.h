// A colony that holds every kind of object, with work enough for some thousand ticks.
#pragma once

#include "support/text_map.h"

// A hall above a tunnel with a pit in it; all lies within the first 56 columns and 20 rows.
TextMap FullColonyMap();

// Fills that map, once it is current: dwarfs, monsters, heaps, houses and an order of every other kind.
// The ladder that joins hall and tunnel stands already, with a sign on it.
void SettleFullColony();
