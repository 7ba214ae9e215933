// A way's shape, its orders, and the building that ladders and bridges have in common.
#include "colony/places/way.h"

#include "colony/creatures/dwarf.h"
#include "colony/places/routine.h"
#include "world/info_refs.h"

#include <cstdlib>

namespace {

// In the order of WayMaterial, since BuildingMaterial looks it up by nMaterialKind.
constexpr Material aWayMaterials[WAY_NumOfMaterials] = {MATERIAL_Bamboo, MATERIAL_Boards,
                                                        MATERIAL_SteelGirders};

constexpr int SEARCH_PAUSE = 102; // and a tick more for each search that has failed
constexpr int MAX_FAILED_SEARCHES = 100;

WayMaterial WayMaterialOf(int nMaterial)
{
    return nMaterial == MATERIAL_Bamboo         ? WAY_Bamboo
           : nMaterial == MATERIAL_SteelGirders ? WAY_Steel
                                                : WAY_Wood;
}

} // namespace

cWayPlace::cWayPlace(WorkPlaceType nOwnType, int x, int y, int dx, int dy, int nMaterial)
    : cWorkPlace(nOwnType, WORKPLACE_SUBKIND_Way, x, y, dx, dy), nMaterialKind(WayMaterialOf(nMaterial))
{
    // The base starts with PROGRESS_None, but a waiting way counts its failed searches here, so
    // the count has to begin at 0.
    nProgress = 0;
}

cWayPlace::cWayPlace(FromBlock, WorkPlaceType nExpectedType) : cWorkPlace(FromBlock{}, nExpectedType)
{
    // The base constructor has already settled nType, so IsLadder can be asked here. A ladder must
    // be one column wide and a bridge one row high.
    const int nLength = IsLadder() ? Height() : Width();
    const int nBreadth = IsLadder() ? Width() : Height();
    ioExpect(nBreadth == 1 && (nLength <= MAX_DRAG_CELLS + 1 || IsGone()) && Contains(xWork, yWork));
    ioExpect(std::abs(nDirX) == 1 && std::abs(nDirY) == 1);
}

int cWayPlace::BuildingMaterial() const
{
    return aWayMaterials[nMaterialKind];
}

void cWayPlace::SerializeWay(bool bSave)
{
    ioField(bSave, 68, nMaterialKind);
    ioField(bSave, 69, nAge);
    ioRef(bSave, 67, pMyWorker);
    // nMaterialKind indexes aWayMaterials and aWearIntervals, so a larger value would read past
    // their ends.
    ioExpect(nMaterialKind < WAY_NumOfMaterials && nAge <= WAY_AGE_Max);
}

void cWayPlace::AfterLoad()
{
    cWorkPlace::AfterLoad();
    ForgetLostWorkers(*this, pMyWorker);
}

cWayPlace* cWayPlace::FindComplete(WorkPlaceType nOfType, int x, int y)
{
    for (cWorkPlace* pWay : AllOfType(nOfType))
        if (pWay->nState == WORKPLACE_STATE_Complete && pWay->Contains(x, y))
            return static_cast<cWayPlace*>(pWay);
    return nullptr;
}

Direction cWayPlace::Heading() const
{
    if (IsLadder())
        return nDirY > 0 ? DIR_Down : DIR_Up;
    return nDirX > 0 ? DIR_Right : DIR_Left;
}

// One of the two steps is 0, so the sum is the sign to store. Start and far end change places with
// it, and the work cell goes to the new far end because BuiltPart must still span the whole of a
// complete way.
void cWayPlace::SetHeading(Direction nHeading)
{
    (IsLadder() ? nDirY : nDirX) = StepX(nHeading) + StepY(nHeading);
    SetWorkCell(FarCell());
}

// A ladder in rows 3 to 9 with nDirY -1 starts in row 9 and has its far end in row 3.
POINT cWayPlace::StartCell() const
{
    return {nDirX > 0 ? x1 : x2, nDirY > 0 ? y1 : y2};
}

POINT cWayPlace::FarCell() const
{
    return {nDirX > 0 ? x2 : x1, nDirY > 0 ? y2 : y1};
}

POINT cWayPlace::NextCell() const
{
    return {xWork + StepX(Heading()), yWork + StepY(Heading())};
}

void cWayPlace::SetWorkCell(POINT ptCell)
{
    xWork = ptCell.x;
    yWork = ptCell.y;
}

bool cWayPlace::IsUnderConstruction() const
{
    return !IsGone() && nState != WORKPLACE_STATE_Complete && nState != WORKPLACE_STATE_Collapsing;
}

CellBox cWayPlace::HeldCells() const
{
    if (!IsUnderConstruction() || WorkCell() == FarCell())
        return {};
    return CellBox::Between(WorkCell(), FarCell());
}

int cWayPlace::Command(int nCode)
{
    // A real order, unlike a query, gives a waiting way its full number of searches again.
    if (nState == WORKPLACE_STATE_Waiting && !IsQuery(nCode))
        nProgress = 0;
    switch (OrderOf(nCode)) {
    case WORKPLACE_CMD_Remove: return RemoveOnOrder(*this, nCode, nState == WORKPLACE_STATE_Complete);
    case WORKPLACE_CMD_Cancel: return RemoveOnOrder(*this, nCode, IsUnderConstruction() && CanCancel());
    case WORKPLACE_CMD_Reverse: return Reverse(!IsQuery(nCode));
    default: return cWorkPlace::Command(nCode);
    }
}

bool cWayPlace::Reverse(bool bDo)
{
    const auto CanTurn = [this] {
        // Nothing may have been built and no builder may have arrived. The far cell becomes the
        // new start, so a dwarf must be able to stand there.
        const POINT ptFar = FarCell();
        return WorkCell() == StartCell() && !pMyWorker && !IsBegun() && IsStandingCell(ptFar.x, ptFar.y);
    };
    const auto Turn = [this] {
        SetHeading(Opposite(Heading()));
        // SetHeading leaves the work cell at the new far end, where the way would count as built.
        // For a bridge over columns 4 to 9 that is turned to the left, it goes to 4 first and then
        // to the start at 9.
        SetWorkCell(StartCell());
    };
    return ReverseOnOrder(*this, bDo, CanTurn, Turn);
}

void cWayPlace::Abandon()
{
    MarkDirty();
    cWorkPlace::Remove();
    // This has to come before the state changes, as a way that is gone holds no cells.
    HeldCells().ClearPass(PASS_Reserved);
    nState = WORKPLACE_STATE_Removed;
}

void cWayPlace::CompleteAtWorkCell()
{
    // The cut comes first: once the way is Complete, HeldCells is empty and the reserved cells
    // beyond the work cell would stay reserved.
    CutAt(WorkCell());
    nState = WORKPLACE_STATE_Complete;
}

void cWayPlace::EndAtNextCell()
{
    if (WorkCell() != FarCell())
        CutAt(NextCell());
}

void cWayPlace::CutAt(POINT ptEnd)
{
    // The old reservation is cleared while the box still has its old far end, then the shorter one
    // is set. For a bridge over columns 4 to 9 with the work cell at 6, EndAtNextCell frees 6 to
    // 9, cuts the box to 4 to 7 and reserves 6 and 7 again.
    MarkDirty();
    HeldCells().ClearPass(PASS_Reserved);
    const CellBox rest = CellBox::Between(StartCell(), ptEnd);
    x1 = rest.x1;
    y1 = rest.y1;
    x2 = rest.x2;
    y2 = rest.y2;
    HeldCells().SetPass(PASS_Reserved);
}

void cWayPlace::EveryTickProcess()
{
    if (TickRemoval())
        return;
    switch (nState) {
    case WORKPLACE_STATE_Waiting:
        if (CountDown())
            CallBuilder();
        break;
    case WORKPLACE_STATE_Reverse:
        if (IsReversalDue(*this))
            Reverse(true);
        break;
    case WORKPLACE_STATE_Complete: Age(); break;
    case WORKPLACE_STATE_Collapsing: Collapse(); break;
    default: Build();
    }
}

void cWayPlace::CallBuilder()
{
    if (CallWorkerWithMaterial(MaterialBit(BuildingMaterial()), PROFESSION_Digger, xWork, yWork)) {
        nState = WORKPLACE_STATE_Called;
        OnBuilderCalled();
        return;
    }
    // The first failure sets a pause of 102, the second 103. The 101st sets 202, which still fits
    // the U8, and raises nProgress to 101, so the way gives up.
    nCountdown = SEARCH_PAUSE + nProgress++;
    if (HasGivenUp())
        Remove();
}

bool cWayPlace::HasGivenUp() const
{
    return nProgress > MAX_FAILED_SEARCHES;
}

void cWayPlace::WorkerEvent(cDwarf* pDwarf, WorkerReport nCode)
{
    // Read before nState changes below, as it decides whether the report comes from a builder or a
    // repairer.
    const bool bBuilder = IsUnderConstruction();
    if (nCode == WORKER_GaveUp) {
        pMyWorker = nullptr;
        if (bBuilder)
            nState = WORKPLACE_STATE_Waiting;
        else
            ForgetCalledWorker();
    } else if (nCode == WORKER_Arrived || nCode == WORKER_Done) {
        if (bBuilder)
            ReceiveBuilder(pDwarf, nCode);
        else
            ReceiveRepairer(pDwarf);
    }
}

bool cWayPlace::IsNextSideOpen() const
{
    return !(MapWall(xWork, yWork) & SideBit(Heading()));
}

bool cWayPlace::Pay(cDwarf* pBuilder, int nAmount) const
{
    S16& nCarried = pBuilder->matLoad[BuildingMaterial()];
    if (nCarried <= 0)
        return false;
    // A builder who carries less than the price still pays: with 3 in hand and a price of 5 the
    // load drops to 0 and the result is true. Only the next call fails.
    nCarried = std::max(nCarried - nAmount, 0);
    return true;
}

void cWayPlace::Employ(cDwarf* pBuilder)
{
    pMyWorker = pBuilder;
    nState = WORKPLACE_STATE_Busy;
    pBuilder->SetCommand(this, COMMAND_Work);
    pBuilder->PushAction(ACTION_Wait, 1);
}

void cWayPlace::DismissBuilder(WorkPlaceState nNewState)
{
    // Needs a builder set by Employ, as pMyWorker is used without a check. StartDigging needs the
    // same.
    pMyWorker->Release();
    pMyWorker = nullptr;
    nState = nNewState;
}

void cWayPlace::StartDigging()
{
    nState = WORKPLACE_STATE_Working;
    nProgress = 0;
    pMyWorker->SetCommand(this, COMMAND_Work);
    pMyWorker->PushAction(ACTION_Dig, Heading());
}

void cWayPlace::MoveToNextCell()
{
    if (WorkCell() == FarCell())
        return;
    // A passage has two halves, one in each cell, so the side is opened here and the opposite one
    // after the step.
    OpenPassage(xWork, yWork, Heading());
    MapPass(xWork, yWork) &= ~PASS_Reserved;
    RevealArea(xWork, yWork);

    SetWorkCell(NextCell());
    OpenPassage(xWork, yWork, Opposite(Heading()));
    // The new cell stays reserved while building goes on from it. At the far end HeldCells becomes
    // empty, so the last reservation has to be cleared here.
    MapPass(xWork, yWork) &= ~(PASS_NoFloor | (WorkCell() == FarCell() ? PASS_Reserved : 0));
    RevealArea(xWork, yWork);
    nProgress = 0;
}
