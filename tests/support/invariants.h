// What must be true of the world between any two ticks.
#pragma once

#include <string>
#include <vector>

// One line for each breach: references are null or live; the places' counts of dwarfs equal a recount;
// every reserved, blocked, lift or rage cell has an owner; amounts are in range; lists and census agree.
std::vector<std::string> FindBrokenInvariants();
