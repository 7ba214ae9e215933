// cWays: where a dwarf can walk and climb in the running level as it stands, setting nothing off on the way.
#pragma once

#include "plans/plan.h"
#include "world/grid.h"

class cWays {
public:
    explicit cWays(POINT ptStart);

    // Nearest first, from the start on. The ways keep off blockers and active stops, and end at triggers.
    const std::vector<POINT>& Cells() const { return aCells; }
    bool Reaches(POINT pt) const { return pt == aCells.front() || anEntered[pt] != DIR_None; }

    // A cell on which something happens by itself: a plate, a turnstile or a hole.
    bool IsTrigger(POINT pt) const { return anKind[pt] == CELL_Switch || IsHole(pt); }
    static bool IsHole(POINT pt) { return MapPass(pt.x, pt.y) & PASS_NoFloor; }

    // Whether a dwarf who finds its own way may run into a switch or a stop.
    bool HasTraps() const { return bTraps; }

    POINT CellBefore(POINT pt) const { return Neighbour(pt, Opposite(anEntered[pt])); }
    std::vector<Direction> WayTo(POINT pt) const;

private:
    enum CellKind : U8 { CELL_Plain, CELL_Switch, CELL_Stop };

    cCellTable<CellKind> anKind;
    cCellTable<Direction> anEntered;
    std::vector<POINT> aCells;
    bool bTraps = false;

    void Enter(POINT pt, Direction nDirection);
};
