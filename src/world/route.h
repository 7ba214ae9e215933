// Ways through the tunnels. The searches move over the passage bits and the lifts, inside a window of
// 256 columns. They share that window, so a result holds only until the next search.
#pragma once

#include "platform/types.h"

#include <optional>
#include <span>

constexpr int ROUT_WINDOW_WIDTH = 256;

// Each step is a Direction. No steps: already there. No value: no way.
using Route = std::optional<std::span<const U8>>;

// Not always the shortest way, so that dwarfs do not walk in single file. At most 127 columns far.
Route routFind(int x1, int y1, int x2, int y2);

// The shortest way to a cell that has a floor and is not blocked.
Route routEscape(int x, int y);

// The nearest of many cells, by way: begin at a cell, mark the candidates, then find. All in map cells.
enum RoutMark : U8 { ROUT_Nothing, ROUT_Place, ROUT_Dwarf };

struct RoutHit {
    RoutMark nMark = ROUT_Nothing;
    int x = 0;
    int y = 0;

    explicit operator bool() const { return nMark != ROUT_Nothing; }
};

void routBeginSearch(int x, int y);
void routMarkTarget(int x, int y, RoutMark nMark); // a cell outside the window is left out
RoutHit routFindNearest();

// The buffers come with the first search and go at the program's end.
void routAlloc();
void routFree();

// For developers: the last search's window, row by row (empty before the first), and its first column.
std::span<const U8> routGetWindow();
extern S16 nRoutBase;
extern bool bRoutSound; // every search clicks
