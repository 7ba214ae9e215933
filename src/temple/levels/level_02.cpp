// Temple 2: the lever between two stops takes the piece. The way out is chosen on a ledge over the elevator.
#include "temple/script.h"

namespace {

cJrDoor *pEntrance, *pHallDoor, *pCellarDoor, *pExit;
cJrElevator* pElevator;
cJrPuzzlePiece* pPiece;
cJrStop* pStop;
cJrSwitch *pElevatorLever, *pDoorLever, *pLockLever, *pStopLever, *pPieceLever;

void Build()
{
    AddBonus(JR_Scroll, 29, 61);
    pEntrance = AddDoor(JR_Door16, 27, 61, JR_Open, {.look = 4});
    pHallDoor = AddDoor(JR_Door16, 36, 61, JR_Open, {.look = 3});
    pCellarDoor = AddDoor(JR_Door16, 36, 69, JR_Open, {.look = 3});
    pExit = AddDoor(JR_Door17, 28, 69, JR_Shut);
    pElevator = AddElevator(33, 59, JR_Down);
    AddLight(JR_Light1, 31, 60);
    AddLight(JR_Light1, 36, 64);
    AddLight(JR_Light1, 28, 64);
    pPiece = AddPiece(35, 66);
    pStop = AddStop(JR_Stop14, 31, 65, JR_On);
    AddStop(JR_Stop14, 29, 65, JR_On);
    pElevatorLever = AddSwitch(JR_Lever4, 31, 61, JR_Off);
    pDoorLever = AddSwitch(JR_Lever7, 34, 59, JR_Off);
    pLockLever = AddSwitch(JR_Lever7, 35, 59, JR_Off);
    pStopLever = AddSwitch(JR_Lever4, 33, 65, JR_Off);
    pPieceLever = AddSwitch(JR_Lever4, 30, 65, JR_Off);

    // The elevator answers to two levers: this one, and pElevatorLever, which Connect links.
    Link(pPieceLever, pElevator);
}

void Connect()
{
    // Only the first destination; pDoorLever moves it to the cellar for good, as no rule leads the
    // door back to the entrance.
    LeadTo(pHallDoor, pEntrance);
    MakeExit(pExit);
    Link(pElevatorLever, pElevator);
}

} // namespace

void JrLevelScript02(bool bStart)
{
    // The rules below read pointers that are null until Build has run, so it comes first.
    if (bStart)
        Build();

    // Tests how the levers stand, not a throw. With pLockLever on nothing happens, but turning it
    // off later, while pPieceLever is still on, takes the piece and opens the exit.
    if (IsOn(pPieceLever) && IsOff(pLockLever)) {
        Take(pPiece);
        Open(pExit);
    }
    if (TurnedOn(pDoorLever))
        LeadTo(pHallDoor, pCellarDoor);
    // Frees one of the two stops. The one at 29, 65 is not kept in a variable, so no rule here
    // reaches it.
    if (TurnedOn(pStopLever))
        TurnOff(pStop);

    if (bStart)
        Connect();
}
