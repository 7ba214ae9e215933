// How rich each cell of the map is in the five ores. It follows from the cell's position and depth.
#pragma once

#include <array>

constexpr int ORE_NumOfKinds = 5; // they are the first five materials

// By kind, before the difficulty has its say.
std::array<int, ORE_NumOfKinds> RawRichness(int x, int y);
