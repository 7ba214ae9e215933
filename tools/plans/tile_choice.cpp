#include "plans/tile_choice.h"

#include "world/grid.h"

namespace {

constexpr U32 TILE_Chamber = 900000; // plus the SIDE_ bits of its closed edges, plus TILE_WithLadder
constexpr U32 TILE_WithLadder = 16;
constexpr U32 TILE_Masonry = 900032;

S32 OffsetOf(U32 nId, const cLibraryIndex& tiles)
{
    if (tiles.Offset(nId) == 0)
        Fail("Library1 has no tile " + std::to_string(nId));
    return S32(tiles.Offset(nId));
}

U32 ChamberTile(const TemplePlan& plan, POINT ptCell)
{
    U32 nEdges = plan.HasFloor(ptCell) ? SIDE_Down : 0;
    for (Direction nSide : {DIR_Right, DIR_Up, DIR_Left})
        nEdges |= plan.IsClosed(ptCell, nSide) ? SideBit(nSide) : 0;
    return TILE_Chamber + nEdges + (plan.cells[ptCell].bLadder ? TILE_WithLadder : 0);
}

} // namespace

TileType ChooseTile(const TemplePlan& plan, POINT ptCell, const cLibraryIndex& tiles)
{
    if (plan.IsRock(ptCell))
        return {.nRock = OffsetOf(TILE_Masonry, tiles), .nForeground = TILE_IMAGE_Solid};
    return {.nRock = OffsetOf(ChamberTile(plan, ptCell), tiles), .nForeground = TILE_IMAGE_Empty};
}
