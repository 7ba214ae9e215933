// Building a house: a first visit opens the site, one builder raises the scaffold, several workers make
// four passes over the rows, and one builder takes the scaffold down. Each row is paid from the site store.
#include "colony/creatures/dwarf.h"
#include "colony/events.h"
#include "colony/places/heap.h"
#include "colony/places/house.h"
#include "colony/places/routine.h"
#include "core/modes.h"
#include "core/random.h"
#include "world/grid.h"

namespace {

constexpr U32 SPRITE_BuilderOdd = 2000096; // by the work column
constexpr U32 SPRITE_BuilderEven = 2000097;

constexpr U8 SCAFFOLD_CELL_TICKS = 14;
// For the first row of the first pass, whatever the width. FinishPassRow() sets the later rows by
// width.
constexpr U8 FIRST_ROW_STEPS = 15;
constexpr int BAMBOO_PER_CELL = 3; // of which one comes back

constexpr U8 SETTLE_TICKS = 10;
constexpr U8 RETRY_TICKS = 30;
constexpr U8 NOBODY_CAME_TICKS = 100;

void Tire(cDwarf* pBuilder)
{
    if (RandomPercent(nDifficulty))
        pBuilder->ChangeMood(-1, EVENT_Work);
}

// The builder has just blocked its own cell. It moves at once, since any decision there would be to flee.
void StepOff(cDwarf* pBuilder, Action nAction, Direction nDirection)
{
    pBuilder->nAction = nAction;
    pBuilder->nDirection = nDirection;
    pBuilder->nFacing = pBuilder->nWantFacing = pBuilder->GetAnimDir(nAction, nDirection);
    pBuilder->nOffsetX = 0;
    pBuilder->nTimer = 4;
}

} // namespace

// The same amount serves two ways. A house 5 wide pays 15 bamboo for a scaffold row through
// PayNeeds(), and while the scaffold comes down LowerScaffoldCell() hands back the 5 that this
// returns for a row.
cMaterial cHousePlace::GetNeeds() const
{
    if (nStage == HOUSE_STAGE_Building)
        return GetHouseCost(SortOfHouse);
    cMaterial needs;
    needs[MATERIAL_Bamboo] = Width() * (nStage == HOUSE_STAGE_Unscaffolding ? 1 : BAMBOO_PER_CELL);
    return needs;
}

void cHousePlace::TickConstruction()
{
    if (nState == WORKPLACE_STATE_WaitMaterial)
        AwaitMaterial();
    // The building stage is asked about first, because there Busy means a paid row and not a
    // builder at work. Waiting comes last, so that a state set by the steps above is acted on in
    // the same tick.
    if (nStage == HOUSE_STAGE_Building)
        TickPasses();
    else if (nState == WORKPLACE_STATE_Busy)
        TickBuilder();
    if (nState == WORKPLACE_STATE_Waiting)
        CallToWorkCell();
}

void cHousePlace::OnArrivalAtSite(cDwarf* pDwarf)
{
    // The first visitor just opens the site and is sent away; the builder is called once the first
    // row is paid.
    if (nStage == HOUSE_STAGE_Site) {
        nStage = HOUSE_STAGE_Scaffolding;
        nState = WORKPLACE_STATE_WaitMaterial;
        nCountdown = SETTLE_TICKS;
        Dismiss(pDwarf, SETTLE_TICKS);
        return;
    }
    if (nStage == HOUSE_STAGE_Building) {
        // WaitMaterial has to stay, or TickPasses() could finish a row that is not paid.
        if (nState != WORKPLACE_STATE_WaitMaterial)
            nState = WORKPLACE_STATE_Working;
        pDwarf->SetCommand(this, COMMAND_Stay, x1, x2 - x1);
    } else {
        pBuilder = pDwarf;
        nState = WORKPLACE_STATE_Busy;
        nProgress = SCAFFOLD_CELL_TICKS;
        pDwarf->SetCommand(this, COMMAND_Work);
    }
    pDwarf->PushAction(ACTION_Wait, 1);
}

void cHousePlace::WorkStep(cDwarf* /*pDwarf*/, int /*nValue*/)
{
    // The crew's work counts down the row. In the scaffold stages TickBuilder() does the counting,
    // so a step is ignored there. Steps made while material is awaited count too.
    if (nStage == HOUSE_STAGE_Building && nProgress > 0)
        --nProgress;
}

bool cHousePlace::PayNeeds()
{
    return cHaufenPlace::SetupSiteStore(xSite, y2, GetNeeds(), HouseSortCostMask[SortOfHouse]);
}

void cHousePlace::AwaitMaterial()
{
    if (!CountDown())
        return;
    // At the easiest difficulty a failed payment is let pass one time in ten, so a shortage cannot
    // hold up the site for good. A scaffold stage then has to call its builder, while a pass goes
    // on with its crew.
    if (PayNeeds() || (nDifficulty <= DIFFICULTY_Easiest && Random(10) == 0))
        nState = nStage == HOUSE_STAGE_Building ? WORKPLACE_STATE_Busy : WORKPLACE_STATE_Waiting;
    else
        nCountdown = RETRY_TICKS;
}

void cHousePlace::CallToWorkCell()
{
    if (!CountDown())
        return;
    if (CallWorker(CALL_AnyProfession, xWork, yWork, COMMAND_GoTo))
        nState = WORKPLACE_STATE_Called;
    else
        nCountdown = NOBODY_CAME_TICKS;
}

void cHousePlace::TickBuilder()
{
    if (!pBuilder || pBuilder->pCommander != this) { // lost in a damaged file
        pBuilder = nullptr;
        nState = WORKPLACE_STATE_Waiting;
    } else if (nProgress > 0) {
        // The remaining ticks run from 14 down to 1, which gives the animation steps 0 to 13.
        pBuilder->SetScripted(xWork % 2 ? SPRITE_BuilderOdd : SPRITE_BuilderEven,
                              SCAFFOLD_CELL_TICKS - nProgress, 0, 0, ACTION_None, 0, 0, false);
        --nProgress;
    } else {
        nProgress = SCAFFOLD_CELL_TICKS;
        if (nStage == HOUSE_STAGE_Unscaffolding)
            LowerScaffoldCell();
        else
            RaiseScaffoldCell();
    }
}

void cHousePlace::RaiseScaffoldCell()
{
    // Rows run in opposite directions, so the end of one lies right below the start of the next
    // and xWork stays when the builder climbs. With x1 = 10 and x2 = 13, row 7 runs from 13 to 10
    // and row 6 from 10 to 13.
    if (xWork != RowEnd(yWork)) {
        xWork += RowStep(yWork);
    } else {
        if (yWork > y1)
            BuildScaffoldRow(--yWork);
        else
            BeginPasses();
        // Pays for the row just begun. After BeginPasses() the stage has changed, and this is the
        // price of the first building row.
        if (!PayNeeds())
            nState = WORKPLACE_STATE_WaitMaterial;
    }
    Tire(pBuilder);
    // A builder with a mood above 44 stays on, one with 25 or less goes. After BeginPasses() the
    // state is not Busy, so the builder goes in any case.
    SendBuilderOn(nState == WORKPLACE_STATE_Busy && Random(20) + 25 < pBuilder->nMood);
}

void cHousePlace::LowerScaffoldCell()
{
    // Where the scaffold is gone nobody may walk. The ground row stays open, and RestoreInterior()
    // lifts the blocks at the end.
    if (yWork < y2)
        MapPass(xWork, yWork) |= PASS_Blocked;
    // The way of RaiseScaffoldCell() backwards: from the end of a row to its start, then down.
    if (xWork != RowStart(yWork)) {
        xWork -= RowStep(yWork);
        StepOff(pBuilder, ACTION_Walk, RowStep(yWork) > 0 ? DIR_Left : DIR_Right);
    } else {
        cMaterial bamboo = GetNeeds();
        cHaufenPlace::DropLoad(xSite, y2, bamboo);
        if (yWork == y2) {
            // Has to come before FinishConstruction(), which lets go of the builder. For the same
            // reason the lines below must not be reached.
            Tire(pBuilder);
            FinishConstruction();
            return;
        }
        ++yWork;
        StepOff(pBuilder, ACTION_Climb, DIR_Down);
    }
    Tire(pBuilder);
    SendBuilderOn(Random(10) + 20 < pBuilder->nMood);
}

// To the next work cell, or else down to the ground and out of the job.
void cHousePlace::SendBuilderOn(bool bWilling)
{
    if (bWilling) {
        pBuilder->SetCommand(this, COMMAND_GoTo, xWork, yWork);
        nState = WORKPLACE_STATE_Called;
        return;
    }
    pBuilder->SetCommand(nullptr, COMMAND_GoTo, xSite, y2);
    pBuilder = nullptr;
    // A row that is not paid yet keeps WaitMaterial, so that no new builder is called before the
    // material is there.
    if (nState != WORKPLACE_STATE_WaitMaterial)
        nState = WORKPLACE_STATE_Waiting;
}

void cHousePlace::BeginPasses()
{
    nStage = HOUSE_STAGE_Building;
    nState = WORKPLACE_STATE_Working;
    // With -1 the house has no picture yet; rows already passed are drawn with the next frame, 0.
    nFrame = -1;
    nProgress = FIRST_ROW_STEPS;
    xWork = RowEnd(y2);
    yWork = y2;
}

void cHousePlace::TickPasses()
{
    // About one worker for two cells: 3 for a house 5 wide. They are called one at a time.
    const int nCrew = (x2 - x1) / 2 + 1;
    if (nWorkersCalled < nCrew && CountDown()) {
        nCountdown = RETRY_TICKS;
        if (CallWorker(CALL_AnyProfession, RowStart(yWork), yWork, COMMAND_GoTo))
            ++nWorkersCalled;
    }
    if (nProgress == 0 && nState != WORKPLACE_STATE_WaitMaterial)
        FinishPassRow();
}

void cHousePlace::FinishPassRow()
{
    // The steps for the row that comes next: for a width of 5, 5 if that is the top row and 10
    // otherwise.
    nProgress = yWork - 1 == y1 ? Width() : 2 * Width();
    xWork = RowStart(yWork);
    nState = WORKPLACE_STATE_WaitMaterial;
    // Rows go from the bottom up. After the top row nFrame rises, from -1 to 3 in four passes, and
    // at 3 the house has its final look.
    if (yWork > y1) {
        --yWork;
    } else if (++nFrame < HOUSE_FRAME_Idle) {
        yWork = y2;
    } else {
        BeginUnscaffolding();
        return;
    }
    for (cDwarf* pDwarf : cDwarf::All()) {
        if (pDwarf->pCommander == this)
            pDwarf->SetCommand(this, COMMAND_GoTo, RowStart(yWork), yWork);
    }
}

void cHousePlace::BeginUnscaffolding()
{
    nStage = HOUSE_STAGE_Unscaffolding;
    nState = WORKPLACE_STATE_Waiting;
    nProgress = SCAFFOLD_CELL_TICKS;
    // Where the builder of the scaffold ended, since it is taken down in reverse.
    xWork = RowEnd(y1);
    yWork = y1;
    cHaufenPlace::MakeStore(xSite, y2, 0, HEAP_StoreBit);
    for (cDwarf* pDwarf : cDwarf::All()) {
        if (pDwarf->pCommander == this) {
            pDwarf->SetCommand(nullptr, COMMAND_GoTo, xSite, y2);
            ForgetCalledWorker();
        }
    }
}

void cHousePlace::FinishConstruction()
{
    RestoreInterior();
    cHaufenPlace::MakeStore(xSite, y2, 0, 0);
    nStage = HOUSE_STAGE_Complete;
    nState = WORKPLACE_STATE_Complete;
    nCountdown = SETTLE_TICKS;
    // From now on the work cell is the door.
    xWork = xDoor;
    yWork = y2;
    Stop();
    pBuilder->Release();
    pBuilder = nullptr;
}

// Makes the row walkable, with a ladder down at the end where the builder comes up.
void cHousePlace::BuildScaffoldRow(int y)
{
    // The end cells get no way outwards, so nobody walks off the scaffold.
    CellBox{x1, y, x2 - 1, y}.SetPass(PASS_Right);
    CellBox{x1 + 1, y, x2, y}.SetPass(PASS_Left);
    GetRow(y).ClearPass(PASS_NoFloor);
    // A ladder needs both halves, down from this row and up from the one below.
    MapPass(RowStart(y), y) |= PASS_Down;
    MapPass(RowStart(y), y + 1) |= PASS_Up;
}

void cHousePlace::RestoreInterior()
{
    GetUpperRows().ClearPass(PASS_AnyWay | PASS_Blocked);
    GetUpperRows().SetPass(PASS_NoFloor);
    // The ground row keeps its floor and loses just the foot of the first ladder.
    MapPass(RowEnd(y2), y2) &= ~PASS_Up;
}
