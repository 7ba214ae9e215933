#include "plans/tile_choice.h"

#include "world/grid.h"

#include <algorithm>

namespace {

// The ids are those of assets/temple/tiles.catalogue.
constexpr U32 TILE_FirstKit = 900000;
constexpr U32 KIT_IDS = 1000;
constexpr int NUM_OF_KITS = 3;
constexpr U32 FACE_IDS = 16; // one for each set of SIDE_ bits
constexpr U32 KIT_Masonry = 500;
constexpr U32 MASONRY_VARIANTS = 4; // and as many again with a frieze

constexpr int BAY_COLUMNS = 4; // from one pilaster to the next

// What a chamber shows on its back wall.
enum Face : U8 {
    FACE_Plain,
    FACE_OtherPlain,
    FACE_Overgrown,
    FACE_Pilaster,
    FACE_Panel,
    FACE_Banner,
    FACE_Sun,
    FACE_Ancestor,
    FACE_Ladder,
    FACE_LadderHead,
    FACE_LadderFoot,
    FACE_Shaft,
    FACE_ShaftFoot,
    FACE_Clue,
};

// The same for a cell every time, but without a pattern that the eye would find.
U32 Scramble(POINT pt, U32 nRange)
{
    const U32 nMixed = U32(pt.x) * 0x9E3779B1 ^ U32(pt.y) * 0x85EBCA6B;
    return ((nMixed ^ nMixed >> 15) * 0xC2B2AE35 >> 16) % nRange;
}

// Also a floor or ceiling that a ladder passes through.
U32 EdgesOf(const TemplePlan& plan, POINT pt)
{
    const POINT ptAbove = Neighbour(pt, DIR_Up);
    U32 nEdges = plan.HasFloor(pt) ? SIDE_Down : 0;
    nEdges |= plan.IsRock(ptAbove) || plan.HasFloor(ptAbove) ? SIDE_Up : 0;
    for (Direction nSide : {DIR_Right, DIR_Left})
        nEdges |= plan.IsClosed(pt, nSide) ? SideBit(nSide) : 0;
    return nEdges;
}

Face LadderFace(const TemplePlan& plan, POINT pt)
{
    if (!(plan.PassBits(pt) & PASS_Up))
        return FACE_LadderHead;
    return plan.PassBits(pt) & PASS_Down ? FACE_Ladder : FACE_LadderFoot;
}

// The large ornaments keep off the floors, where they would be taken for something to use.
Face MiddleOfBay(POINT pt, U32 nEdges)
{
    if (nEdges & SIDE_Down)
        return Scramble(pt, 2) ? FACE_Panel : FACE_Plain;
    if (nEdges & SIDE_Up)
        return FACE_Banner;
    if (pt.y % 2 != 0)
        return FACE_Plain;
    return (pt.x / BAY_COLUMNS + pt.y / 2) % 2 ? FACE_Sun : FACE_Ancestor;
}

// A gap in a floor, or a narrow pit. It stays bare, so that it looks like the drop that it is.
bool IsHole(const TemplePlan& plan, POINT pt)
{
    if (plan.HasFloor(pt))
        return false;
    const auto HasEdge = [&](Direction nSide) {
        return !plan.IsClosed(pt, nSide) && plan.HasFloor(Neighbour(pt, nSide));
    };
    const bool bPit = plan.IsClosed(pt, DIR_Left) && plan.IsClosed(pt, DIR_Right);
    return bPit || HasEdge(DIR_Left) || HasEdge(DIR_Right);
}

bool IsFreeForOrnament(const TemplePlan& plan, POINT pt)
{
    const PlanCell& cell = plan.cells[pt];
    return !cell.bLadder && !cell.bClue && !FindShaft(plan.nLevel, pt) && !IsHole(plan, pt);
}

// A pilaster needs every cell from the floor to the ceiling. In a corridor one cell high it would be a stump
// that seems to bar the way.
bool HasRoomForPilaster(const TemplePlan& plan, POINT pt)
{
    while (!plan.HasFloor(pt))
        ++pt.y;
    for (; IsFreeForOrnament(plan, pt); --pt.y)
        if (EdgesOf(plan, pt) & SIDE_Up)
            return !plan.HasFloor(pt);
    return false;
}

Face FaceOf(const TemplePlan& plan, POINT pt, U32 nEdges)
{
    if (plan.cells[pt].bLadder)
        return LadderFace(plan, pt);
    if (const Shaft* pShaft = FindShaft(plan.nLevel, pt))
        return pt.y == pShaft->nFoot ? FACE_ShaftFoot : FACE_Shaft;
    if (plan.cells[pt].bClue)
        return FACE_Clue;
    if (pt.x % BAY_COLUMNS == 0 && HasRoomForPilaster(plan, pt))
        return FACE_Pilaster;
    if (pt.x % BAY_COLUMNS == BAY_COLUMNS / 2 && IsFreeForOrnament(plan, pt))
        return MiddleOfBay(pt, nEdges);
    if (nEdges & SIDE_Up && Scramble(pt, 5) == 0)
        return FACE_Overgrown;
    return Scramble(pt, 2) ? FACE_OtherPlain : FACE_Plain;
}

U32 PlaceInKit(const TemplePlan& plan, POINT pt)
{
    if (plan.IsRock(pt)) {
        const bool bUnderFloor = !plan.IsRock(Neighbour(pt, DIR_Up));
        return KIT_Masonry + Scramble(pt, MASONRY_VARIANTS) + (bUnderFloor ? MASONRY_VARIANTS : 0);
    }
    const U32 nEdges = EdgesOf(plan, pt);
    return FaceOf(plan, pt, nEdges) * FACE_IDS + nEdges;
}

std::vector<Shaft> ReadShafts()
{
    std::vector<Shaft> aShafts;
    ReadTable("temple/shafts.table", [&](const Words& asWords) {
        aShafts.push_back({ToInteger(asWords.at(0)), ToInteger(asWords.at(1)), ToInteger(asWords.at(2)),
                           ToInteger(asWords.at(3))});
    });
    return aShafts;
}

} // namespace

const Shaft* FindShaft(int nLevel, POINT ptCell)
{
    static const std::vector<Shaft> aShafts = ReadShafts();
    const auto pShaft = std::ranges::find_if(aShafts, [&](const Shaft& shaft) {
        return shaft.nLevel == nLevel && shaft.nColumn == ptCell.x && ptCell.y >= shaft.nTop &&
               ptCell.y <= shaft.nFoot;
    });
    return pShaft != aShafts.end() ? &*pShaft : nullptr;
}

TileType ChooseTile(const TemplePlan& plan, POINT ptCell, const cLibraryIndex& tiles)
{
    const U32 nId = TILE_FirstKit + (plan.nLevel - 1) % NUM_OF_KITS * KIT_IDS + PlaceInKit(plan, ptCell);
    if (tiles.Offset(nId) == 0)
        Fail("Library1 has no tile " + std::to_string(nId));
    return {.nRock = S32(tiles.Offset(nId)),
            .nForeground = plan.IsRock(ptCell) ? TILE_IMAGE_Solid : TILE_IMAGE_Empty};
}
