// A complete house: starting and stopping, calling visitors and carriers, and what happens at its door.
#include "colony/creatures/dwarf.h"
#include "colony/places/house.h"
#include "colony/places/place_sprites.h"
#include "core/random.h"

#include <algorithm>

namespace {

struct VisitorCall {
    HouseSort nSort;
    U8 nPeriod;
    int nMoodTarget;
};

// clang-format off
constexpr VisitorCall aVisitorCalls[] = {
    // sort              period  mood
    {HOUSE_Pizzeria,        150, 50},
    {HOUSE_IceCreamParlour, 150, 75},
    {HOUSE_Cinema,           50, 60},
    {HOUSE_Drugstore,        94,  1},
    {HOUSE_SnackBar,         60, 25},
    {HOUSE_Pub,              50, 40},
    {HOUSE_FunFair,          50, 55},
};
// clang-format on

constexpr int DRUGSTORE_PATIENTS = 2; // at a time; as a shop it has no capacity of its own
constexpr int MAX_CUSTOMERS = 200;    // of a factory, whose counters are bytes

constexpr U8 CUSTOMER_TICKS = 50;
constexpr U8 FETCHER_TICKS = 99; // these two are shared out among the missing workers
constexpr U8 WORKER_TICKS = 222;
constexpr U8 QUIET_TICKS = 34;
constexpr int ERRAND_TICKS = 10; // the stay of a worker or fetcher

} // namespace

void cHousePlace::TickComplete()
{
    CountDown();
    if (SortOfHouse == HOUSE_Factory)
        CallCustomer();
    if (IsRunning())
        TickRunning();
    else
        TickIdle();
    if (nCountdown == 0 && nWorkersCalled < nWorkersWanted)
        CallStaff();
    if (nCountdown == 0)
        nCountdown = QUIET_TICKS;
}

void cHousePlace::CallCustomer()
{
    if (!Store.HasAmount(MATERIAL_Pickaxes, HOUSE_PORTION) &&
        !Store.HasAmount(MATERIAL_WateringCans, HOUSE_PORTION))
        return;
    nCountdown = CUSTOMER_TICKS;
    if (nBooked < MAX_CUSTOMERS && CallWorker(PROFESSION_None, xDoor, y2, COMMAND_GoHome))
        ++nBooked;
}

// An animated house takes its production steps only where its loop of frames begins again.
void cHousePlace::TickRunning()
{
    if (nStepTime > 0)
        --nStepTime;
    const int nFrames = HouseSprites[SortOfHouse].Frames();
    const bool bAnimated = nFrames > HOUSE_FRAME_Running + 1;
    if (bAnimated && nFrame + 1 < nFrames) {
        ++nFrame;
    } else if (nStepTime == 0 && !Produce()) {
        Stop();
    } else {
        nFrame = HOUSE_FRAME_Running;
        if (!bAnimated)
            CallVisitor();
    }
}

void cHousePlace::TickIdle()
{
    if (SortOfHouse == HOUSE_Waterworks)
        Store.Take(MATERIAL_Water, 2, true, false);
    if (nCountdown == 0 && Produce()) {
        nFrame = HOUSE_FRAME_Running;
        bRedraw = true;
    }
}

void cHousePlace::CallVisitor()
{
    CountDown();
    if (nCountdown > 0)
        return;
    const VisitorCall* pCall = std::ranges::find(aVisitorCalls, SortOfHouse, &VisitorCall::nSort);
    const bool bDrugstore = SortOfHouse == HOUSE_Drugstore;
    if (pCall == std::end(aVisitorCalls) || (bDrugstore && !Store.HasAmount(MATERIAL_Medicine, 1)))
        return;
    nCountdown = pCall->nPeriod;
    if (nBooked < (bDrugstore ? DRUGSTORE_PATIENTS : nCapacity) &&
        CallWorker(CALL_AnyProfession, xDoor, y2, COMMAND_GoHome, pCall->nMoodTarget))
        ++nBooked;
}

// Mostly someone who brings what is wanted; now and then someone who comes to carry goods out.
void cHousePlace::CallStaff()
{
    const int nMissing = nWorkersWanted - nWorkersCalled;
    const cDwarf* pCalled = nullptr;
    if (Random(5) != 0) {
        pCalled = CallWorkerWithMaterial(Store.GetWantedMask(), CALL_AnyProfession, xDoor, y2);
        nCountdown = pCalled ? FETCHER_TICKS / nMissing : FETCHER_TICKS;
    } else {
        pCalled = CallWorker(CALL_AnyProfession, xDoor, y2, COMMAND_GoTo);
        nCountdown = WORKER_TICKS / nMissing;
    }
    if (pCalled)
        ++nWorkersCalled;
}

void cHousePlace::OnArrivalAtDoor(cDwarf* pDwarf)
{
    if (bDoorBusy) {
        pDwarf->PushAction(ACTION_Wait, 5 + Random(10));
        return;
    }
    pDwarf->SetCommand(this, pDwarf->nCommand == COMMAND_GoHome ? COMMAND_AtHome : COMMAND_Work);
    LetIn(pDwarf);
}

void cHousePlace::LetIn(cDwarf* pDwarf)
{
    pDwarf->Enter(this, HouseSortDoor[SortOfHouse] < 0 ? STAY_DoorLeft : STAY_DoorRight);
}

void cHousePlace::OnEntered(cDwarf* pDwarf)
{
    int nStay = ERRAND_TICKS;
    if (pDwarf->nCommand == COMMAND_Work && pDwarf->pCommander == this)
        ServeWorker(pDwarf);
    else if (pDwarf->nCommand == COMMAND_Fetch)
        HandOut(pDwarf);
    else if (pDwarf->nCommand == COMMAND_AtHome)
        nStay = Visit(pDwarf);
    pDwarf->nTimer = std::clamp(STAY_TIMER_End - nStay, DOOR_TICKS, STAY_TIMER_End);
}

// The worker unloads, and leaves with goods to clear away or, if willing, on another fetch trip.
void cHousePlace::ServeWorker(cDwarf* pDwarf)
{
    if (Store.PutAll(pDwarf->matLoad))
        Store.Exchange(pDwarf->matLoad);
    if (!pDwarf->matLoad.IsEmpty() || pDwarf->nProfession == PROFESSION_Farmer || Random(50) >= pDwarf->nMood)
        return;
    const U32 nWanted = Store.GetWantedMask();
    POINT ptSource;
    if (FindMaterialSource(nWanted, xDoor, y2, ptSource, CALL_PlacesOnly) != SOURCE_None) {
        pDwarf->nFetchMask = nWanted;
        pDwarf->SetCommand(this, COMMAND_Fetch, ptSource.x, ptSource.y);
    }
}

void cHousePlace::OnLeft(cDwarf* pDwarf)
{
    if (pDwarf->IsVisiting()) {
        const U32 nSnacks = MaterialBit(MATERIAL_Pizza) | MaterialBit(MATERIAL_IceCream);
        pDwarf->SetCommand(nullptr, pDwarf->matLoad.HasAnyOf(nSnacks) ? COMMAND_Eat : COMMAND_None);
        if (!IsDwelling())
            CancelBooking();
    } else if (pDwarf->nCommand != COMMAND_Fetch) {
        pDwarf->Release();
        ForgetCalledWorker();
    }
}

// A resident who cannot get home moves to the nearest dwelling with room, if there is one.
void cHousePlace::OnVisitorGaveUp(cDwarf* pDwarf)
{
    CancelBooking();
    if (pDwarf->pHome != this)
        return;
    if (cHousePlace* pNewHome = FindFreeDwelling(pDwarf->x, pDwarf->y))
        pDwarf->pHome = pNewHome;
    else
        ++nBooked;
}
