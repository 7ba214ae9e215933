// Maps drawn in text, one character a cell. All around the drawing is rock.
//
//     #    rock
//     .    hollow; it has a floor where rock lies below
//     H    ladder; it joins the ladder cells above and below
//     =    hollow, with a floor over whatever lies below
//     P D F M    hollow, for a plain dwarf, a digger, a farmer or a monster
//     a..z       hollow, and named
#pragma once

#include "storage/map_format.h"

#include <string>

struct TextMap {
    std::vector<std::string> asRows;
    POINT ptOrigin{};   // the cell of the first character
    int nWidth = 64;    // a power of two
    bool bDark = false; // unexplored; else the rock is explored too

    char At(int x, int y) const;
    POINT Find(char cName) const; // (-1, -1) when it is not there
};

// A map file with that grid and no blocks.
std::vector<U8> ComposeTextMap(const TextMap& map);
