/*
 * Reads and changes the map's passages, walls and openings for workplaces, by the cell or by the
 * box. SetPass and ClearPass touch just the given bits, while ResetPass overwrites the whole
 * passage value. The tests combine these planes with the explored light to tell what a cell or box
 * can be used for, and IsEmptyRoom joins several of them for a whole room. FreeUnownedCells works
 * on the entire map and rebuilds the marks from the places that exist.
 */
#include "colony/places/site.h"

#include "colony/places/workplace.h"
#include "core/modes.h"

#include <vector>

namespace {

constexpr U8 WALLS_Left = SIDE_Left | CORNER_UpLeft | CORNER_DownLeft;
constexpr U8 WALLS_Right = SIDE_Right | CORNER_UpRight | CORNER_DownRight;
constexpr U8 WALLS_Top = SIDE_Up | CORNER_UpLeft | CORNER_UpRight;
constexpr U8 WALLS_Bottom = SIDE_Down | CORNER_DownLeft | CORNER_DownRight;

// The sides and corners of a cell that belong to the box's outline.
U8 OuterWalls(const CellBox& box, int x, int y)
{
    return (x == box.x1 ? WALLS_Left : 0) | (x == box.x2 ? WALLS_Right : 0) | (y == box.y1 ? WALLS_Top : 0) |
           (y == box.y2 ? WALLS_Bottom : 0);
}

bool IsRoomFloor(int x, int y)
{
    return (MapPass(x, y) & (PASS_Floor | PASS_NoFloor)) == PASS_Floor && RestsOnRock(x, y);
}

bool IsRoomAir(const CellBox& box, int x, int y)
{
    // A passage to the left or right is refused only where it leads to another cell of the box: in
    // the leftmost of several columns the right side counts, and the left may be open.
    const U8 nInward = box.SidesInward(x, y) & PASS_Floor;
    return (MapPass(x, y) & (PASS_NoFloor | nInward)) == PASS_NoFloor;
}

void ClearMarksWithinBorder()
{
    constexpr U8 MARKS = PASS_Taken | PASS_Lift;
    for (int x = 0; x < nMapWidth; x += MAP_GROUP_COLUMNS) {
        U8* const aPass = &MapPass(x, 0); // a group's plane lies in one piece, row by row
        // Here i % MAP_GROUP_COLUMNS is the column within the group and i / MAP_GROUP_COLUMNS the
        // row.
        for (int i = 0; i < MAP_GROUP_COLUMNS * MAP_HEIGHT; ++i)
            if ((aPass[i] & MARKS) && !IsMapBorder(x + i % MAP_GROUP_COLUMNS, i / MAP_GROUP_COLUMNS))
                aPass[i] &= ~MARKS;
    }
}

} // namespace

bool CellBox::IsOnMap() const
{
    return cWorkPlace::IsBoxOnMap(x1, y1, x2, y2);
}

bool CellBox::HasAnyPass(U8 nBits) const
{
    for (const auto [x, y] : *this)
        if (MapPass(x, y) & nBits)
            return true;
    return false;
}

void CellBox::SetPass(U8 nBits) const
{
    for (const auto [x, y] : *this)
        MapPass(x, y) |= nBits;
}

void CellBox::ClearPass(U8 nBits) const
{
    for (const auto [x, y] : *this)
        MapPass(x, y) &= ~nBits;
}

void CellBox::ResetPass(U8 nBits) const
{
    for (const auto [x, y] : *this)
        MapPass(x, y) = nBits;
}

CellBox BoxOf(const cWorkPlace& place)
{
    return {place.x1, place.y1, place.x2, place.y2};
}

bool IsKnownCell(int x, int y)
{
    // The map test comes first, so that MapLight is not read for a cell off the map.
    return cWorkPlace::IsBoxOnMap(x, y, x, y) && (bLightOff || MapLight(x, y) >= LIGHT_EXPLORED);
}

bool IsStandingCell(int x, int y)
{
    const U8 nPass = MapPass(x, y);
    return (nPass & PASS_AnyWay) && !(nPass & (PASS_NoFloor | PASS_Blocked));
}

bool IsStartCell(int x, int y)
{
    if (!IsKnownCell(x, y) || MapPass(x, y) & (PASS_NoFloor | PASS_Taken))
        return false;
    // Without a way of its own, the cell still serves if the one above it has no floor; y > 0
    // keeps that lookup off row -1.
    return (MapPass(x, y) & PASS_AnyWay) || (y > 0 && MapPass(x, y - 1) & PASS_NoFloor);
}

bool IsPlainTunnelCell(int x, int y)
{
    if (!IsKnownCell(x, y))
        return false;
    const U8 nPass = MapPass(x, y);
    return !(nPass & (PASS_Taken | PASS_LadderOrDrop)) && (nPass & PASS_Floor) &&
           !(MapWall(x, y) & (SIDE_Left | SIDE_Right)) && RestsOnRock(x, y);
}

bool RestsOnRock(int x, int y)
{
    return IsMapRow(y + 1) && MapWall(x, y + 1) & SIDE_Up;
}

bool HasNoInnerWalls(const CellBox& box)
{
    for (const auto [x, y] : box)
        if (MapWall(x, y) & ~OuterWalls(box, x, y))
            return false;
    return true;
}

bool IsEmptyRoom(const CellBox& box)
{
    if (box.HasAnyPass(PASS_Taken | PASS_Vertical) || !HasNoInnerWalls(box))
        return false;
    // The bottom row must be floor and the rows above it air. An inverted box has no cell that
    // could fail and yields true.
    for (const auto [x, y] : box)
        if (!(y == box.y2 ? IsRoomFloor(x, y) : IsRoomAir(box, x, y)))
            return false;
    return true;
}

void OpenPassage(int x, int y, Direction nSide)
{
    const U8 nBit = SideBit(nSide);
    // Only this cell's own side changes, not the neighbour's. Once MapOpen is not 0, a cell near
    // the edge no longer counts as IsMapBorder, so FreeUnownedCells may clear its marks.
    MapOpen(x, y) |= nBit;
    MapWall(x, y) &= ~nBit;
    MapPass(x, y) |= nBit;
}

bool IsMapBorder(int x, int y)
{
    return std::min({x, y, nMapWidth - 1 - x, MAP_HEIGHT - 1 - y}) < MAP_BORDER && MapOpen(x, y) == 0;
}

void FreeUnownedCells()
{
    // The marks of all places are noted before any is cleared, as the clearing would wipe them.
    // Only bits already on the map are put back, so a place gains no mark it did not have.
    std::vector<std::pair<U8*, U8>> aOwnedMarks;
    for (const cWorkPlace* pPlace : cWorkPlace::All()) {
        const U8 nMarks = PASS_Taken | (pPlace->nType == WORKPLACE_Lift ? PASS_Lift : 0);
        for (const auto [x, y] : BoxOf(*pPlace))
            if (pPlace->HoldsCell(x, y))
                aOwnedMarks.emplace_back(&MapPass(x, y), MapPass(x, y) & nMarks);
    }
    ClearMarksWithinBorder();
    for (const auto& [pPass, nMarks] : aOwnedMarks)
        *pPass |= nMarks;
}
