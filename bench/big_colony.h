// The colony that is measured: ten districts side by side on a map 2,048 wide, each three storeys with
// houses, ladders, a lift and an order of every kind.
#pragma once

#include "platform/types.h"

#include <vector>

constexpr POINT BIG_COLONY_MIDDLE = {1000, 26}; // a cell

// Lets the dwarfs build ladders and lifts, gives the orders, and returns the game saved when work on them
// has begun. It is the same game every time.
std::vector<U8> FoundBigColony(int nDwarfs);

// Replaces the world, and seeds the generator.
void LoadColony(const std::vector<U8>& aFile);
