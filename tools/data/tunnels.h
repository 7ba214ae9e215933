// The masks that cut tunnels and caves out of the rock, finished and while they are dug.
#pragma once

#include "data/catalogue.h"

Image MakeTunnelMask(int nOpenCode, int nVariant);

// The set of all shapes, and the 24 sets of digging progress.
std::vector<Item> MakeTunnelSets();
