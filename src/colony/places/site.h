// Boxes of cells, and what workplaces ask of the ground and do to it.
#pragma once

#include "world/grid.h"

#include <algorithm>

class cWorkPlace;

// All four edges are inclusive. A range-for visits the cells row by row; an inverted box has none.
struct CellBox {
    int x1 = 0;
    int y1 = 0;
    int x2 = -1;
    int y2 = -1;

    struct Iterator {
        const CellBox& box;
        POINT ptCell;

        POINT operator*() const { return ptCell; }
        void operator++()
        {
            ptCell = ptCell.x < box.x2 ? POINT{ptCell.x + 1, ptCell.y} : POINT{box.x1, ptCell.y + 1};
        }
        bool operator!=(std::default_sentinel_t) const { return ptCell.x <= box.x2 && ptCell.y <= box.y2; }
    };

    Iterator begin() const { return {*this, {x1, y1}}; }
    std::default_sentinel_t end() const { return {}; }

    static CellBox Between(POINT ptA, POINT ptB)
    {
        return {std::min(ptA.x, ptB.x), std::min(ptA.y, ptB.y), std::max(ptA.x, ptB.x),
                std::max(ptA.y, ptB.y)};
    }

    bool IsEmpty() const { return x1 > x2 || y1 > y2; }
    bool Contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
    // An empty box shares no cell with any other.
    bool Overlaps(const CellBox& other) const
    {
        return !IsEmpty() && !other.IsEmpty() && x1 <= other.x2 && x2 >= other.x1 && y1 <= other.y2 &&
               y2 >= other.y1;
    }
    bool IsOnMap() const;

    // The sides of one of its cells that face another of its cells.
    U8 SidesInward(int x, int y) const
    {
        return (x < x2 ? SIDE_Right : 0) | (y > y1 ? SIDE_Up : 0) | (x > x1 ? SIDE_Left : 0) |
               (y < y2 ? SIDE_Down : 0);
    }

    // On MAP_PLANE_Pass.
    bool HasAnyPass(U8 nBits) const;
    void SetPass(U8 nBits) const;
    void ClearPass(U8 nBits) const;
    void ResetPass(U8 nBits) const; // to exactly these
};

CellBox BoxOf(const cWorkPlace& place);

constexpr U8 PASS_Vertical = PASS_Up | PASS_Down;
constexpr U8 PASS_AnyWay = PASS_Floor | PASS_Vertical;
constexpr U8 PASS_Taken = PASS_Blocked | PASS_Reserved;
constexpr U8 PASS_LadderOrDrop = PASS_Vertical | PASS_NoFloor;

constexpr int MAX_DRAG_CELLS = 24; // from the first cell of a tunnel, ladder or bridge to the last

// On the map and explored.
bool IsKnownCell(int x, int y);

// A dwarf can stand here and get away.
bool IsStandingCell(int x, int y);

// A tunnel or a way can be begun from here.
bool IsStartCell(int x, int y);

// Free tunnel on rock, open to both sides and without a ladder: room for a mine or a lift stop.
bool IsPlainTunnelCell(int x, int y);

// The row below closes the cell off. The map's last row has nothing below it to stand on.
bool RestsOnRock(int x, int y);

// No wall or corner stands between two cells of the box.
bool HasNoInnerWalls(const CellBox& box);

// Free and hollow, with a tunnel on rock as its bottom row and no way through the rest.
bool IsEmptyRoom(const CellBox& box);

// Digs one side of a cell open and makes it passable.
void OpenPassage(int x, int y, Direction nSide);

// The rock around the map. Its marks are the map's own, not a workplace's.
bool IsMapBorder(int x, int y);

// After a load: takes the marks of workplaces that the file has lost off the map.
void FreeUnownedCells();
