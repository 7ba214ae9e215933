// Temple 53: two plates bridge the way to the lever, which leaves the party a hundred ticks to get back.
#include "temple/script.h"

namespace {

cJrDoor* pRescueExit;
cJrElevator *pFarElevator, *pNearElevator;
cJrPuzzlePiece* pPiece;
cJrStone *pHatch, *pTrapdoor;
cJrSwitch *pLever, *pLowerPlate, *pUpperPlate;

// Half an hour is 1800 seconds, so the value below means 7 ticks to the second, and 100 ticks are
// a little over 14 seconds.
constexpr int TICKS_TO_ESCAPE = 100;
constexpr int TICKS_TO_RESCUE = 12600; // half an hour

S32& nLevel53Timer = nJrScriptCounter; // ticks since the lever was thrown, or 0

void Build()
{
    AddBonus(JR_Scroll, 30, 64);
    AddBonus(JR_Scroll, 34, 60);
    auto* pExit = AddDoor(JR_Door16, 27, 60, JR_Open, {.look = 2});
    pRescueExit = AddDoor(JR_Portal, 28, 64, JR_Shut, {.look = 1});
    pFarElevator = AddElevator(33, 62, JR_Up);
    pNearElevator = AddElevator(29, 60, JR_Up);
    AddLight(JR_Light2, 30, 67);
    AddLight(JR_Light2, 35, 67);
    AddLight(JR_Light1, 30, 62);
    AddLight(JR_Light1, 32, 62);
    pPiece = AddPiece(35, 64);
    pHatch = AddStone(JR_Slab11, 28, 60, JR_Open);
    pTrapdoor = AddStone(JR_Slab11, 35, 60, JR_Open);
    pLever = AddSwitch(JR_Lever4, 36, 60, JR_Off);
    pLowerPlate = AddSwitch(JR_Plate9, 31, 64, JR_Off);
    pUpperPlate = AddSwitch(JR_Plate9, 31, 60, JR_Off);

    MakeExit(pExit);
    MakeExit(pRescueExit);
    Link(pLowerPlate, pFarElevator);
    Link(pUpperPlate, pNearElevator);
    pFarElevator->PlaceAt(4);
    nLevel53Timer = 0;
}

void RunClock()
{
    // Zero means that the clock stands still. Build sets it so, and the lever's branch starts it
    // by making it 1; this line, reached later in the same call, makes it 2.
    if (nLevel53Timer != 0)
        ++nLevel53Timer;
    if (nLevel53Timer == TICKS_TO_ESCAPE) {
        Shut(pHatch);
        Open(pTrapdoor);
        Raise(pNearElevator);
    }
    if (nLevel53Timer == TICKS_TO_RESCUE)
        Open(pRescueExit);
}

} // namespace

void JrLevelScript53(bool bStart)
{
    if (bStart)
        Build();

    // The order of the plates matters: pressing the upper one while the lower is held shuts the
    // trapdoor, pressing the lower one second does not. Leaving the upper plate opens it again,
    // whatever the lower one does.
    if (IsOn(pLowerPlate) && TurnedOn(pUpperPlate))
        Shut(pTrapdoor);
    if (TurnedOff(pUpperPlate))
        Open(pTrapdoor);

    if (TurnedOn(pLever)) {
        Take(pPiece);
        ++nLevel53Timer;
        Raise(pFarElevator);
    }
    // The clock runs before the plates are looked at below. If it raises the near elevator in the
    // same call in which the lower plate changes, the plate's Set comes after it.
    RunClock();

    // With the links, either plate works both elevators.
    if (HasChanged(pLowerPlate))
        Set(pNearElevator, IsOn(pLowerPlate));
    if (HasChanged(pUpperPlate))
        Set(pFarElevator, IsOn(pUpperPlate));
}
