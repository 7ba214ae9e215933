/*
 * Creates the stops of lift shafts, has each built by a digger, links it to its neighbours and
 * works out where a ride ends. A first stop pends until its power station is complete; after that
 * EveryTickProcess calls a digger with girders, and WorkerEvent leads from the arrival to the
 * finished stop. Only then does LinkIntoShaft enter it into the chain of rows and take over the
 * station of the stop above. Rides follow yUp and yDown through FindAt, and need a running station
 * at each stop they leave.
 */
#include "colony/places/lift.h"

#include "colony/creatures/dwarf.h"
#include "colony/places/house.h"
#include "colony/places/place_sprites.h"
#include "colony/places/routine.h"
#include "colony/places/site_draw.h"
#include "core/fatal.h"
#include "core/trace.h"
#include "gfx/view.h"
#include "world/info_refs.h"

#include <cstdlib>

namespace {

constexpr U8 SEARCH_PAUSE = 67;
constexpr U8 REDRAW_TICKS = 2;
constexpr U8 LOOK_LinkUp = 1;
constexpr U8 LOOK_LinkDown = 2;
constexpr U8 PASS_Stop = PASS_Reserved | PASS_Lift;

cLiftPlace* AsStop(cWorkPlace* pPlace)
{
    return static_cast<cLiftPlace*>(pPlace);
}

// A stop in row y itself is not counted, so a new stop that is listed already when its constructor
// asks does not bar itself.
bool HasStopInOtherRow(int x, int y)
{
    for (const cWorkPlace* pStop : cWorkPlace::AllOfType(WORKPLACE_Lift))
        if (pStop->x1 == x && pStop->y1 != y)
            return true;
    return false;
}

bool HasBuiltStopAbove(int x, int y)
{
    for (cWorkPlace* pStop : cWorkPlace::AllOfType(WORKPLACE_Lift))
        if (pStop->x1 == x && pStop->y1 < y && AsStop(pStop)->bBuilt)
            return true;
    return false;
}

} // namespace

LiftNeighbours GetLiftNeighbours(int x, int y)
{
    return cLiftPlace::GetNeighbourStops(WrapColumn(x), y);
}

cLiftPlace::cLiftPlace(int x, int y, cHousePlace* pOwnStation)
    : cWorkPlace(WORKPLACE_Lift, WORKPLACE_SUBKIND_Lift, x, y)
{
    if (!IsPossible(x, y, pOwnStation, true)) {
        DebugTrace("ERROR!!! LiftPlace not reservable!!!");
        nState = WORKPLACE_STATE_Delete;
    } else if (pOwnStation) {
        pStation = pOwnStation;
        nState = WORKPLACE_STATE_Pending;
    }
    NotifyInfoCreated(this);
}

cLiftPlace::cLiftPlace(FromBlock) : cWorkPlace(FromBlock{}, WORKPLACE_Lift)
{
    Serialize(false);
    ioExpect(Width() == 1 && Height() == 1 && Contains(xWork, yWork));
    // nLinkLook picks the image in Draw, so it may not exceed 1 + 2 = 3.
    ioExpect(nLinkLook <= (LOOK_LinkUp | LOOK_LinkDown));
    ioExpect(!bBuilt ||
             nState != WORKPLACE_STATE_Pending); // it would go on waiting for a station that is gone
    ioExpect((yUp == 0 || yUp < y1) && (yDown == 0 || (yDown > y1 && yDown < nMapHeight)));
}

bool cLiftPlace::IsPossible(int x, int y, bool bFirstStop, bool bReserve)
{
    // A shaft's first stop needs a column without stops in other rows; later ones need a built
    // stop above them, so a shaft grows only downwards or between its stops.
    if (!IsPlainTunnelCell(x, y) || (bFirstStop ? HasStopInOtherRow(x, y) : !HasBuiltStopAbove(x, y)))
        return false;
    if (bReserve)
        MapPass(x, y) |= PASS_Stop;
    return true;
}

BlockType cLiftPlace::Serialize(bool bSave)
{
    if (bSave)
        cWorkPlace::Serialize(true);
    // Both rows travel as one field; when saving, the copy back changes nothing.
    std::array aLinks{yUp, yDown};
    ioField(bSave, 64, nLinkLook);
    ioField(bSave, 65, bBuilt);
    ioRef(bSave, 66, pStation);
    ioField(bSave, 67, aLinks);
    yUp = aLinks[0];
    yDown = aLinks[1];
    return BLOCK_LiftPlace;
}

void cLiftPlace::AfterLoad()
{
    cWorkPlace::AfterLoad();
    if (pStation && (pStation->SortOfHouse != HOUSE_PowerStation || pStation->IsGone()))
        pStation = nullptr;
    // A pending stop cannot stay without a station, because EveryTickProcess reads the station's
    // state through pStation.
    if (nState != WORKPLACE_STATE_Pending)
        ForgetLostWorkers(*this);
    else if (!pStation)
        Remove();
}

int cLiftPlace::Command(int nCode)
{
    // A first stop holds its station from the start, so an order cannot remove it; DetachStation
    // does that while it is pending.
    if (OrderOf(nCode) == WORKPLACE_CMD_Remove)
        return RemoveOnOrder(*this, nCode,
                             IsRemovable(*this) && nState != WORKPLACE_STATE_Working && !bBuilt && !pStation);
    return cWorkPlace::Command(nCode);
}

void cLiftPlace::Remove()
{
    if (bBuilt || nState == WORKPLACE_STATE_Working)
        return;
    cWorkPlace::Remove();
    MapPass(x1, y1) &= ~PASS_Stop;
    nState = WORKPLACE_STATE_Removed;
}

void cLiftPlace::EveryTickProcess()
{
    if (TickRemoval())
        return;
    if (nState == WORKPLACE_STATE_Pending) {
        if (pStation->nState == WORKPLACE_STATE_Complete)
            nState = WORKPLACE_STATE_Waiting;
    } else if (nState == WORKPLACE_STATE_Waiting) {
        if (CountDown())
            CallBuilder();
    } else if (nRedraw > 0) {
        --nRedraw;
    }
}

void cLiftPlace::CallBuilder()
{
    if (CallWorkerWithMaterial(MaterialBit(MATERIAL_SteelGirders), PROFESSION_Digger, x1, y1))
        nState = WORKPLACE_STATE_Called;
    // The pause is set even after a successful call, so a builder who gives up is not replaced at
    // once.
    nCountdown = SEARCH_PAUSE;
}

void cLiftPlace::WorkStep(cDwarf* pDwarf, int nValue)
{
    nProgress = nValue;
    Verify(pDwarf, {"SOURCES\\INC\\LIFT", 161}, "who");
}

void cLiftPlace::WorkerEvent(cDwarf* pDwarf, WorkerReport nCode)
{
    switch (nCode) {
    case WORKER_GaveUp: nState = WORKPLACE_STATE_Waiting; break;
    case WORKER_Arrived: Receive(pDwarf); break;
    case WORKER_Done:
    case WORKER_DoneUnhappy:
        pDwarf->Release();
        nState = WORKPLACE_STATE_Complete;
        LinkIntoShaft();
        bBuilt = true;
        break;
    default: break;
    }
}

void cLiftPlace::Receive(cDwarf* pBuilder)
{
    S16& nGirders = pBuilder->matLoad[MATERIAL_SteelGirders];
    if (nGirders > 0) {
        nGirders = 0;
        nState = WORKPLACE_STATE_Working;
        pBuilder->PushAction(ACTION_Work);
    } else {
        nState = WORKPLACE_STATE_Waiting;
        Dismiss(pBuilder, 0);
    }
}

void cLiftPlace::LinkIntoShaft()
{
    for (cWorkPlace* pPlace : AllOfType(WORKPLACE_Lift)) {
        cLiftPlace* pOther = AsStop(pPlace);
        // Stops without a station are not part of a chain and are passed over. This stop needs no
        // test of its own, as it is neither above nor below itself.
        if (pOther->x1 != x1 || !pOther->pStation)
            continue;
        // Only the nearest stops on either side take the link. With rows 10 and 30 linked, a new
        // stop at 20 finds yDown 30 >= 20 in the upper one and yUp 10 <= 20 in the lower one, and
        // so comes to stand between them.
        if (pOther->y1 < y1 && (pOther->yDown == 0 || pOther->yDown >= y1)) {
            pOther->yDown = y1;
            yUp = pOther->y1;
            pStation = pOther->pStation;
            pOther->UpdateLook();
        } else if (pOther->y1 > y1 && pOther->yUp <= y1) {
            pOther->yUp = y1;
            yDown = pOther->y1;
        }
    }
    UpdateLook();
}

void cLiftPlace::UpdateLook()
{
    // The station is switched on as soon as its shaft leads somewhere.
    if (nLinkLook == 0 && yDown != 0 && pStation)
        pStation->nRemovePhase = HOUSE_PHASE_Normal;
    nLinkLook = (yUp != 0 ? LOOK_LinkUp : 0) | (yDown != 0 ? LOOK_LinkDown : 0);
    nRedraw = REDRAW_TICKS;
    MarkDirty();
}

void cLiftPlace::DetachStation(const cHousePlace* pOldStation)
{
    for (cWorkPlace* pPlace : AllOfType(WORKPLACE_Lift)) {
        cLiftPlace* pStop = AsStop(pPlace);
        if (pStop->pStation != pOldStation)
            continue;
        // The station and the links are cleared before UpdateLook, which writes to the station of
        // a stop with a new link downwards.
        pStop->pStation = nullptr;
        pStop->yUp = pStop->yDown = 0;
        pStop->UpdateLook();
        if (pStop->nState == WORKPLACE_STATE_Pending)
            pStop->Remove();
    }
}

cLiftPlace* cLiftPlace::FindAt(int x, int y)
{
    for (cWorkPlace* pStop : AllOfType(WORKPLACE_Lift))
        if (pStop->x1 == x && pStop->y1 == y)
            return AsStop(pStop);
    return nullptr;
}

bool cLiftPlace::IsPowered() const
{
    return pStation && pStation->IsRunning();
}

LiftNeighbours cLiftPlace::GetNeighbourStops(int x, int y)
{
    const cLiftPlace* pStop = FindAt(x, y);
    if (!pStop || !pStop->IsPowered())
        return {};
    return {pStop->yUp, pStop->yDown};
}

int cLiftPlace::RideTarget(int x, int y, int nDirection, int nRepeats)
{
    int yReached = y;
    for (int nLeg = 0; nLeg <= nRepeats; ++nLeg) {
        const cLiftPlace* pStop = FindAt(x, yReached);
        if (!pStop)
            break;
        if (!pStop->IsPowered())
            return 0;
        // A missing link makes yReached 0, which ends the ride without a target. From 10 in a
        // shaft of 10, 20 and 30, one repeat downwards gives 30, and two give 0.
        yReached = nDirection == DIR_Down ? pStop->yDown : pStop->yUp;
        // Asking has an effect: the station's step time is set back with each leg.
        pStop->pStation->nStepTime = 0;
    }
    return yReached == y ? 0 : yReached;
}

int cLiftPlace::FindNearestColumn(int x, int y, const cView* pView)
{
    int xNearest = 0;
    for (const cWorkPlace* pStop : AllOfType(WORKPLACE_Lift)) {
        // The view's border columns do not count: with nFirstCol 10 and nLastCol 30, columns 11 to
        // 28 do.
        const bool bInView = pStop->x1 > pView->nFirstCol && pStop->x1 < pView->nLastCol - 1;
        if (bInView && pStop->y1 <= y && std::abs(pStop->x1 - x) < std::abs(xNearest - x))
            xNearest = pStop->x1;
    }
    return xNearest;
}

void cLiftPlace::Draw(int nLayer)
{
    const U8* pPicture = LiftSprites.Image(nLinkLook);
    if (!bBuilt)
        DrawInstallation(*this, nLayer, pPicture);
    else if (nLayer == PLACE_LAYER_Back)
        RedrawCellWith(x1, y1, pPicture, true, nRedraw == 0 ? REDRAW_IfChanged : 0);
}
