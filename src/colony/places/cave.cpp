/*
 * Hollows out a box of cells above a walkable bottom row, one column after another and each from
 * the bottom up. A dwarf bringing energy crystals is called to the foot of the work column; once
 * he arrives, Dig runs on each tick and nDigCount times the blast, the opening of walls and the
 * end of the cell. StartCellAbove chooses the walls to open and takes the crystals, and
 * FinishColumn sends the dwarf to the next column or ends the place. Map walls and passages change
 * only through OpenWalls, while reservations are lifted column by column.
 */
#include "colony/places/cave.h"

#include "colony/creatures/dwarf.h"
#include "colony/places/place_sprites.h"
#include "colony/places/routine.h"
#include "colony/places/site_draw.h"
#include "core/fatal.h"
#include "core/trace.h"
#include "world/hooks.h"
#include "world/info_refs.h"

namespace {

constexpr U8 SEARCH_PAUSE = 11;
constexpr int CRYSTALS_PER_CELL = 5;

constexpr U32 POSE_Blasting = 4096;
constexpr int POSE_FRAMES = 12;

// The moments of nDigCount.
constexpr U8 COUNT_BlastShows = 4;
// The walls go while the blast is still drawn, which lasts from count 4 to 23.
constexpr U8 COUNT_WallsOpen = 12;
constexpr U8 COUNT_BlastGone = 24;
constexpr U8 COUNT_CellDone = 25;
// Beyond the other moments, so a new column shows no blast in its bottom cell and the first tick
// moves straight to the cell above.
constexpr U8 COUNT_NewColumn = 99;

// What a side or corner of the work cell is to the cells that share it.
struct SharedWalls {
    // The offset leads to the neighbour; each pair names one wall as seen from the work cell and
    // from there. Unused pairs are zero and add nothing. No row leads upwards, because the mask
    // holds no upper walls.
    int dx;
    int dy;
    struct {
        U8 nOwn;
        U8 nTheirs;
    } aWalls[3];
};

constexpr SharedWalls aSharedWalls[] = {
    {0, 1, {{CORNER_DownRight, CORNER_UpRight}, {SIDE_Down, SIDE_Up}, {CORNER_DownLeft, CORNER_UpLeft}}},
    {1, 0, {{CORNER_DownRight, CORNER_DownLeft}, {SIDE_Right, SIDE_Left}}},
    {1, 1, {{CORNER_DownRight, CORNER_UpLeft}}},
    {-1, 0, {{CORNER_DownLeft, CORNER_DownRight}, {SIDE_Left, SIDE_Right}}},
    {-1, 1, {{CORNER_DownLeft, CORNER_UpRight}}},
};

// A corner touches two sides: CORNER_DownLeft gives both SIDE_Left and SIDE_Down.
U8 SidesAtCorners(U8 nBits)
{
    return (nBits & (CORNER_UpRight | CORNER_DownRight) ? SIDE_Right : 0) |
           (nBits & (CORNER_UpRight | CORNER_UpLeft) ? SIDE_Up : 0) |
           (nBits & (CORNER_UpLeft | CORNER_DownLeft) ? SIDE_Left : 0) |
           (nBits & (CORNER_DownLeft | CORNER_DownRight) ? SIDE_Down : 0);
}

// The side and the lower corner towards a neighbour, as far as the neighbour is hollow behind them.
U8 WallsTowards(U8 nNeighbourWalls, U8 nSide, U8 nCorner)
{
    constexpr U8 SOLID_ROCK = 0xFF;
    // Solid rock yields neither bit, a hollow neighbour with a floor only the side, and one
    // without a floor the corner too.
    return (nNeighbourWalls != SOLID_ROCK ? nSide : 0) | (nNeighbourWalls & SIDE_Down ? 0 : nCorner);
}

// Two cells without a floor are not joined sideways.
void PartFloorless(int x, int y, Direction nSide)
{
    U8& nNeighbour = MapPass(x + StepX(nSide), y);
    // The caller has already marked its own cell as floorless, so only the neighbour is tested.
    // The passage is removed from both cells to keep them in agreement.
    if (nNeighbour & PASS_NoFloor) {
        nNeighbour &= ~SideBit(Opposite(nSide));
        MapPass(x, y) &= ~SideBit(nSide);
    }
}

bool IsWalkable(int xLeft, int xRight, int y)
{
    for (int x = xLeft; x <= xRight; ++x) {
        // The left end must lead right, the right end left and the cells between both ways. A
        // single column is both ends at once and needs both passages.
        const U8 nNeeded =
            (x < xRight || x == xLeft ? PASS_Right : 0) | (x > xLeft || x == xRight ? PASS_Left : 0);
        if ((MapPass(x, y) & (nNeeded | PASS_NoFloor)) != nNeeded)
            return false;
    }
    return true;
}

} // namespace

cCavePlace::cCavePlace(int x, int y, int dx, int dy)
    : cWorkPlace(WORKPLACE_Cave, WORKPLACE_SUBKIND_Dig, x, y, dx, dy), nDigCount(COUNT_NewColumn)
{
    nProgress = 0;
    // A height of zero is refused here, as IsPossible with both sizes zero would only judge the
    // start cell and reserve nothing.
    if (dy == 0 || !IsPossible(x, y, dx, dy, true)) {
        DebugTrace("ERROR!!! CavePlace not reservable!!!");
        nState = WORKPLACE_STATE_Delete;
    }
    NotifyInfoCreated(this);
}

cCavePlace::cCavePlace(FromBlock) : cWorkPlace(FromBlock{}, WORKPLACE_Cave)
{
    Serialize(false);
    // Columns are stepped by nDirX until the last is reached, so any value but 1 or -1 would miss
    // it.
    ioExpect(Contains(xWork, yWork) && (nDirX == 1 || nDirX == -1));
}

bool cCavePlace::IsPossible(int x, int y, int dx, int dy, bool bReserve)
{
    if (dx == 0 && dy == 0)
        return IsStartCell(x, y) && MapPass(x, y) & PASS_AnyWay;

    const CellBox cave = CellBox::Between({x, y}, {x + dx, y + dy});
    // A cave can only rise: the given row becomes its bottom row y2.
    if (dy >= 0 || !cave.IsOnMap() || cave.HasAnyPass(PASS_Taken))
        return false;
    DebugTrace("-cavepossible y2: %d-", cave.y2);
    if (!IsWalkable(cave.x1, cave.x2, cave.y2))
        return false;
    if (bReserve)
        cave.SetPass(PASS_Reserved);
    return true;
}

BlockType cCavePlace::Serialize(bool bSave)
{
    if (bSave)
        cWorkPlace::Serialize(true);
    ioField(bSave, 64, nDigCount);
    ioField(bSave, 65, nOpenMask);
    ioRef(bSave, 66, pMyWorker);
    return BLOCK_CavePlace;
}

void cCavePlace::AfterLoad()
{
    cWorkPlace::AfterLoad();
    ForgetLostWorkers(*this, pMyWorker);
}

// With columns 10 to 14, work in 12 and digging to the left, these are 10 and 11. In the last
// column the box is empty.
CellBox cCavePlace::LaterColumns() const
{
    return nDirX > 0 ? CellBox{xWork + 1, y1, x2, y2} : CellBox{x1, y1, xWork - 1, y2};
}

bool cCavePlace::HoldsCell(int x, int y) const
{
    return !IsGone() && (WorkColumn().Contains(x, y) || LaterColumns().Contains(x, y));
}

int cCavePlace::Command(int nCode)
{
    if (OrderOf(nCode) == WORKPLACE_CMD_Remove)
        return RemoveOnOrder(*this, nCode, IsRemovable(*this));
    return cWorkPlace::Command(nCode);
}

// The finished columns are left alone: something else may stand in them by now.
void cCavePlace::Remove()
{
    MarkDirty();
    cWorkPlace::Remove();
    LaterColumns().ClearPass(PASS_Reserved);
    // A running blast is not broken off. The box is cut so that the work column is its last, and
    // Dig ends the place after the current cell.
    if (nState == WORKPLACE_STATE_Busy) {
        (nDirX > 0 ? x2 : x1) = xWork;
        nState = WORKPLACE_STATE_Cancelling;
        return;
    }
    WorkColumn().ClearPass(PASS_Taken);
    x1 = x2 = xWork;
    pMyWorker = nullptr;
    nState = WORKPLACE_STATE_Removed;
}

void cCavePlace::EveryTickProcess()
{
    if (TickRemoval())
        return;
    if (nState == WORKPLACE_STATE_Waiting && CountDown()) {
        // The dwarf is asked to the bottom row, the only one known to be walkable before digging.
        // If none comes, the next try follows after the pause.
        if (CallWorkerWithMaterial(MaterialBit(MATERIAL_EnergyCrystals), CALL_AnyProfession, xWork, y2))
            nState = WORKPLACE_STATE_Called;
        else
            nCountdown = SEARCH_PAUSE;
    } else if (nState == WORKPLACE_STATE_Busy || nState == WORKPLACE_STATE_Cancelling) {
        Dig();
    }
}

void cCavePlace::WorkerEvent(cDwarf* pDwarf, WorkerReport nCode)
{
    if (nCode == WORKER_GaveUp) {
        pMyWorker = nullptr;
        nState = WORKPLACE_STATE_Waiting;
    } else if (nCode == WORKER_Arrived) {
        // Reached for each column, since FinishColumn sends the same dwarf on with a new walk.
        pMyWorker = pDwarf;
        nState = WORKPLACE_STATE_Busy;
        pDwarf->SetCommand(this, COMMAND_Work);
        pDwarf->PushAction(ACTION_Wait, 1);
    }
}

void cCavePlace::Dig()
{
    if (!Verify(pMyWorker, {"SOURCES\\INC\\CAVE", 173}, "pMyWorker"))
        return;
    ++nDigCount;
    pMyWorker->SetScripted(POSE_Blasting, nDigCount % POSE_FRAMES, 0, 0, ACTION_None, 0, 0, false);
    // The bottom row is walkable already, so its walls are left as they are.
    if (nDigCount == COUNT_WallsOpen && yWork < y2)
        OpenWalls();
    if (nDigCount < COUNT_CellDone)
        return;

    // Done when the column begins, before any floor in it is opened.
    if (yWork == y2)
        CellBox{xWork, y1, xWork, y2 - 1}.SetPass(PASS_Blocked);
    if (yWork == y1 || nState == WORKPLACE_STATE_Cancelling)
        FinishColumn();
    else
        StartCellAbove();
}

void cCavePlace::StartCellAbove()
{
    --yWork;
    FindOpenMask();
    // Cells already open cost neither crystals nor a blast, and are passed at one per tick.
    if (nOpenMask == 0)
        return; // nDigCount stays high, so the next tick is done with this cell

    S16& nCrystals = pMyWorker->matLoad[MATERIAL_EnergyCrystals];
    if (nCrystals > 0) {
        // A remainder is enough for a cell: a load of 12 falls to 7, 2 and 0 and opens three
        // cells.
        nCrystals = std::max(nCrystals - CRYSTALS_PER_CELL, 0);
        nDigCount = 0;
    } else {
        // The next dwarf starts again at the bottom and passes the opened cells quickly, because
        // their masks come out as 0.
        nDigCount = COUNT_NewColumn;
        yWork = y2;
        DismissWorker(WORKPLACE_STATE_Waiting);
    }
}

void cCavePlace::FinishColumn()
{
    WorkColumn().ClearPass(PASS_Taken);
    if (xWork == LastColumn()) {
        DismissWorker(WORKPLACE_STATE_Removed);
        return;
    }
    xWork += nDirX;
    yWork = y2;
    // The dwarf's arrival sets the state back to busy; until then Dig does not run.
    nState = WORKPLACE_STATE_Called;
    pMyWorker->SetCommand(this, COMMAND_GoTo, xWork, y2);
}

void cCavePlace::DismissWorker(WorkPlaceState nNewState)
{
    pMyWorker->Release();
    pMyWorker = nullptr;
    nState = nNewState;
}

void cCavePlace::FindOpenMask()
{
    // The floor is always wanted, the sides only within the box, so the outer walls of the cave
    // remain. The last step keeps just what still stands.
    U8 nWanted = SIDE_Down;
    if (xWork > x1)
        nWanted |= WallsTowards(MapWall(xWork - 1, yWork), SIDE_Left, CORNER_DownLeft);
    if (xWork < x2)
        nWanted |= WallsTowards(MapWall(xWork + 1, yWork), SIDE_Right, CORNER_DownRight);
    nOpenMask = MapWall(xWork, yWork) & nWanted;
}

void cCavePlace::OpenWalls() const
{
    OpenCellSides(xWork, yWork, nOpenMask);
    // A wall is recorded in both cells that share it. Opening SIDE_Down here must also open
    // SIDE_Up in the cell below, or the map would contradict itself.
    for (const SharedWalls& shared : aSharedWalls) {
        U8 nBits = 0;
        for (const auto [nOwn, nTheirs] : shared.aWalls)
            nBits |= nOpenMask & nOwn ? nTheirs : 0;
        OpenCellSides(xWork + shared.dx, yWork + shared.dy, nBits);
    }
}

void cCavePlace::OpenCellSides(int x, int y, U8 nBits)
{
    if (nBits == 0)
        return;
    // An opened corner also counts its two sides as open, but only the bits asked for are taken
    // from the walls.
    MapOpen(x, y) |= nBits | SidesAtCorners(nBits);
    MapWall(x, y) &= ~nBits;
    if (nBits & SIDE_Down) {
        // PASS_NoFloor must be set before the neighbours are compared, as PartFloorless takes it
        // for granted.
        MapPass(x, y) |= PASS_NoFloor;
        PartFloorless(x, y, DIR_Left);
        PartFloorless(x, y, DIR_Right);
    }
    RevealArea(x, y);
}

void cCavePlace::Draw(int nLayer)
{
    if (nLayer != PLACE_LAYER_Back || IsGone())
        return;
    // Opened walls affect the surrounding cells too, so the whole block of three by three is
    // covered.
    if (nDigCount == COUNT_WallsOpen)
        ForgetOccluders({xWork - 1, yWork - 1, xWork + 1, yWork + 1});
    if (nDigCount >= COUNT_BlastShows && nDigCount < COUNT_BlastGone)
        RedrawCellWith(xWork, yWork, CaveBlastSprites.Image(nDigCount), false, REDRAW_Terrain);
    else if (nDigCount == COUNT_BlastGone)
        EraseCells({xWork, yWork, xWork, yWork});
}
