// Temple 42: two dwarfs at the top steer an elevator for a third, who finds the lever at the bottom.
#include "temple/script.h"

namespace {

// Reads two plates as a selector for two levers: they choose where the elevator goes when
// pElevatorLever is pulled, and must both be down for pPieceLever to take the piece. Stepping on a
// plate does nothing by itself. The hatch is separate and waits for two bonuses.
cJrBonus *pMoodBonus, *pScroll;
cJrDoor* pTopDoor;
cJrElevator* pElevator;
cJrPuzzlePiece* pPiece;
cJrStone* pHatch;
cJrSwitch *pPieceLever, *pElevatorLever, *pRightPlate, *pLeftPlate;

void Build()
{
    AddBonus(JR_Gold21, 33, 68);
    AddBonus(JR_Gold22, 29, 61);
    AddBonus(JR_Gold22, 37, 68);
    pMoodBonus = AddBonus(JR_MoodBonus, 30, 63);
    pScroll = AddBonus(JR_Scroll, 32, 63);
    auto* pExit = AddDoor(JR_Door16, 27, 61, JR_Open);
    pTopDoor = AddDoor(JR_Door16, 37, 61, JR_Shut);
    auto* pShaftDoor = AddDoor(JR_Door16, 26, 63, JR_Open);
    pElevator = AddElevator(27, 66, JR_Down);
    AddLight(JR_Light1, 31, 63);
    AddLight(JR_Light1, 33, 67);
    AddLight(JR_Light1, 29, 67);
    pPiece = AddPiece(37, 63);
    pHatch = AddStone(JR_Slab12, 31, 65, JR_Shut);
    AddStop(JR_Stop14, 30, 68, JR_On);
    AddStop(JR_Stop14, 34, 65, JR_On);
    pPieceLever = AddSwitch(JR_Lever4, 36, 66, JR_Off);
    pElevatorLever = AddSwitch(JR_Lever4, 35, 61, JR_Off);
    pRightPlate = AddSwitch(JR_Plate9, 33, 61, JR_Off);
    pLeftPlate = AddSwitch(JR_Plate9, 31, 61, JR_Off);

    MakeExit(pExit);
    Pair(pTopDoor, pShaftDoor);
    pElevator->PlaceAt(5);
}

void SteerElevator()
{
    if (IsOn(pRightPlate)) {
        pElevator->MoveTo(IsOn(pLeftPlate) ? 0 : 3);
    } else if (IsOn(pLeftPlate)) {
        // The same place where Build puts the elevator, so the left plate alone calls it back to
        // its start.
        pElevator->MoveTo(5);
    } else {
        // Only a pull with both plates free opens the door, and through its pair the one at the
        // shaft.
        Open(pTopDoor);
        pElevator->MoveTo(0);
        Raise(pElevator);
    }
}

} // namespace

void JrLevelScript42(bool bStart)
{
    if (bStart)
        Build();

    if (IsTaken(pMoodBonus) && IsTaken(pScroll))
        Open(pHatch);
    // A pull in either direction counts. One made while a plate is free is lost, but the lever can
    // be pulled again.
    if (HasChanged(pPieceLever) && IsOn(pRightPlate) && IsOn(pLeftPlate))
        Take(pPiece);
    if (HasChanged(pElevatorLever))
        SteerElevator();
}
