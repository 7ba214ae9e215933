/*
 * Runs one horizontal dig from reservation to the last opened wall. The constructor checks and
 * reserves the cells, and each tick looks for a digger while the order is waiting. The digger's
 * reports then drive the work: arrival starts a cell, and each finished cell is opened, cut off
 * the box and followed by the next. xWork stays at the near end of the box, so the box holds just
 * the cells still to be dealt with, and PASS_Reserved on the map has to follow each change to it.
 */
#include "colony/places/dig.h"

#include "colony/creatures/dwarf.h"
#include "colony/places/routine.h"
#include "colony/places/site_draw.h"
#include "core/fatal.h"
#include "core/random.h"
#include "core/trace.h"
#include "storage/blocks.h"
#include "world/hooks.h"

#include <cstdlib>

namespace {

constexpr const char* MODULE = "SOURCES\\INC\\DIG";
constexpr U8 SEARCH_PAUSE = 100;
constexpr U8 SIDES_Level = SIDE_Left | SIDE_Right;

// Every side that the tunnel is to open is still closed, and nothing else claims its cells.
bool IsDiggable(const CellBox& tunnel)
{
    // The inner box leaves out both end cells, so a missing floor rules out the tunnel only
    // between them.
    const int y = tunnel.y1;
    const CellBox inner{tunnel.x1 + 1, y, tunnel.x2 - 1, y};
    if (tunnel.HasAnyPass(PASS_Taken) || inner.HasAnyPass(PASS_NoFloor))
        return false;
    // Each step tests one shared wall from both of its cells, so the loop stops one short of x2.
    // One side already open is enough to refuse the tunnel.
    for (int x = tunnel.x1; x < tunnel.x2; ++x)
        if (!(MapWall(x, y) & SIDE_Right) || !(MapWall(x + 1, y) & SIDE_Left))
            return false;
    return true;
}

// The deeper the ground, the better a mood it takes to go on.
bool LosesHeart(const cDwarf* pDigger, int nLayer)
{
    // At layer 3 the bound of the draw is 12 * 3 + 25 = 61, at layer 0 only 25.
    return Random(12 * nLayer + 25) > pDigger->nMood;
}

} // namespace

cDigPlace::cDigPlace(WorkPlaceType newType, int x, int y, int nLength)
    : cWorkPlace(WORKPLACE_DigHorz, WORKPLACE_SUBKIND_Dig, x, y, nLength),
      nDigSide(nLength > 0 ? DIR_Right : DIR_Left)
{
    // Zero is tested first because IsPossible would answer it as a question about the start cell
    // and reserve nothing. A refused order still exists as an object, but Halted, and HoldsCell
    // then denies that it has any cells.
    if (nLength == 0 || !IsPossible(newType, x, y, nLength, true)) {
        DebugTrace("ERROR!!! DigPlace not reservable!!!");
        nState = WORKPLACE_STATE_Halted;
    }
    Verify(newType == WORKPLACE_DigHorz, {MODULE, 30}, "newType==WORKPLACE_DigHorz");
    NotifyInfoCreated(this);
}

cDigPlace::cDigPlace(FromBlock) : cWorkPlace(FromBlock{}, WORKPLACE_DigHorz)
{
    // The base constructor has already run, so this adds only the field of this class.
    Serialize(false);
    ioExpect(nDigSide == DIR_Right || nDigSide == DIR_Left);
    ioExpect(Height() == 1 && Contains(xWork, yWork));
    // A live order must stand at its near end with at least one more cell to reach, since DigCell
    // always steps on to a neighbour.
    ioExpect(IsGone() || nState == WORKPLACE_STATE_Halted || (xWork == NearColumn() && Width() > 1));
}

bool cDigPlace::IsPossible(int /*nOfType*/, int x, int y, int nLength, bool bReserve)
{
    // One closed side, left or right, is enough here, as the direction is not chosen yet.
    if (nLength == 0)
        return IsStartCell(x, y) && MapWall(x, y) & SIDES_Level;

    // Both ends count: from x = 10 a length of -3 covers columns 7 to 10, four cells. The length
    // and the map bounds are tested before IsDiggable reads the map.
    const CellBox tunnel = CellBox::Between({x, y}, {x + nLength, y});
    if (std::abs(nLength) > MAX_DRAG_CELLS || !tunnel.IsOnMap() || !IsDiggable(tunnel))
        return false;
    // Reserving comes after every test, so a refusal leaves the map untouched.
    if (bReserve)
        tunnel.SetPass(PASS_Reserved);
    return true;
}

BlockType cDigPlace::Serialize(bool bSave)
{
    if (bSave)
        cWorkPlace::Serialize(true);
    ioField(bSave, 64, nDigSide);
    return BLOCK_DigPlace;
}

void cDigPlace::AfterLoad()
{
    cWorkPlace::AfterLoad();
    ForgetLostWorkers(*this);
}

bool cDigPlace::HoldsCell(int x, int y) const
{
    return !IsGone() && nState != WORKPLACE_STATE_Halted && Contains(x, y);
}

int cDigPlace::Command(int nCode)
{
    switch (OrderOf(nCode)) {
    case WORKPLACE_CMD_Remove: return RemoveOnOrder(*this, nCode, IsRemovable(*this));
    case WORKPLACE_CMD_Reverse: return Reverse(!IsQuery(nCode));
    default: return cWorkPlace::Command(nCode);
    }
}

void cDigPlace::Remove()
{
    // A cell in progress is finished first. The order stays alive, and DigCell marks it Removed
    // once the shortened tunnel is through.
    if (nState == WORKPLACE_STATE_Working) {
        EndAfterThisCell();
        return;
    }
    cWorkPlace::Remove();
    // HoldsCell reads nState, so the state is set only after this. The test also keeps a Halted
    // order from clearing reservations that it never made.
    if (HoldsCell(xWork, yWork))
        BoxOf(*this).ClearPass(PASS_Reserved);
    nState = WORKPLACE_STATE_Removed;
}

void cDigPlace::EndAfterThisCell()
{
    // The old box is released whole before it shrinks to the work cell and its neighbour. Digging
    // right at 12 in a box from 12 to 20, x2 becomes 13 and cells 14 to 20 are free again.
    BoxOf(*this).ClearPass(PASS_Reserved);
    (nDigSide == DIR_Right ? x2 : x1) = xWork + StepX(nDigSide);
    BoxOf(*this).SetPass(PASS_Reserved);
    nState = WORKPLACE_STATE_Cancelling;
}

bool cDigPlace::Reverse(bool bDo)
{
    const auto CanTurn = [this] { return IsStandingCell(FarColumn(), yWork); };
    const auto Turn = [this] {
        // FarColumn depends on nDigSide, so xWork must be set before the side flips. Afterwards
        // xWork is the near column again, as loading demands.
        xWork = FarColumn();
        nDigSide = Opposite(nDigSide);
        nDirX = StepX(nDigSide);
    };
    return ReverseOnOrder(*this, bDo, CanTurn, Turn);
}

void cDigPlace::EveryTickProcess()
{
    if (TickRemoval())
        return;
    if (nState == WORKPLACE_STATE_Waiting && CountDown()) {
        // The search is repeated only after a pause when no digger can be had.
        if (CallWorker(PROFESSION_Digger, xWork, yWork, COMMAND_GoTo))
            nState = WORKPLACE_STATE_Called;
        else
            nCountdown = SEARCH_PAUSE;
    } else if (nState == WORKPLACE_STATE_Reverse && IsReversalDue(*this)) {
        Reverse(true);
    }
}

void cDigPlace::WorkStep(cDwarf* pDwarf, int nValue)
{
    if (Verify(pDwarf, {MODULE, 257}, "who"))
        nProgress = nValue;
}

void cDigPlace::WorkerEvent(cDwarf* pDwarf, WorkerReport nCode)
{
    if (!HoldsCell(xWork, yWork))
        return;
    const int nLayer = GroundLayer(xWork, yWork);
    switch (nCode) {
    case WORKER_GaveUp: nState = WORKPLACE_STATE_Waiting; break;
    case WORKER_Arrived: StartCell(pDwarf, nLayer); break;
    case WORKER_Done:
        // The mood is tested before the cell is opened, so the finished cell counts either way. On
        // the last cell DigCell overwrites Waiting with Removed, and no further digger is called.
        if (LosesHeart(pDwarf, nLayer))
            nState = WORKPLACE_STATE_Waiting;
        DigCell();
        if (nState == WORKPLACE_STATE_Working)
            StartCell(pDwarf, nLayer);
        else
            Dismiss(pDwarf, 1);
        break;
    default: break;
    }
}

void cDigPlace::StartCell(cDwarf* pDigger, int nLayer)
{
    nState = WORKPLACE_STATE_Working;
    pDigger->SetCommand(this, COMMAND_Work);
    // The chance of a show of emotion grows with depth: one in six at layer 0, certain from layer
    // 5 on.
    if (Random(6) <= nLayer) {
        pDigger->PushAction(ACTION_Emotion);
        pDigger->nEmotion = Random(3) == 0 ? EMOTION_Breather : EMOTION_Bored;
    }
    pDigger->PushAction(ACTION_Dig, nDigSide);
}

void cDigPlace::DigCell()
{
    OpenPassage(xWork, yWork, nDigSide);
    MapPass(xWork, yWork) &= ~PASS_Reserved;
    RevealArea(xWork, yWork);

    // The box gives up the opened cell, whose reservation is already cleared. A box from 5 to 8
    // dug to the right takes three rounds, until x1 and x2 are both 8.
    xWork += StepX(nDigSide);
    (nDigSide == DIR_Right ? x1 : x2) = xWork;
    nProgress = 0;

    // A wall is stored in both cells that share it, so the neighbour's side has to be opened as
    // well.
    OpenPassage(xWork, yWork, Opposite(nDigSide));
    if (xWork == FarColumn()) {
        MapPass(xWork, yWork) &= ~PASS_Reserved;
        nState = WORKPLACE_STATE_Removed;
    }
    RevealArea(xWork, yWork);
}

void cDigPlace::Draw(int nLayer)
{
    if (nLayer == PLACE_LAYER_Back && nProgress != PROGRESS_None)
        DrawDigProgress(xWork, yWork, nDigSide, nProgress);
}
