/*
 * Searches breadth first from the start, so the first entry into a cell lies on a shortest way.
 * The constructor marks switches and active stops before it walks, since Enter relies on the
 * marks. Each cell keeps the direction it was entered by, and WayTo follows these back.
 */
#include "level/ways.h"

#include "level/visit.h"
#include "temple/object.h"

#include <algorithm>

cWays::cWays(POINT ptStart) : aCells{ptStart}
{
    for (const cJrObject* pObject : cJrObject::All()) {
        if (pObject->IsPlate() || pObject->type == JR_Turnstile)
            anKind[CellOf(pObject)] = CELL_Switch;
        else if (pObject->IsStop() && pObject->state)
            anKind[CellOf(pObject)] = CELL_Stop;
    }
    bTraps = IsTrigger(ptStart);

    // Enter appends to aCells meanwhile, so the loop goes by index and copies the cell.
    for (std::size_t i = 0; i < aCells.size(); ++i) {
        const POINT pt = aCells[i];
        if (i != 0 && IsTrigger(pt))
            continue;
        for (Direction nDirection : {DIR_Right, DIR_Left, DIR_Up, DIR_Down})
            if (MapPass(pt.x, pt.y) & SideBit(nDirection))
                Enter(Neighbour(pt, nDirection), nDirection);
    }
}

void cWays::Enter(POINT pt, Direction nDirection)
{
    if (Reaches(pt) || (MapPass(pt.x, pt.y) & PASS_Blocked) || (IsHole(pt) && StepY(nDirection) != 0))
        return;
    // Comes before the return, so that a stop counts as a trap though no way enters it.
    bTraps |= anKind[pt] != CELL_Plain;
    if (anKind[pt] == CELL_Stop)
        return;
    anEntered[pt] = nDirection;
    aCells.push_back(pt);
}

std::vector<Direction> cWays::WayTo(POINT pt) const
{
    std::vector<Direction> anWay;
    // Needs a cell that Reaches accepts; others have no direction to follow back.
    for (; pt != aCells.front(); pt = CellBefore(pt))
        anWay.push_back(anEntered[pt]);
    std::ranges::reverse(anWay);
    return anWay;
}
