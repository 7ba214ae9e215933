/*
 * Builds a bridge cell by cell from its start cell to its far cell. ReceiveBuilder takes the
 * material for one cell and employs the dwarf; Build then poses him and counts nStageTicks through
 * the stages of that cell. FinishStage picks the next stage, and FinishCell ends the bridge, has
 * the way ahead dug, or sends the builder on. A builder who is unwilling or cannot pay leaves the
 * bridge waiting for another.
 */
#include "colony/places/bridge.h"

#include "colony/creatures/dwarf.h"
#include "colony/events.h"
#include "colony/places/routine.h"
#include "core/fatal.h"
#include "core/modes.h"
#include "core/random.h"
#include "core/trace.h"
#include "storage/blocks.h"
#include "world/hooks.h"

#include <cstdlib>

namespace {

constexpr const char* MODULE = "SOURCES\\INC\\BRIDGE";
constexpr int SHORT_BRIDGE = 4;
// Indexed by SegmentStage. The start cell takes 12 + 17 + 17 + 14 = 60 ticks, an inner cell with a
// railing also 60, a bare inner cell 48 and the far cell 14.
constexpr U8 aStageTicks[SEGMENT_Done] = {12, 17, 17, 12, 14};

struct BuilderPoses {
    U32 nAnchor;
    U32 nBeamRight;
    U32 nBeamLeft;
    U32 nRailing;
};

constexpr BuilderPoses aBuilderPoses[WAY_NumOfMaterials] = {
    {2000092, 2000090, 2000089, 2000088},
    {2000310, 2000312, 2000311, 2000309},
    {2000308, 2000307, 2000306, 2000305},
};
constexpr U32 POSE_Deck1 = 2000096;
constexpr U32 POSE_Deck2 = 2000097;

// Charged anew for each cell a builder starts, not once for the bridge.
int MaterialPerCell()
{
    return nDifficulty <= DIFFICULTY_Easiest ? 1 : nDifficulty <= DIFFICULTY_Hard ? 5 : 10;
}

// Looks 1 to 3 have railings. A bridge spanning fewer than four columns is made bare two times in
// three. The length is negative when building to the left, hence the absolute value.
U8 PickLook(int nLength)
{
    const U8 nLook = Random(BRIDGE_NumOfLooks - 1) + 1;
    return std::abs(nLength) < SHORT_BRIDGE && Random(3) != 0 ? BRIDGE_LOOK_Bare : nLook;
}

// True for an empty box as well.
bool IsAboveGap(const CellBox& cells)
{
    for (const auto [x, y] : cells)
        if (MapWall(x, y) & SIDE_Down)
            return false;
    return true;
}

} // namespace

cBridgePlace::cBridgePlace(int x, int xEnd, int y, int nMaterial)
    : cWayPlace(WORKPLACE_Bridge, x, y, xEnd - x, 0, nMaterial), nLook(PickLook(xEnd - x))
{
    // A zero length is caught first, because IsPossible would take it as a question about the
    // start cell and reserve nothing.
    if (xEnd == x || !IsPossible(x, y, xEnd - x, true, this)) {
        DebugTrace("ERROR!!! BridgePlace not reservable!!!");
        nState = WORKPLACE_STATE_Delete;
    }
    NotifyInfoCreated(this);
}

cBridgePlace::cBridgePlace(FromBlock) : cWayPlace(FromBlock{}, WORKPLACE_Bridge)
{
    Serialize(false);
    // The look selects images and the stage selects ticks, so a block with values beyond their
    // ranges is refused.
    ioExpect(nSegmentStage <= SEGMENT_Done && nLook < BRIDGE_NumOfLooks);
}

bool cBridgePlace::IsPossible(int x, int y, int nLength, bool bReserve, const cBridgePlace* pSelf)
{
    if (nLength == 0) {
        // Tries the shortest spans to both sides without reserving. Their lengths are not zero, so
        // the call nests one level deep.
        const auto Fits = [&](int nShortLength) { return IsPossible(x, y, nShortLength, false, pSelf); };
        return IsStartCell(x, y) && std::ranges::any_of(std::array{-1, 1, -2, 2}, Fits);
    }

    const POINT ptFar{x + nLength, y};
    const CellBox span = CellBox::Between({x, y}, ptFar);
    if (std::abs(nLength) > MAX_DRAG_CELLS || !span.IsOnMap() || span.HasAnyPass(PASS_Taken))
        return false;
    // A span of one cell has no inner cells: its far cell needs the gap, and no bridge is in its way.
    const CellBox inner{span.x1 + 1, y, span.x2 - 1, y};
    // From column 10 to 14 the cells 11 to 13 must lack a floor and be clear of other bridges. The
    // end cells are left out of this test.
    if (!IsAboveGap(std::abs(nLength) == 1 ? CellBox::Between(ptFar, ptFar) : inner) ||
        AnyOverlaps(inner, pSelf))
        return false;
    // Reserving comes last, so a refused span leaves the map unchanged.
    if (bReserve)
        span.SetPass(PASS_Reserved);
    return true;
}

bool cBridgePlace::AnyOverlaps(const CellBox& box, const cBridgePlace* pExcept)
{
    for (const cWorkPlace* pBridge : AllOfType(WORKPLACE_Bridge))
        if (pBridge != pExcept && BoxOf(*pBridge).Overlaps(box))
            return true;
    return false;
}

BlockType cBridgePlace::Serialize(bool bSave)
{
    if (bSave)
        cWorkPlace::Serialize(true);
    ioField(bSave, 64, nStageTicks);
    ioField(bSave, 65, nSegmentStage);
    ioField(bSave, 66, nLook);
    SerializeWay(bSave);
    return BLOCK_BridgePlace;
}

void cBridgePlace::Remove()
{
    // The order of the cases matters: a standing bridge collapses, one with a builder ends a cell
    // further on, and one not yet begun is abandoned. Otherwise the bridge is closed at the work
    // cell. If just the far cell remains and the bridge has not given up, nothing is changed.
    if (nState == WORKPLACE_STATE_Complete) {
        StartCollapse();
    } else if (pMyWorker) {
        EndAtNextCell();
    } else if (nSegmentStage == SEGMENT_Anchor && WorkCell() == StartCell()) {
        Abandon();
    } else if (WorkCell() != FarCell() || HasGivenUp()) {
        if (cDwarf* pCalled = GetWorker())
            pCalled->Recall();
        CompleteAtWorkCell();
        nSegmentStage = SEGMENT_Done;
    }
}

// What rests on rock stays walkable.
U8 cBridgePlace::PassagesLostAt(int x, int y) const
{
    const U8 nWalls = MapWall(x, y);
    if (nWalls & SIDE_Down)
        return 0;
    const U8 nOnRock =
        (nWalls & CORNER_DownLeft ? PASS_Left : 0) | (nWalls & CORNER_DownRight ? PASS_Right : 0);
    // Only passages leading along the bridge can be lost. An inner cell with rock at its lower
    // left corner keeps the way left and loses the way right.
    return BuiltPart().SidesInward(x, y) & ~nOnRock;
}

void cBridgePlace::WorkStep(cDwarf* pDwarf, int nValue)
{
    if (Verify(pDwarf, {MODULE, 681}, "who"))
        nProgress = nValue;
}

void cBridgePlace::ReceiveBuilder(cDwarf* pDwarf, WorkerReport nCode)
{
    // The dwarf has finished digging towards the next cell, so the bridge moves there before the
    // payment for it is taken.
    if (nCode == WORKER_Done)
        Advance();
    // A new builder is not asked. One already employed needs a mood of at least 10 to 34, drawn
    // anew; with mood 20 he goes on in 11 of 25 cases. Payment is tried only after he agrees.
    const bool bWilling = !pMyWorker || pDwarf->nMood >= Random(25) + 10;
    if (bWilling && Pay(pDwarf, MaterialPerCell())) {
        Employ(pDwarf);
        return;
    }
    pMyWorker = nullptr;
    nState = WORKPLACE_STATE_Waiting;
    Dismiss(pDwarf, 1);
}

void cBridgePlace::Build()
{
    if (nState != WORKPLACE_STATE_Busy || !Verify(pMyWorker, {MODULE, 405}, "pMyWorker"))
        return;
    // Advance leaves SEGMENT_Anchor as the mark of an untouched cell. Outside the start cell it
    // turns into the first beam, or directly into the deck at the far cell, which needs no beams
    // onward.
    if (nSegmentStage == SEGMENT_Anchor && WorkCell() != StartCell())
        nSegmentStage = WorkCell() == FarCell() ? SEGMENT_Deck : SEGMENT_FirstBeam;

    pMyWorker->SetScripted(BuilderPose(), nStageTicks, 0, 0, ACTION_None, 0, 0, false);
    ++nStageTicks;
    if (nSegmentStage < SEGMENT_Done && nStageTicks >= aStageTicks[nSegmentStage])
        FinishStage();
    // Tested separately, so the tick that ends the last stage also ends the cell.
    if (nSegmentStage == SEGMENT_Done)
        FinishCell();
}

U32 cBridgePlace::BuilderPose() const
{
    const BuilderPoses& poses = aBuilderPoses[nMaterialKind];
    if (nSegmentStage == SEGMENT_Anchor)
        return poses.nAnchor;
    if (IsBeamStage())
        return nDirX > 0 ? poses.nBeamRight : poses.nBeamLeft;
    if (nSegmentStage == SEGMENT_Railing)
        return poses.nRailing;
    if (xWork == x1 || xWork == x2)
        return xWork == x1 ? POSE_Deck1 : POSE_Deck2;
    // Both the tile pattern and the direction swap the two poses: pattern 0 gives POSE_Deck1 when
    // building right and POSE_Deck2 when building left.
    return (TilePattern(xWork, yWork) == 0) == (nDirX > 0) ? POSE_Deck1 : POSE_Deck2;
}

void cBridgePlace::FinishStage()
{
    // At difficulty 2 a finished stage costs a point of mood in 12 of 100 cases.
    if (RandomPercent(nDifficulty + 10))
        pMyWorker->ChangeMood(-1, EVENT_Toil);
    nSegmentStage = SegmentStage(nSegmentStage + 1);
    if (nSegmentStage == SEGMENT_Railing && (WorkCell() == StartCell() || nLook == BRIDGE_LOOK_Bare))
        nSegmentStage = SEGMENT_Deck;
    nStageTicks = 0;
}

void cBridgePlace::FinishCell()
{
    if (WorkCell() == FarCell()) {
        DismissBuilder(WORKPLACE_STATE_Complete);
    } else if (!IsNextSideOpen()) {
        StartDigging();
    } else {
        // The work cell must move first, as the command below sends the builder to the new xWork.
        // Build then rests until the state is busy again.
        Advance();
        pMyWorker->SetCommand(this, COMMAND_GoTo, xWork, yWork);
        pMyWorker->PushAction(ACTION_Walk, Heading());
        nState = WORKPLACE_STATE_Pending;
    }
}

void cBridgePlace::Advance()
{
    MoveToNextCell();
    nStageTicks = 0;
    nSegmentStage = SEGMENT_Anchor;
}
