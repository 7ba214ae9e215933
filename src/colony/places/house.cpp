// A house's making, its site check, its saved form, and the hand-over of ticks and reports to the part
// of its life that it is in.
#include "colony/places/house.h"

#include "colony/creatures/dwarf.h"
#include "colony/places/lift.h"
#include "colony/places/routine.h"
#include "colony/places/site.h"
#include "core/modes.h"
#include "core/trace.h"
#include "world/grid.h"
#include "world/hooks.h"
#include "world/info_refs.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Pixels from the corner of the door's cell.
constexpr POINT DOOR_InMiddle{24, 20};
constexpr POINT DOOR_AtSide{44, 20};

// Gives the door's column, counted from the house's left edge. A table entry of 0 means the
// middle. Otherwise its magnitude counts columns from 1 and is held to the width: -3 in a house 5
// wide gives 2, and 9 in a house 4 wide gives 3, the last column.
int GetDoorOffset(int nSort, int nWidth)
{
    const int nDoor = HouseSortDoor[nSort];
    return nDoor == 0 ? nWidth / 2 : std::min(std::abs(nDoor), nWidth) - 1;
}

template <class Condition>
U8 CountDwarfs(Condition condition)
{
    U8 nCount = 0;
    for (const cDwarf* pDwarf : cDwarf::All())
        nCount += condition(*pDwarf);
    return nCount;
}

bool IsAtHome(const cDwarf& dwarf, const cHousePlace* pHouse)
{
    return dwarf.pHome == pHouse && dwarf.pInside == pHouse && dwarf.nAction == ACTION_House;
}

} // namespace

// The base class is built first, so xDoor and xSite can already use x1, x2 and y2. A house whose
// ground cannot be reserved still becomes an object, but in the state Removed, so the instant
// building and the lift both ask IsGone() first.
cHousePlace::cHousePlace(int nSort, int x, int y)
    : cWorkPlace(WORKPLACE_House, HouseSortKind[nSort], x, y, GetHouseSize(nSort).cx - 1,
                 GetHouseSize(nSort).cy - 1),
      SortOfHouse(HouseSort(nSort)), xDoor(x1 + GetDoorOffset(nSort, Width())), xSite(RowStart(y2)),
      nCapacity(HouseSortCapacity[nSort])
{
    xWork = xSite;
    yWork = y2;
    LayOutHouseStore(nSort, Store);
    nWorkersWanted = Store.nSlots / 2;

    const SIZE size = GetHouseSize(nSort);
    if (!IsPossible(x, y, x + size.cx - 1, y + size.cy - 1, nSort, true)) {
        DebugTrace("ERROR!!! HousePlace not reservable!!!");
        nState = WORKPLACE_STATE_Removed;
    }
    DebugTrace("new House: %d, %d,%d", nSort, x, y);

    if (!IsGone() && bInstantBuild) {
        nStage = HOUSE_STAGE_Complete;
        nState = WORKPLACE_STATE_Complete;
        Stop();
    }
    // The shaft stands in the column right of the house, which IsPossible() has tested for it.
    // SwitchedOff lies below CallDynamite, so the station does not count as being demolished.
    if (!IsGone() && nSort == HOUSE_PowerStation) {
        new cLiftPlace(x2 + 1, y2, this);
        nRemovePhase = HOUSE_PHASE_SwitchedOff;
    }
    NotifyInfoCreated(this);
}

cHousePlace::cHousePlace(FromBlock) : cWorkPlace(FromBlock{}, WORKPLACE_House)
{
    // The base constructor has already read its own part, which is why Serialize() calls the base
    // on saving but not on loading.
    cHousePlace::Serialize(false);
    CheckLoaded();
}

BlockType cHousePlace::Serialize(bool bSave)
{
    if (bSave)
        cWorkPlace::Serialize(true);
    ioField(bSave, 64, SortOfHouse);
    ioField(bSave, 65, nFrame);
    ioField(bSave, 71, nStepTime);
    ioField(bSave, 66, nStage);
    ioField(bSave, 67, bRedraw);
    ioRef(bSave, 72, pBuilder);
    ioField(bSave, 68, xDoor);
    ioField(bSave, 69, xSite);
    ioField(bSave, 70, Store);
    ioField(bSave, 73, nRemovePhase);
    ioField(bSave, 75, nCapacity);
    ioField(bSave, 74, nBooked);
    return BLOCK_HousePlace;
}

void cHousePlace::CheckLoaded() const
{
    // The range is tested first, since the sort then serves as an index.
    ioExpect(SortOfHouse < HOUSE_NumOfSorts && nSubKind == HouseSortKind[SortOfHouse]);
    ioExpect(nStage <= HOUSE_STAGE_Complete && nRemovePhase <= HOUSE_PHASE_Fading);
    // An unfinished house may have the frames -1 to 3: -1 during the first building pass, 3 once
    // the passes are over and the scaffold comes down.
    ioExpect(IsComplete() ? nFrame >= HOUSE_FRAME_Idle : nFrame >= -1 && !IsRunning());
    ioExpect(Contains(xWork, yWork) && Contains(xDoor, y2));
    ioExpect(Contains(xSite, y2) || (SortOfHouse == HOUSE_StartHouse && IsComplete()));
    ioExpect(Store.IsValid());
}

void cHousePlace::AfterLoad()
{
    cWorkPlace::AfterLoad();
    // The saved number is replaced by a fresh count: residents for a dwelling, called visitors for
    // other houses.
    nBooked = CountDwarfs([this](const cDwarf& dwarf) {
        return IsDwelling() ? dwarf.pHome == this : dwarf.pCommander == this && dwarf.IsVisiting();
    });
    // With no dwarf under its command no carrier can report, and the house would wait for its
    // dynamite without end.
    if (nRemovePhase == HOUSE_PHASE_AwaitDynamite && nCommanded == 0)
        nRemovePhase = HOUSE_PHASE_CallDynamite;
}

bool cHousePlace::IsPossible(int xLeft, int yTop, int xRight, int yBottom, int nSort, bool bReserve)
{
    const CellBox site{xLeft, yTop, xRight, yBottom};
    // The site must be known to lie on the map before the light of its corner is read.
    if (!site.IsOnMap() || MapLight(xLeft, yTop) < LIGHT_EXPLORED || !IsEmptyRoom(site))
        return false;
    if (nSort == HOUSE_PowerStation && !cLiftPlace::IsPossible(xRight + 1, yBottom, true, false))
        return false;
    // Reserving comes last, so a site that fails a test keeps its marks.
    if (bReserve)
        site.SetPass(PASS_Reserved);
    return true;
}

cHousePlace* cHousePlace::FindByDoor(int x, int y)
{
    for (cWorkPlace* pPlace : AllOfType(WORKPLACE_House)) {
        cHousePlace* pHouse = AsHouse(pPlace);
        if (pHouse->xDoor == x && pHouse->y2 == y && !pHouse->IsGone())
            return pHouse;
    }
    return nullptr;
}

POINT cHousePlace::GetPos() const
{
    // The sign of the table entry matters here alone; GetDoorOffset() drops it.
    const POINT ptInCell = HouseSortDoor[SortOfHouse] < 0 ? DOOR_AtSide : DOOR_InMiddle;
    return {xDoor * TILE_SIZE + ptInCell.x, y2 * TILE_SIZE + ptInCell.y};
}

int cHousePlace::Command(int nCode)
{
    if (OrderOf(nCode) != WORKPLACE_CMD_Remove)
        return cWorkPlace::Command(nCode);
    return RemoveOnOrder(*this, nCode, !IsBeingDemolished() && !IsGone() && SortOfHouse != HOUSE_StartHouse);
}

void cHousePlace::EveryTickProcess()
{
    if (nHouseSoundCmd != 0)
        ServeHouseSoundEditor();
    // Cleared before the steps, so that one of them can set it again for the drawing.
    bRedraw = false;
    if (TickRemoval())
        return;
    if (IsBeingDemolished()) {
        TickDemolition();
        return;
    }
    if (!IsComplete())
        TickConstruction();
    // Asked anew and not as an else, because TickConstruction() may just have finished the house.
    if (IsComplete())
        TickComplete();
}

void cHousePlace::WorkerEvent(cDwarf* pDwarf, WorkerReport nCode)
{
    switch (nCode) {
    case WORKER_GaveUp: OnGaveUp(pDwarf); break;
    case WORKER_Arrived:
        // Demolition is asked about first, since a house that is coming down may still be at the
        // stage Complete.
        if (IsBeingDemolished())
            TakeDynamite(pDwarf);
        else if (IsComplete())
            OnArrivalAtDoor(pDwarf);
        else
            OnArrivalAtSite(pDwarf);
        break;
    case WORKER_Entered: OnEntered(pDwarf); break;
    case WORKER_Left: OnLeft(pDwarf); break;
    case WORKER_Done:
    case WORKER_DoneUnhappy: break;
    }
}

void cHousePlace::OnGaveUp(cDwarf* pDwarf)
{
    // Back in Waiting, an unfinished house calls somebody else through CallToWorkCell(). The order
    // of the cases matters: the builder and the dynamite carrier have to be sorted out before the
    // general cases of visitor and called worker.
    if (nState == WORKPLACE_STATE_Called || pDwarf == pBuilder) {
        nState = WORKPLACE_STATE_Waiting;
        pBuilder = nullptr;
    } else if (nRemovePhase == HOUSE_PHASE_AwaitDynamite) {
        nRemovePhase = HOUSE_PHASE_CallDynamite;
    } else if (pDwarf->IsVisiting()) {
        OnVisitorGaveUp(pDwarf);
    } else {
        ForgetCalledWorker();
    }
}

void cHousePlace::Stop()
{
    nFrame = HOUSE_FRAME_Idle;
    bRedraw = true;
    MarkDirty(); // between two ticks, the next one clears bRedraw before anything is drawn
}

void cHousePlace::CancelBooking()
{
    // Remove() sets nBooked to 0, and a cancellation that comes after it would turn the unsigned 0
    // into 255.
    if (nBooked > 0)
        --nBooked;
}

U8 cHousePlace::CountVisitors() const
{
    return CountDwarfs([this](const cDwarf& dwarf) {
        // A dwarf whose timer is still below DOOR_TICKS counts only if it is on its way out.
        return dwarf.pCommander == this && dwarf.nCommand == COMMAND_AtHome &&
               dwarf.nAction == ACTION_House && (dwarf.IsLeavingHouse() || dwarf.nTimer >= DOOR_TICKS);
    });
}

U8 cHousePlace::CountShowering() const
{
    return CountDwarfs([this](const cDwarf& dwarf) {
        // STAY_TIMER_Shower divides the stay between this count and CountSleeping(). A dwarf that
        // is leaving belongs here, whatever its timer says.
        return IsAtHome(dwarf, this) && (dwarf.IsLeavingHouse() || dwarf.nTimer >= STAY_TIMER_Shower);
    });
}

U8 cHousePlace::CountSleeping() const
{
    return CountDwarfs([this](const cDwarf& dwarf) {
        return IsAtHome(dwarf, this) && dwarf.nCommand != COMMAND_GoHome && !dwarf.IsLeavingHouse() &&
               dwarf.nTimer < STAY_TIMER_Shower;
    });
}

U8 cHousePlace::CountOnTheWay() const
{
    // Goes by the command alone, not by where the dwarf is. CountSleeping() leaves out dwarfs with
    // this command, so none is in both counts.
    return CountDwarfs(
        [this](const cDwarf& dwarf) { return dwarf.pCommander == this && dwarf.nCommand == COMMAND_GoHome; });
}
