/*
 * Builds a ladder cell by cell with a single dwarf, and draws it at each stage. The constructor
 * reserves the whole shaft; ReceiveBuilder then takes the material for a rung, and Build advances
 * nRungCount until the rung is whole. MakeRung ends the work, sends the builder off, or has it
 * climb or dig on into the next cell, where AdvanceRung starts the count again. nState decides
 * between building and climbing, while nRungCount, nClimbOffset and nFloorCut also choose the
 * pictures, so changing their steps changes what Draw shows.
 */
#include "colony/places/ladder.h"

#include "colony/creatures/dwarf.h"
#include "colony/places/place_sprites.h"
#include "colony/places/site_draw.h"
#include "core/fatal.h"
#include "core/modes.h"
#include "core/random.h"
#include "core/trace.h"
#include "storage/blocks.h"
#include "world/hooks.h"

#include <cstdlib>

namespace {

constexpr const char* MODULE = "SOURCES\\INC\\LADDER";
constexpr U32 aBuilderPoses[WAY_NumOfMaterials] = {2000303, 28932, 2000304};

constexpr int RUNG_TICKS = 22;
constexpr int SKY_ROWS = 4; // no ladder starts from a ledge in them

// The builder climbs so many pixels a tick, and changes its cell at these offsets.
constexpr int CLIMB_STEP = 2;
// At 2 pixels a tick the limit is reached after 24 ticks on the way down and after 20 on the way
// up.
constexpr int CLIMB_Down = 48;
constexpr int CLIMB_Up = -40;
constexpr int POSE_LIFT = -8; // it stands on a rung

// The images of a set of rungs.
enum RungPicture {
    RUNG_Begun,
    RUNG_Half,
    RUNG_Top,
    RUNG_Nearly,
    RUNG_Whole,
    RUNG_TopCrossing = 6, // where a tunnel or a bridge crosses
    RUNG_WholeCrossing,
};

int MaterialPerRung()
{
    return nDifficulty <= DIFFICULTY_Easiest ? 1 : nDifficulty <= DIFFICULTY_Hard ? 4 : 10;
}

bool IsFreeShaft(const CellBox& shaft)
{
    for (const auto [x, y] : shaft)
        if (MapPass(x, y) & (PASS_Taken | shaft.SidesInward(x, y)))
            return false;
    return true;
}

} // namespace

cLadderPlace::cLadderPlace(int x, int y, int yEnd, int nMaterial)
    : cWayPlace(WORKPLACE_Ladder, x, y, 0, yEnd - y, nMaterial)
{
    // Equal rows are refused first, because IsPossible takes a length of 0 as another question and
    // then reserves nothing.
    if (yEnd == y || !IsPossible(x, y, yEnd - y, true)) {
        DebugTrace("ERROR!!! LadderPlace not reservable!!!");
        nState = WORKPLACE_STATE_Delete;
    }
    if (bInstantBuild) {
        new cDwarf(PROFESSION_Digger, xWork, yWork);
        RevealArea(x1, y1);
    }
    NotifyInfoCreated(this);
}

cLadderPlace::cLadderPlace(FromBlock) : cWayPlace(FromBlock{}, WORKPLACE_Ladder)
{
    Serialize(false);
}

bool cLadderPlace::IsPossible(int x, int y, int nLength, bool bReserve)
{
    // A start needs room for at least one more cell, up or down. In the sky rows 0 to 3 it also
    // needs a way that is there already.
    if (nLength == 0)
        return IsStartCell(x, y) && (y >= SKY_ROWS || MapPass(x, y) & PASS_AnyWay) &&
               (IsPossible(x, y, -1, false) || IsPossible(x, y, 1, false));

    const CellBox shaft = CellBox::Between({x, y}, {x, y + nLength});
    // The box is checked against the map before IsFreeShaft reads its cells.
    if (std::abs(nLength) > MAX_DRAG_CELLS || !shaft.IsOnMap() || !IsFreeShaft(shaft))
        return false;
    if (nLength < 0 && MapPass(x, y) & PASS_NoFloor)
        return false;
    if (bReserve)
        shaft.SetPass(PASS_Reserved);
    return true;
}

BlockType cLadderPlace::Serialize(bool bSave)
{
    if (bSave)
        cWorkPlace::Serialize(true);
    ioField(bSave, 64, nRungCount);
    ioField(bSave, 65, nClimbOffset);
    ioField(bSave, 66, nFloorCut);
    SerializeWay(bSave);
    return BLOCK_LadderPlace;
}

void cLadderPlace::Remove()
{
    // What is left depends on the progress: a finished ladder collapses, one with a builder ends
    // at the next cell, one that waits beyond its first cell is kept up to the work cell, and one
    // still at its start is given up.
    if (nState == WORKPLACE_STATE_Complete) {
        StartCollapse();
    } else if (pMyWorker) {
        cWorkPlace::Remove();
        EndAtNextCell();
    } else if (WorkCell() != StartCell()) {
        cWorkPlace::Remove();
        CompleteAtWorkCell();
        nFloorCut = 0;
    } else {
        Abandon();
    }
}

U8 cLadderPlace::PassagesLostAt(int x, int y) const
{
    return BoxOf(*this).SidesInward(x, y);
}

void cLadderPlace::WorkStep(cDwarf* pDwarf, int nValue)
{
    if (Verify(pDwarf, {MODULE, 641}, "who"))
        nProgress = nValue;
}

void cLadderPlace::ReceiveBuilder(cDwarf* pDwarf, WorkerReport nCode)
{
    // WORKER_Done reports a finished dig, and MakeRung has already had the next rung paid before
    // the dig began. Otherwise a builder pays only for an unfinished rung; a count of 22 or more
    // means that the rung stands.
    if (nCode == WORKER_Done)
        AdvanceRung();
    else if (nRungCount < RUNG_TICKS)
        Pay(pDwarf, MaterialPerRung());
    Employ(pDwarf);
}

void cLadderPlace::Build()
{
    if (nState == WORKPLACE_STATE_Busy && Verify(pMyWorker, {MODULE, 347}, "pMyWorker")) {
        MakeRung();
    } else if (nState == WORKPLACE_STATE_Climbing) {
        DebugTrace("-> EXTERN WALK <-");
        if (Verify(pMyWorker, {MODULE, 401}, "pMyWorker"))
            Climb();
    }
}

void cLadderPlace::MakeRung()
{
    ++nRungCount;
    PoseAtRung();
    if (nRungCount < RUNG_TICKS)
        return;

    if (WorkCell() == FarCell()) {
        DismissBuilder(WORKPLACE_STATE_Complete);
        nFloorCut = 0;
    } else if (GoesOn() && Pay(pMyWorker, MaterialPerRung())) {
        HeadForNextCell();
    } else {
        // The pointer is kept from before the dismissal, since the builder must still be sent back
        // the way it came.
        cDwarf* pBuilder = pMyWorker;
        DismissBuilder(WORKPLACE_STATE_Waiting);
        pBuilder->PushAction(ACTION_Climb, Opposite(Heading()));
        nFloorCut = 0;
    }
}

// Only a builder that has just made the rung may be tired of it.
bool cLadderPlace::GoesOn() const
{
    // A relieving builder raises the count from 22 to 23, so its mood is not tested. With
    // Random(25) giving 10, a builder at 22 goes on from a mood of 25.
    return nRungCount != RUNG_TICKS || pMyWorker->nMood >= Random(25) + 15;
}

void cLadderPlace::HeadForNextCell()
{
    if (IsNextSideOpen()) {
        nState = WORKPLACE_STATE_Climbing;
        nClimbOffset = 0;
        nFloorCut = IsDownward();
        return;
    }
    StartDigging();
    if (IsDownward())
        nFloorCut = MapPass(xWork, yWork + 1) & (PASS_AnyWay | PASS_NoFloor);
}

void cLadderPlace::Climb()
{
    nClimbOffset += CLIMB_STEP * nDirY;
    if (nClimbOffset >= CLIMB_Down || nClimbOffset <= CLIMB_Up) {
        pMyWorker->MoveBy(0, nDirY);
        AdvanceRung();
        nState = WORKPLACE_STATE_Busy;
        // The cell has moved by one tile, so the offset moves back by as much; the figure stays
        // where it was on the screen.
        nClimbOffset -= TILE_SIZE * nDirY;
    }
    // Going down, the pose moves in steps of 4 pixels, offset 6 giving 4 - 8 = -4; going up, it
    // moves each tick and two frames alternate.
    if (IsDownward())
        PoseBuilder(0, (nClimbOffset & ~3) + POSE_LIFT);
    else
        PoseBuilder(nClimbOffset / CLIMB_STEP & 1, nClimbOffset + POSE_LIFT);
}

void cLadderPlace::AdvanceRung()
{
    MoveToNextCell();
    nRungCount = 0;
}

void cLadderPlace::PoseBuilder(int nFrame, int dy) const
{
    pMyWorker->SetScripted(aBuilderPoses[nMaterialKind], nFrame, 0, dy, ACTION_None, 0, 0, false);
}

void cLadderPlace::PoseAtRung() const
{
    if (nRungCount > RUNG_TICKS) {
        PoseBuilder(0, POSE_LIFT / 2);
        return;
    }
    // Counts 16 to 22 show frames 10 to 16.
    const int nFrame = nRungCount <= 15 ? nRungCount : nRungCount - 6; // the last strokes are repeated
    if (IsDownward() || yWork == y2)
        PoseBuilder(nFrame, POSE_LIFT);
    else
        PoseBuilder(nFrame, nRungCount == RUNG_TICKS ? POSE_LIFT / 2 : 0);
}

void cLadderPlace::Draw(int nLayer)
{
    DrawCollapse(nLayer);
    if (nLayer == PLACE_LAYER_Erase && nFloorCut && pMyWorker)
        EraseCells(CellBox::Between(WorkCell(), NextCell()));
    if (nLayer != PLACE_LAYER_Back || !IsStanding())
        return;
    if (nState == WORKPLACE_STATE_Working)
        DrawDigProgress(xWork, yWork, Heading(), nProgress);
    if (nState == WORKPLACE_STATE_Busy && nRungCount < 2)
        ForgetOccluders({xWork, yWork, xWork, yWork});
    DrawRungs();
    if (IsUnderConstruction())
        DrawRungUnderWay();
    if (nFloorCut && IsDownward())
        DrawFloorOpening();
}

int cLadderPlace::RungImage(int y) const
{
    if (MapPass(x1, y) & PASS_Floor)
        return y == y1 ? RUNG_TopCrossing : RUNG_WholeCrossing;
    return y == y1 ? RUNG_Top : RUNG_Whole;
}

void cLadderPlace::DrawRungs() const
{
    for (const auto [x, y] : BuiltPart())
        if (y != yWork || !IsUnderConstruction())
            RedrawCellWith(x, y, RungSprites[LookAt(x, y)].Image(RungImage(y)), true, REDRAW_IfChanged);
}

void cLadderPlace::DrawRungUnderWay() const
{
    if (nRungCount <= 4)
        return;
    // A rung in the top row skips RUNG_Nearly: it gets its final image at count 15, the others at
    // 21.
    const int nImage = nRungCount <= 8                   ? RUNG_Begun
                       : nRungCount <= 14                ? RUNG_Half
                       : nRungCount <= 20 && yWork != y1 ? RUNG_Nearly
                                                         : RungImage(yWork);
    RedrawCellWith(xWork, yWork, RungSprites[WAY_NumOfLooks * nMaterialKind].Image(nImage), true, 0);
}

// The opening travels down with the builder, four pixels an image, from one cell into the next.
void cLadderPlace::DrawFloorOpening() const
{
    constexpr int IMAGE_AtRest = 10;
    constexpr int IMAGES_PER_CELL = TILE_SIZE / 4;
    const bool bDigging = nState == WORKPLACE_STATE_Working;
    const int nPixels = bDigging && pMyWorker                ? pMyWorker->nPhase
                        : nState == WORKPLACE_STATE_Climbing ? nClimbOffset
                                                             : 0;
    // The image numbers run on across two cells: from IMAGES_PER_CELL on, the rest belongs to the
    // cell below. An offset of 24 gives 10 + 6 = 16.
    const int nImage = IMAGE_AtRest + nPixels / 4;
    if (nImage <= IMAGES_PER_CELL && !bDigging)
        RedrawCellWith(xWork, yWork, FloorOpeningSprites.Image(nImage), true, 0);
    if (nImage >= IMAGES_PER_CELL)
        RedrawCellWith(xWork, yWork + 1, FloorOpeningSprites.Image(nImage - IMAGES_PER_CELL), true, 0);
}
