/*
 * Builds a plan from lines of words, out of a file or a string, and works out where one can pass
 * in it. Lines take effect in order through ReadLine, so later ones paint over earlier ones. A
 * wall or floor is stored once, with the cell to the left or above, and IsClosed finds it from
 * either side. PassBits builds on that to give a cell's bits for the level's grid.
 */
#include "plans/plan.h"

#include "world/grid.h"

#include <algorithm>
#include <map>

namespace {

// Both ends belong to it.
struct Range {
    int nFirst;
    int nLast;
};

// "30" or "27-37". The outermost cells stay rock.
Range ParseRange(const std::string& sText)
{
    const Words asEnds = SplitAt(sText, '-');
    // A single number is both front and back, so "30" becomes 30 to 30.
    const Range range{ToInteger(asEnds.front()), ToInteger(asEnds.back())};
    // With rock all round, the neighbours of a painted cell stay inside the table, whose index
    // would otherwise wrap to the far side.
    if (asEnds.size() > 2 || range.nFirst < 1 || range.nFirst > range.nLast || range.nLast > PLAN_SIZE - 2)
        Fail("\"" + sText + "\" is not a range within 1-" + std::to_string(PLAN_SIZE - 2));
    return range;
}

using Brush = void (*)(PlanCell& cell, bool bLastRow);

// A brush leaves the other fields of a cell alone, except rock, which resets them all, ladder,
// wall and clue included. The last row is the bottom one: room 27-37,59-61 lays floor in row 61
// and air in 59 and 60.
const std::map<std::string, Brush> brushes = {
    {"rock", [](PlanCell& cell, bool) { cell = {}; }},
    {"air", [](PlanCell& cell, bool) { cell.nGround = GROUND_Air; }},
    {"floor", [](PlanCell& cell, bool) { cell.nGround = GROUND_Floor; }},
    {"room", [](PlanCell& cell, bool bLastRow) { cell.nGround = bLastRow ? GROUND_Floor : GROUND_Air; }},
    {"wall", [](PlanCell& cell, bool) { cell.bWallRight = true; }},
    {"clue", [](PlanCell& cell, bool) { cell.bClue = true; }},
    {"ladder",
     [](PlanCell& cell, bool bLastRow) {
         // Relies on the order of Ground: rock becomes air, but a floor stays a floor.
         cell.nGround = std::max(cell.nGround, GROUND_Air);
         cell.bLadder = true;
         // Only ever adds, so ladders may overlap in either order: rows 55-58 and 58-61 of one
         // column join at 58.
         cell.bLadderDown |= !bLastRow;
     }},
};

void Paint(TemplePlan& plan, Brush brush, const std::string& sArea)
{
    const Words asRanges = SplitAt(sArea, ',');
    if (asRanges.size() != 2)
        Fail("\"" + sArea + "\" is not an area such as 27-37,61");
    const Range columns = ParseRange(asRanges[0]);
    const Range rows = ParseRange(asRanges[1]);
    for (int y = rows.nFirst; y <= rows.nLast; ++y)
        for (int x = columns.nFirst; x <= columns.nLast; ++x)
            brush(plan.cells[{x, y}], y == rows.nLast);
}

// "@x,y" or "x,y=state".
Condition ParseCondition(const std::string& sWord)
{
    if (sWord.starts_with('@'))
        return {ParseCell(sWord.substr(1)), {}};
    const Words asSides = SplitAt(sWord, '=');
    if (asSides.size() != 2)
        Fail("\"" + sWord + "\" is not a condition such as 30,61=1 or @30,61");
    return {ParseCell(asSides[0]), ToInteger(asSides[1])};
}

void ReadHint(TemplePlan& plan, std::span<const std::string> asWords)
{
    if (asWords[0] == "visit") {
        // The plan starts with one list, so hints before the first "hint visit" belong to the
        // first visit, and each such line opens the next.
        plan.aHints.emplace_back();
        return;
    }
    Hint& hint = plan.aHints.back().emplace_back();
    // A step begins with a word such as go, a condition with a cell, so a comma in the first word
    // tells them apart.
    if (asWords[0].find(',') == std::string::npos)
        hint.step = ParseStep(asWords);
    else
        std::ranges::transform(asWords, std::back_inserter(hint.aConditions), ParseCondition);
}

void ReadLine(TemplePlan& plan, const Words& asWords)
{
    const std::string& sKey = asWords[0];
    const auto asRest = std::span(asWords).subspan(1);
    if (asRest.empty())
        Fail(sKey + " wants something after it");

    if (const auto pBrush = brushes.find(sKey); pBrush != brushes.end())
        for (const std::string& sArea : asRest)
            Paint(plan, pBrush->second, sArea);
    else if (sKey == "start")
        plan.ptStart = ParseCell(asRest[0]);
    else if (sKey == "party")
        plan.nParty = ToInteger(asRest[0]);
    else if (sKey == "never")
        std::ranges::transform(asRest, std::back_inserter(plan.aNeverShown), ParseCell);
    else if (sKey == "stroll")
        plan.bStroll = true; // the rest of the line says why
    else if (sKey == "hint")
        ReadHint(plan, asRest);
    else
        Fail("no line begins with \"" + sKey + "\"");
}

// One steps sideways between floors and air, and between a floor and a ladder, but not from a bare ladder
// into the air or onto another one.
bool AreJoined(const TemplePlan& plan, POINT pt, Direction nSide)
{
    const POINT ptOther = Neighbour(pt, nSide);
    // Gives the same answer from either cell, so a way sideways is open in both directions or in
    // neither.
    return !plan.IsClosed(pt, nSide) && (plan.HasFloor(pt) || plan.HasFloor(ptOther) ||
                                         (!plan.cells[pt].bLadder && !plan.cells[ptOther].bLadder));
}

} // namespace

POINT Neighbour(POINT ptCell, int nDirection)
{
    return {ptCell.x + StepX(nDirection), ptCell.y + StepY(nDirection)};
}

bool TemplePlan::HasFloor(POINT pt) const
{
    // Rock below serves as a floor without one being painted: air at 30,61 over rock at 30,62 has
    // a floor.
    return cells[pt].nGround == GROUND_Floor || (!IsRock(pt) && IsRock(Neighbour(pt, DIR_Down)));
}

bool TemplePlan::IsClosed(POINT pt, int nDirection) const
{
    const POINT ptOther = Neighbour(pt, nDirection);
    if (IsRock(pt) || IsRock(ptOther))
        return true;
    // The left or upper cell of the pair holds the mark: going left from 31,61 reads bWallRight of
    // 30,61.
    const POINT ptFirst = nDirection == DIR_Right || nDirection == DIR_Down ? pt : ptOther;
    return StepX(nDirection) != 0 ? cells[ptFirst].bWallRight
                                  : HasFloor(ptFirst) && !cells[ptFirst].bLadderDown;
}

U8 TemplePlan::PassBits(POINT pt) const
{
    if (IsRock(pt))
        return 0;
    int nBits = HasFloor(pt) || cells[pt].bLadder ? 0 : PASS_NoFloor;
    for (Direction nSide : {DIR_Right, DIR_Left})
        nBits |= AreJoined(*this, pt, nSide) ? SideBit(nSide) : 0;
    // Rock painted later may have cut the ladder off below, which IsClosed catches.
    if (cells[pt].bLadderDown && !IsClosed(pt, DIR_Down))
        nBits |= PASS_Down;
    // Rock above needs no test, since the ladder brush turns rock to air and the rock brush clears
    // the mark.
    if (cells[Neighbour(pt, DIR_Up)].bLadderDown)
        nBits |= PASS_Up;
    return U8(nBits);
}

std::string PlanName(int nLevel)
{
    return "temples/" + Padded(nLevel, 2) + ".map";
}

bool HasPlan(int nLevel)
{
    return !FindSources(PlanName(nLevel)).empty();
}

TemplePlan ReadPlan(int nLevel)
{
    TemplePlan plan{.nLevel = nLevel};
    ReadTable(PlanName(nLevel), [&](const Words& asWords) { ReadLine(plan, asWords); });
    return plan;
}

TemplePlan ParsePlan(int nLevel, const std::string& sText)
{
    TemplePlan plan{.nLevel = nLevel};
    // A blank piece, as after a closing semicolon, is skipped, because ReadLine needs at least one
    // word.
    for (const std::string& sLine : SplitAt(sText, ';'))
        if (const Words asWords = SplitWords(sLine); !asWords.empty())
            ReadLine(plan, asWords);
    return plan;
}
