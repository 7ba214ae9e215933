/*
 * Turns the plan's cells and the live objects and dwarfs into text. Sketch draws the part that
 * ExtentOf finds, three characters a cell, while Legend and the label functions describe the same
 * objects. All take their letters from aKinds through LetterOf, so a label in a report matches
 * what is drawn. The letters follow the objects' present state, so the level must be in the state
 * to be shown when these are called.
 */
#include "level/sketch.h"

#include "colony/creatures/dwarf.h"
#include "core/text.h"
#include "level/visit.h"
#include "temple/script.h"
#include "world/grid.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr int MARGIN = 2; // cells around all that is shown

struct Kind {
    JrType nLastType;
    const char* szClass;
    char cLetter;
    const char* szName;
};

// Each row covers the types above the previous row's last one, up to and including its own. The
// rows must therefore stay in ascending order of type, and the last must reach the highest type in
// use.
constexpr Kind aKinds[] = {
    {JR_Light3, "cJrLight", 'i', "light"},          {JR_Lever5, "cJrSwitch", 'l', "lever"},
    {JR_Turnstile, "cJrSwitch", 't', "turnstile"},  {JR_Lever7, "cJrSwitch", 'l', "lever"},
    {JR_Plate9, "cJrSwitch", 'p', "plate"},         {JR_WallStone, "cJrStone", 'w', "wall stone"},
    {JR_Slab12, "cJrStone", 's', "slab"},           {JR_Stop14, "cJrStop", 'x', "stop"},
    {JR_LadderStop, "cJrStop", 'y', "ladder stop"}, {JR_Gate, "cJrDoor", 'd', "door"},
    {JR_Scroll, "cJrBonus", 'b', "bonus"},          {JR_Blocker28, "cJrBlocker", 'k', "blocker"},
    {JR_Elevator, "cJrElevator", 'e', "elevator"},  {JR_Piece, "cJrPuzzlePiece", 'q', "piece"},
};

// Finds the first row whose last type is not below the object's: JR_Lever5 itself gives the first
// lever row, the next higher type the turnstile's. There is no check for a type past the last row.
const Kind& KindOf(const cJrObject* pObject)
{
    return *std::ranges::lower_bound(aKinds, pObject->type, {}, &Kind::nLastType);
}

char LetterOf(const cJrObject* pObject)
{
    const char cLetter = KindOf(pObject).cLetter;
    return pObject->state ? char(std::toupper(cLetter)) : cLetter;
}

// Three characters: who or what is there, a ladder, and a wall on the right.
std::string CellSketch(const TemplePlan& plan, POINT pt, const cCellTable<bool>* pReached)
{
    // Later marks overwrite earlier ones, so the order below decides what shows. A floor cell with
    // a ladder, a wall and a lever in state 0 goes from "___" through "_H_" and "_H|" to "lH|".
    std::string sCell(3, plan.IsRock(pt) ? '#' : plan.HasFloor(pt) ? '_' : ' ');
    if (plan.cells[pt].bLadder)
        sCell[1] = 'H';
    // Only cells that offer a footing get the mark, and a wall on the right then hides it.
    if (pReached && !(*pReached)[pt] && !plan.IsRock(pt) && !(plan.PassBits(pt) & PASS_NoFloor))
        sCell[2] = '?';
    if (plan.cells[pt].bWallRight)
        sCell[2] = '|';
    if (const cJrObject* pObject = JrFindObjectAt(pt.x, pt.y))
        sCell[0] = LetterOf(pObject);
    for (const cDwarf* pDwarf : cDwarf::All())
        if (CellOf(pDwarf) == pt)
            sCell[1] = '@';
    return sCell;
}

// A link comes first, so an object that has one is described by what it works, whatever its class.
// A door is taken to lead nowhere when its target is its own cell.
std::string RoleOf(const cJrObject* pObject)
{
    if (pObject->link)
        return "works " + ObjectLabel(pObject->link);
    if (const auto* pDoor = dynamic_cast<const cJrDoor*>(pObject)) {
        const POINT ptTarget{pDoor->target_x, pDoor->target_y};
        return pDoor->IsExit()             ? "exit"
               : ptTarget == CellOf(pDoor) ? "leads nowhere"
                                           : "leads to " + CellText(ptTarget);
    }
    if (const auto* pElevator = dynamic_cast<const cJrElevator*>(pObject))
        return Format("from row %d up to %d%s", pElevator->tile_y2, pElevator->stop_row,
                      pElevator->auto_ride ? ", rides by itself" : "");
    return "";
}

} // namespace

RECT ExtentOf(const TemplePlan& plan)
{
    // Starts inside out, so that the first cell found sets all four sides. Right and bottom are
    // exclusive: a single cell at 10, 5 gives 8, 3, 13, 8. If nothing is found, it stays inside
    // out and Sketch draws no cells.
    RECT rc{PLAN_SIZE, PLAN_SIZE, 0, 0};
    for (int y = 0; y < PLAN_SIZE; ++y)
        for (int x = 0; x < PLAN_SIZE; ++x)
            if (!plan.IsRock({x, y}) || JrFindObjectAt(x, y))
                rc = {std::min(rc.left, x - MARGIN), std::min(rc.top, y - MARGIN),
                      std::max(rc.right, x + 1 + MARGIN), std::max(rc.bottom, y + 1 + MARGIN)};
    return rc;
}

std::string ObjectList()
{
    std::string sText;
    for (const cJrObject* pObject : cJrObject::All())
        sText += Format("%s %d %d %d %d\n", KindOf(pObject).szClass, pObject->type, pObject->tile_x,
                        pObject->tile_y, pObject->state);
    return sText;
}

std::string Sketch(const TemplePlan& plan, const cCellTable<bool>* pReached)
{
    const RECT rc = ExtentOf(plan);
    std::string sText = "    ";
    // Two digits and a blank are as wide as a cell, and the four blanks before them as wide as the
    // row number. The remainder keeps column 104 at two digits, "04".
    for (int x = rc.left; x < rc.right; ++x)
        sText += Format("%02d ", x % 100);
    for (int y = rc.top; y < rc.bottom; ++y) {
        sText += Format("\n%3d ", y);
        for (int x = rc.left; x < rc.right; ++x)
            sText += CellSketch(plan, {x, y}, pReached);
    }
    return sText + "\n";
}

std::string Legend()
{
    std::string sText =
        "# rock, _ floor, H ladder, | wall, @ dwarf. A capital is on, shut, up or there to take.\n";
    for (const Kind& kind : aKinds) {
        std::string sLine;
        for (const cJrObject* pObject : cJrObject::All()) {
            // KindOf returns a reference into aKinds, so comparing addresses tells the rows apart
            // even where letter and name are equal. The two lever rows thus give separate lines.
            if (&KindOf(pObject) != &kind)
                continue;
            const std::string sRole = RoleOf(pObject);
            sLine += " " + ObjectLabel(pObject) + (sRole.empty() ? "" : " (" + sRole + ")");
        }
        if (!sLine.empty())
            sText += Format("%s:%s\n", kind.szName, sLine.c_str());
    }
    return sText;
}

std::string ObjectLabel(const cJrObject* pObject)
{
    return LetterOf(pObject) + CellText(CellOf(pObject));
}

std::string TreasureLabels(U32 nMask)
{
    std::string sText;
    for (const cJrObject* pObject : Countables()) {
        if (nMask & 1)
            sText += " " + ObjectLabel(pObject);
        // Keeps the lowest bit in step with the list: mask 5, binary 101, names the first and
        // third countable.
        nMask >>= 1;
    }
    return sText;
}
