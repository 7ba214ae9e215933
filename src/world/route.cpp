/*
 * Finds ways by spreading a breadth-first wave from a start over a window of bytes, one a cell,
 * and then reading the distances back. routFind and routEscape walk back from the cell they
 * reached and record the steps, while routFindNearest stops at the first marked cell that the wave
 * touches. For the latter the order of calls is routBeginSearch, the marks, then the search. All
 * of them share the window, the queue and the array of steps, so each search overwrites what the
 * one before returned.
 */
#include "world/route.h"

#include "audio/sound.h"
#include "core/fatal.h"
#include "core/memory.h"
#include "core/random.h"
#include "core/trace.h"
#include "world/grid.h"
#include "world/hooks.h"

#include <algorithm>
#include <cstdlib>

S16 nRoutBase = 0;
bool bRoutSound = false;

namespace {

constexpr int BUF_SIZE = ROUT_WINDOW_WIDTH * MAP_HEIGHT;
constexpr int HALF_WINDOW = ROUT_WINDOW_WIDTH / 2;

// A window cell holds its distance from the start, which is 1, or one of these.
constexpr U8 CELL_Unvisited = 0;
constexpr U8 CELL_DwarfMark = 254;
// The same value as CELL_Closed, which does no harm because marks are set for routFindNearest
// only, and that search closes no cells.
constexpr U8 CELL_PlaceMark = 255;
constexpr U8 CELL_Closed = 255;
constexpr int MAX_DISTANCE = 254;

struct Cell {
    U8 nColumn; // of the window
    U8 nRow;

    bool operator==(const Cell&) const = default;
};

cBuffer<U8> pRoutBuf;
cBuffer<Cell> pRingBuf; // the wave's queue; no cell enters twice, so it cannot fill
// Set once the window may hold old values. OpenWindow clears the bytes only then, and resets the
// flag, so whoever writes to the window must set it afterwards.
bool bRoutDirty = false;
Cell searchStart;
std::array<U8, MAX_DISTANCE> aRouteSteps;

U8& ValueOf(Cell cell)
{
    return pRoutBuf[cell.nRow * ROUT_WINDOW_WIDTH + cell.nColumn];
}

U8 PassOf(Cell cell)
{
    return MapCellUnchecked(cell.nColumn + nRoutBase, cell.nRow, MAP_PLANE_Pass);
}

bool IsWalkable(U8 nPass)
{
    return !(nPass & (PASS_NoFloor | PASS_Blocked));
}

// The column is cut to eight bits, so x must lie within the window that was opened last. With a
// base of -58, x = 100 becomes column 158.
Cell CellAt(int x, int y)
{
    return {U8(x - nRoutBase), U8(y)};
}

// The window's first and last column touch only where the map wraps around within the window.
std::optional<Cell> NeighbourOf(Cell cell, int nDirection)
{
    const int nColumn = cell.nColumn + StepX(nDirection);
    const int nRow = cell.nRow + StepY(nDirection);
    // A step right from column 255 gives 256, which does not fit in U8. On a map wider than the
    // window that is the edge; otherwise it wraps to column 0.
    if (!IsMapRow(nRow) || (U8(nColumn) != nColumn && nMapWidth > ROUT_WINDOW_WIDTH))
        return std::nullopt;
    return Cell{U8(nColumn), U8(nRow)};
}

// Calls visit(stop, direction) for the stop above and then the one below.
template <class Visit>
void ForEachLiftStop(Cell cell, Visit visit)
{
    const LiftNeighbours stops = GetLiftNeighbours(WrapColumn(cell.nColumn + nRoutBase), cell.nRow);
    for (const auto& [nRow, nDirection] : {std::pair(stops.yUp, DIR_Up), std::pair(stops.yDown, DIR_Down)}) {
        // Row 0 stands for no stop in that direction.
        if (nRow != 0 && IsMapRow(nRow))
            visit(Cell{cell.nColumn, U8(nRow)}, nDirection);
    }
}

// Calls visit(neighbour) for every cell that the passage bits lead to, in the order of all searches.
template <class Visit>
[[gnu::always_inline]] inline void ForEachExit(Cell cell, U8 nPass, Visit visit)
{
#pragma GCC unroll 4
    for (int nDirection = DIR_Right; nDirection <= DIR_Down; ++nDirection) {
        if (!(nPass & SideBit(nDirection)))
            continue;
        if (const auto neighbour = NeighbourOf(cell, nDirection))
            visit(*neighbour);
    }
    if (nPass & PASS_Lift)
        ForEachLiftStop(cell, [&](Cell stop, Direction) { visit(stop); });
}

// A breadth-first wave, which writes the distances into the window.
class cWave {
public:
    // The queue holds the levels one behind the other, and pLevelEnd marks where the current one
    // ends. The start gets distance 1; the first Next raises nReached to 2, the distance that
    // Reach then writes into the neighbours.
    explicit cWave(Cell start) { Reach(start); }

    // The distance of the cell taken last.
    int Distance() const { return nReached - 1; }

    // Takes the next cell. A new level begins only if its neighbours would be at most nLimit away.
    bool Next(Cell& cell, int nLimit)
    {
        if (pRead == pLevelEnd) {
            if (pRead == pWrite || ++nReached > nLimit)
                return false;
            pLevelEnd = pWrite;
        }
        cell = *pRead++;
        return true;
    }

    void Reach(Cell cell)
    {
        // Only unvisited cells are entered, so the first and smallest distance stays, and marked
        // cells are never overwritten.
        if (U8& nValue = ValueOf(cell); nValue == CELL_Unvisited) {
            nValue = U8(nReached);
            *pWrite++ = cell;
        }
    }

private:
    Cell* pRead = pRingBuf.get();
    Cell* pLevelEnd = pRead;
    Cell* pWrite = pRead;
    int nReached = 1;
};

void OpenWindow(int nBase)
{
    if (!pRoutBuf)
        routAlloc();
    if (bRoutDirty)
        std::fill_n(pRoutBuf.get(), BUF_SIZE, CELL_Unvisited);
    bRoutDirty = false;
    nRoutBase = S16(nBase);
}

void AnnounceSearch()
{
    if (bRoutSound)
        PlayClick();
}

// The length that a route may have, when the shortest has nDistance.
int DrawLimit(int nDistance)
{
    constexpr int DETOUR = 4;
    constexpr struct {
        int nBelow;
        int nChoices;
    } aSlacks[] = {{20, 2}, {40, 3}, {80, 4}, {160, 6}, {222, 8}};

    // A distance of 50 falls in the row below 80 and gives a limit of 50, 54, 58 or 62. The
    // largest sum, 221 + 28 = 249, still fits below MAX_DISTANCE.
    for (const auto& slack : aSlacks) {
        if (nDistance < slack.nBelow)
            return nDistance + DETOUR * Random(slack.nChoices);
    }
    return MAX_DISTANCE;
}

// Returns the route's limit if the wave has met the target.
std::optional<int> SpreadTowards(Cell start, Cell target)
{
    int nLimit = MAX_DISTANCE;
    bool bFound = false;
    cWave wave(start);
    for (Cell cell; wave.Next(cell, nLimit);) {
        // The wave does not stop at the target. It goes on up to the drawn limit, so that
        // Backtrack finds distances in the cells of a detour as well.
        if (cell == target) {
            bFound = true;
            nLimit = DrawLimit(wave.Distance());
        }
        // A blocked cell is closed once it is taken, so that no route leads through it. Blocked
        // cells of the last level are never taken, but they hold nLimit itself, and FindWayBack
        // accepts only smaller values.
        if (const U8 nPass = PassOf(cell); IsWalkable(nPass))
            ForEachExit(cell, nPass, [&](Cell neighbour) { wave.Reach(neighbour); });
        else
            ValueOf(cell) = CELL_Closed;
    }
    return bFound ? std::optional(nLimit) : std::nullopt;
}

struct WayBack {
    int nChoices = 0;
    Cell from{};         // the first choice
    U8 nStep = DIR_None; // from there
};

// The cells nearer than nBound from which this one is entered, in a random order.
WayBack FindWayBack(Cell cell, int nBound)
{
    static constexpr Direction aOrders[4][4] = {
        {DIR_Right, DIR_Up, DIR_Left, DIR_Down},
        {DIR_Left, DIR_Right, DIR_Up, DIR_Down},
        {DIR_Right, DIR_Left, DIR_Down, DIR_Up},
        {DIR_Left, DIR_Down, DIR_Right, DIR_Up},
    };

    WayBack way;
    const auto Offer = [&](Cell from, Direction nStep) {
        // The first offer becomes the step, and the later ones are merely counted, which tells
        // Backtrack whether the cell is worth coming back to. Unvisited cells need their own test,
        // as their 0 would pass as very near.
        if (ValueOf(from) != CELL_Unvisited && ValueOf(from) < nBound && way.nChoices++ == 0) {
            way.from = from;
            way.nStep = nStep;
        }
    };
    for (const Direction nStep : aOrders[Random(4)]) {
        const auto from = NeighbourOf(cell, Opposite(nStep));
        // The passage bit is read from the cell that the step leaves, as the wave did, because the
        // route will be walked in that direction.
        if (from && (PassOf(*from) & SideBit(nStep)))
            Offer(*from, nStep);
    }
    // Lifts are offered after the sides, so one is the first choice only where no side qualifies.
    // The direction is turned round because the route runs from the stop to this cell.
    if (PassOf(cell) & PASS_Lift)
        ForEachLiftStop(cell, [&](Cell stop, Direction nTowards) { Offer(stop, Opposite(nTowards)); });
    return way;
}

// Walks from the target to the start. It may stray while the limit allows, and backs out of dead ends.
Route Backtrack(Cell start, Cell target, int nLimit)
{
    struct Position {
        Cell cell;
        int nSteps;
    };
    std::array<Position, MAX_DISTANCE> aBranches; // one a step at most
    int nBranches = 0;

    Position at{target, 0};
    while (at.cell != start) {
        // Closing every cell on the way rules out loops, and makes a cell that is returned to
        // choose among its remaining neighbours.
        ValueOf(at.cell) = CELL_Closed;
        // The bound shrinks with each step taken, which keeps the whole route below nLimit steps.
        // If the limit equals the target's distance, say 50, the next cells must hold 49, 48 and
        // so on, which is a shortest way.
        const WayBack way = FindWayBack(at.cell, nLimit - at.nSteps);
        if (way.nChoices > 1)
            aBranches[nBranches++] = at;

        if (way.nChoices > 0) {
            at = {way.from, at.nSteps + 1};
            // The walk runs backwards, so the steps fill the array from its end: the step into the
            // target goes to index 253, the one before it to 252. After backing out, the entries
            // of the dead end are overwritten.
            aRouteSteps[aRouteSteps.size() - at.nSteps] = way.nStep;
        } else if (nBranches > 0) {
            at = aBranches[--nBranches];
        } else {
            DebugTrace("\n### AUTOROUT FAILED: stack underflow. ###\n");
            return std::nullopt;
        }
    }
    return std::span(aRouteSteps).last(at.nSteps);
}

// Moves only through cells where one cannot stand; the first walkable cell taken is therefore a
// nearest one. A cell without a floor leads only down, and lifts are not used, as their bit is
// masked out.
std::optional<Cell> SpreadToSafety(Cell start)
{
    cWave wave(start);
    for (Cell cell; wave.Next(cell, MAX_DISTANCE);) {
        const U8 nPass = PassOf(cell);
        if (IsWalkable(nPass))
            return cell;
        const U8 nWays = (nPass & PASS_NoFloor) ? PASS_Down : nPass & SIDE_All;
        ForEachExit(cell, nWays, [&](Cell neighbour) { wave.Reach(neighbour); });
    }
    return std::nullopt;
}

// The step by which the escape wave came into the cell.
Direction FindEscapeStep(Cell cell)
{
    static constexpr Direction aOrders[2][4] = {
        {DIR_Left, DIR_Down, DIR_Up, DIR_Right},
        {DIR_Right, DIR_Up, DIR_Left, DIR_Down},
    };
    for (const Direction nStep : aOrders[RandomCoin()]) {
        const auto from = NeighbourOf(cell, Opposite(nStep));
        // A missing floor counts as a way down even without the passage bit, since the wave falls
        // through it too.
        const U8 nWays = nStep == DIR_Down ? PASS_Down | PASS_NoFloor : SideBit(nStep);
        // The caller stops before the start, so the value looked for is at least 1 and never
        // matches an unvisited cell.
        if (from && ValueOf(*from) == ValueOf(cell) - 1 && (PassOf(*from) & nWays))
            return nStep;
    }
    return DIR_None;
}

RoutHit HitAt(Cell cell)
{
    if (ValueOf(cell) < CELL_DwarfMark)
        return {};
    const RoutMark nMark = ValueOf(cell) == CELL_PlaceMark ? ROUT_Place : ROUT_Dwarf;
    return {nMark, WrapColumn(cell.nColumn + nRoutBase), cell.nRow};
}

} // namespace

void routAlloc()
{
    if (!pRoutBuf) {
        pRoutBuf = AllocBuffer<U8>(BUF_SIZE);
        pRingBuf = AllocBuffer<Cell>(BUF_SIZE);
    }
    // New buffers count as dirty, so the first OpenWindow clears them before use.
    bRoutDirty = true;
}

void routFree()
{
    pRoutBuf.reset();
    pRingBuf.reset();
}

std::span<const U8> routGetWindow()
{
    return {pRoutBuf.get(), pRoutBuf ? std::size_t(BUF_SIZE) : 0};
}

Route routFind(int x1, int y1, int x2, int y2)
{
    AnnounceSearch();
    // Less than 128 columns apart, both ends fit into a window centred between them: x1 = 10 and
    // x2 = 137 give base -55 and columns 65 and 192. A refusal here leaves the last window as it
    // was.
    if (std::abs(x1 - x2) >= HALF_WINDOW || !IsMapRow(y1) || !IsMapRow(y2) || !IsWalkable(MapPass(x2, y2)))
        return std::nullopt;

    OpenWindow((x1 + x2) / 2 - HALF_WINDOW);
    bRoutDirty = true;
    const Cell start = CellAt(x1, y1);
    const Cell target = CellAt(x2, y2);
    const std::optional<int> nLimit = SpreadTowards(start, target);
    return nLimit ? Backtrack(start, target, *nLimit) : std::nullopt;
}

Route routEscape(int x, int y)
{
    AnnounceSearch();
    if (!IsMapRow(y))
        return std::nullopt;
    OpenWindow(x - HALF_WINDOW);
    bRoutDirty = true;
    std::optional<Cell> cell = SpreadToSafety(CellAt(x, y));
    if (!cell)
        return std::nullopt;

    // The start counts as 1, so a cell with value 4 is three steps away; they are filled in from
    // index 2 down to 0.
    const int nSteps = ValueOf(*cell) - 1;
    for (int i = nSteps - 1; i >= 0; --i) {
        const Direction nStep = FindEscapeStep(*cell);
        if (!Verify(nStep != DIR_None, {"SOURCES\\AUTOROUT", 536}))
            return std::nullopt;
        aRouteSteps[i] = nStep;
        cell = NeighbourOf(*cell, Opposite(nStep));
    }
    return std::span(aRouteSteps).first(nSteps);
}

void routBeginSearch(int x, int y)
{
    // Must come before the marks, as opening the window wipes old ones and sets the base by which
    // they are placed.
    OpenWindow(x - HALF_WINDOW);
    searchStart = CellAt(x, y);
}

void routMarkTarget(int x, int y, RoutMark nMark)
{
    if (!IsMapRow(y) || x < nRoutBase || x >= nRoutBase + ROUT_WINDOW_WIDTH)
        return;
    ValueOf(CellAt(x, y)) = nMark == ROUT_Dwarf ? CELL_DwarfMark : CELL_PlaceMark;
    bRoutDirty = true;
}

RoutHit routFindNearest()
{
    AnnounceSearch();
    if (!IsMapRow(searchStart.nRow))
        return {};

    // The distances stay in the window, so one set of marks serves one search. Without a new
    // routBeginSearch the start is already visited and the wave has nothing to take.
    bRoutDirty = true;
    // A mark on the start itself is a hit at once; the wave would never take that cell, because
    // Reach skips it.
    RoutHit hit = HitAt(searchStart);
    cWave wave(searchStart);
    // The limit of 253 keeps distances below the marks, so that none is mistaken for a candidate.
    for (Cell cell; !hit && wave.Next(cell, CELL_DwarfMark - 1);) {
        const U8 nPass = PassOf(cell);
        if (!IsWalkable(nPass))
            continue;
        ForEachExit(cell, nPass, [&](Cell neighbour) {
            // A candidate is found when it is touched, not when it is taken, so it may itself be
            // blocked. The test of hit keeps the first one, as the remaining exits of the cell are
            // still visited.
            if (ValueOf(neighbour) >= CELL_DwarfMark && !hit)
                hit = HitAt(neighbour);
            wave.Reach(neighbour);
        });
    }
    return hit;
}
