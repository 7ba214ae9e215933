// Temple 61: two levers set the elevator as a bridge over its shaft, and two more still the stop before the
// last.
#include "temple/script.h"

namespace {

cJrDoor *pChamberDoor, *pEastDoor;
cJrElevator* pElevator;
cJrPuzzlePiece* pPiece;
cJrStop* pStop;
cJrSwitch *pLowerLever, *pUpperLever, *pRightStopLever, *pPieceLever, *pLeftStopLever;

enum ElevatorStop : U8 { STOP_Middle = 2, STOP_Top = 5 };

void Build()
{
    AddBonus(JR_MoodBonus, 28, 68);
    AddBonus(JR_MoodBonus, 31, 65);
    auto* pEntrance = AddDoor(JR_Door16, 33, 60, JR_Open);
    pChamberDoor = AddDoor(JR_Door16, 22, 63, JR_Open);
    pEastDoor = AddDoor(JR_Door16, 40, 61, JR_Open);
    pElevator = AddElevator(34, 63, JR_Down);
    AddLight(JR_Light1, 38, 60);
    AddLight(JR_Light1, 38, 63);
    AddLight(JR_Light1, 38, 67);
    AddLight(JR_Light1, 35, 63);
    AddLight(JR_Light1, 35, 65);
    AddLight(JR_Light1, 29, 67);
    AddLight(JR_Light1, 27, 64);
    AddLight(JR_Light1, 26, 64);
    pPiece = AddPiece(26, 61);
    pStop = AddStop(JR_Stop14, 30, 63, JR_On);
    pLowerLever = AddSwitch(JR_Lever7, 38, 65, JR_Off);
    pUpperLever = AddSwitch(JR_Lever7, 38, 61, JR_Off);
    pRightStopLever = AddSwitch(JR_Lever7, 30, 68, JR_Off);
    pPieceLever = AddSwitch(JR_Lever7, 23, 63, JR_Off);
    pLeftStopLever = AddSwitch(JR_Lever7, 29, 68, JR_Off);

    MakeExit(pEntrance);
    // This is one way only. The east door gets its lead back from the script, once both stop
    // levers are on.
    LeadTo(pChamberDoor, pEastDoor);
    pElevator->PlaceAt(STOP_Top);
}

void RaiseTo(ElevatorStop nStop)
{
    pElevator->MoveTo(nStop);
    Raise(pElevator);
}

} // namespace

void JrLevelScript61(bool bStart)
{
    if (bStart)
        Build();

    // Asking for the stop itself makes this happen once. Nothing turns it on again, so the lead
    // set here does not come back later to replace the exit that the piece's lever makes of the
    // same door.
    if (IsOn(pRightStopLever) && IsOn(pLeftStopLever) && IsOn(pStop)) {
        LeadTo(pEastDoor, pChamberDoor);
        TurnOff(pStop);
    }

    if (HasChanged(pLowerLever))
        RaiseTo(IsOn(pLowerLever) ? STOP_Top : STOP_Middle);
    // If both levers change in one call, the upper one's order comes last. Turning the lower lever
    // on asks for 5, and turning either lever off asks for 2, so with both pulled back the goal is
    // the middle, whichever went last.
    if (TurnedOn(pUpperLever))
        Lower(pElevator);
    if (TurnedOff(pUpperLever))
        RaiseTo(STOP_Middle);

    if (TurnedOn(pPieceLever)) {
        Take(pPiece);
        MakeExit(pEastDoor);
    }
}
