// Temple 18: two elevators lead to two wings, whose levers open the doors to the shrine and its loft.
#include "temple/script.h"

namespace {

// Steers two elevators and a set of doors whose routes change once the shrine lever is thrown.
// Build makes the objects, sets the first routes and ties the simple levers with Link; the entry
// function handles levers that move elevators, choose between slabs or act on more than one
// object. Drive and OpenWhileOn act only on a change, so between throws the state left by Build or
// by another lever stands. A start call must come first to fill the pointers.
cJrDoor *pEastDoor, *pShrineLeft, *pShrineRight, *pRowLeft, *pRowMiddle, *pRowRight;
cJrElevator *pLowElevator, *pHighElevator;
cJrStone *pWallStone, *pLeftSlab, *pRightSlab;
cJrStop *pOuterStop, *pInnerStop;
cJrSwitch *pStoneLever, *pLowElevatorLever, *pChoiceLever, *pSlabLever, *pOuterLever, *pHighElevatorLever,
    *pRowRightLever, *pRowMiddleLever, *pRowLeftLever, *pShrineLever;

void Build()
{
    AddBonus(JR_Gold20, 77, 63);
    AddBonus(JR_Gold21, 64, 64);
    AddBonus(JR_Gold22, 45, 59);
    AddBonus(JR_Gold22, 43, 57);
    AddBonus(JR_Gold22, 47, 61);
    AddBonus(JR_Crystal23, 78, 57);
    AddBonus(JR_MoodBonus, 68, 71);
    AddBonus(JR_MoodBonus, 79, 60);
    AddBonus(JR_Crystal24, 71, 61);
    AddBonus(JR_MoodBonus, 70, 59);
    AddBonus(JR_MoodBonus, 57, 64);
    AddBonus(JR_Crystal24, 55, 57);
    AddBonus(JR_Crystal24, 63, 73);
    AddBonus(JR_Crystal24, 73, 64);
    AddBonus(JR_Crystal24, 75, 64);
    AddBonus(JR_Scroll, 61, 62);
    AddDoor(JR_Door16, 65, 77, JR_Open);
    auto* pLowExit = AddDoor(JR_Door16, 63, 77, JR_Open);
    pEastDoor = AddDoor(JR_Door16, 68, 57, JR_Shut, {.look = 2});
    auto* pWestDoor = AddDoor(JR_Door16, 60, 56, JR_Shut, {.alt_look = true});
    pShrineLeft = AddDoor(JR_Door16, 63, 58, JR_Shut, {.look = 4});
    pShrineRight = AddDoor(JR_Door16, 65, 58, JR_Shut, {.look = 4});
    pRowLeft = AddDoor(JR_Door17, 55, 61, JR_Shut);
    pRowMiddle = AddDoor(JR_Door17, 56, 61, JR_Shut);
    pRowRight = AddDoor(JR_Door17, 57, 61, JR_Shut);
    auto* pShrineMiddle = AddDoor(JR_Door17, 64, 58, JR_Shut);
    auto* pLoftExit = AddDoor(JR_Door17, 64, 54, JR_Shut);
    auto* pLoftEastDoor = AddDoor(JR_Door17, 72, 54, JR_Shut);
    auto* pLoftWestDoor = AddDoor(JR_Door17, 56, 54, JR_Shut);
    pLowElevator = AddElevator(58, 70, JR_Up);
    pHighElevator = AddElevator(50, 62, JR_Up);
    auto* pPiece = AddPiece(63, 50);
    pWallStone = AddStone(JR_WallStone, 66, 69, JR_Shut);
    pLeftSlab = AddStone(JR_Slab12, 70, 64, JR_Open);
    pRightSlab = AddStone(JR_Slab12, 74, 64, JR_Open);
    pOuterStop = AddStop(JR_Stop14, 77, 57, JR_On);
    pInnerStop = AddStop(JR_Stop14, 71, 57, JR_On);
    auto* pWestStop = AddStop(JR_Stop14, 51, 56, JR_On);
    AddStop(JR_Stop14, 68, 54, JR_Off);
    AddStop(JR_Stop14, 60, 54, JR_On);
    pStoneLever = AddSwitch(JR_Lever4, 59, 73, JR_Off);
    pLowElevatorLever = AddSwitch(JR_Lever4, 59, 69, JR_Off);
    pChoiceLever = AddSwitch(JR_Lever7, 62, 69, JR_Off);
    pSlabLever = AddSwitch(JR_Lever4, 66, 67, JR_Off);
    pOuterLever = AddSwitch(JR_Lever5, 82, 57, JR_On);
    auto* pEastDoorLever = AddSwitch(JR_Lever4, 70, 61, JR_On);
    auto* pLoftDoorLever = AddSwitch(JR_Lever4, 68, 59, JR_On);
    auto* pInnerLever = AddSwitch(JR_Lever5, 70, 57, JR_On);
    pHighElevatorLever = AddSwitch(JR_Lever7, 51, 61, JR_On);
    pRowRightLever = AddSwitch(JR_Lever4, 45, 56, JR_Off);
    pRowMiddleLever = AddSwitch(JR_Lever4, 47, 56, JR_Off);
    pRowLeftLever = AddSwitch(JR_Lever4, 49, 56, JR_Off);
    pShrineLever = AddSwitch(JR_Lever4, 54, 56, JR_Off);
    auto* pWestStopLever = AddSwitch(JR_Lever5, 57, 56, JR_On);
    auto* pPieceLever = AddSwitch(JR_Lever4, 63, 54, JR_On);
    auto* pExitLever = AddSwitch(JR_Lever4, 65, 52, JR_On);

    MakeExit(pLowExit);
    MakeExit(pLoftExit);
    Pair(pEastDoor, pShrineRight);
    Pair(pWestDoor, pRowMiddle);
    Pair(pShrineMiddle, pLoftEastDoor);
    Pair(pRowRight, pLoftWestDoor);
    LeadTo(pShrineLeft, pRowLeft);
    // The left row door passes on to the right one for now, so the left shrine door has no way
    // back through it. The shrine lever changes this route.
    LeadTo(pRowLeft, pRowRight);
    Link(pEastDoorLever, pEastDoor);
    Link(pLoftDoorLever, pShrineMiddle);
    Link(pInnerLever, pInnerStop);
    Link(pWestStopLever, pWestStop);
    // The piece is taken through this tie, which is why the entry function has no step for it.
    Link(pPieceLever, pPiece);
    Link(pExitLever, pLoftExit);
    pLowElevator->PlaceAt(8);
    pHighElevator->PlaceAt(8);
}

void Drive(cJrElevator* pElevator, const cJrSwitch* pLever)
{
    // On sends the elevator to 8 and off to 3. The high elevator is placed at 8 with its lever on,
    // so the first throw sends it to 3.
    if (HasChanged(pLever))
        pElevator->MoveTo(IsOn(pLever) ? 8 : 3);
}

// The door's partner follows it.
void OpenWhileOn(cJrDoor* pDoor, const cJrSwitch* pLever)
{
    // The test is reversed because Set takes true for the shut state, which matches the start: row
    // levers off, row doors shut.
    if (HasChanged(pLever))
        Set(pDoor, IsOff(pLever));
}

} // namespace

void JrLevelScript18(bool bStart)
{
    if (bStart)
        Build();

    if (TurnedOn(pStoneLever))
        Open(pWallStone);
    Drive(pLowElevator, pLowElevatorLever);
    // The choice lever is read only at the moment the slab lever changes; moving it alone does
    // nothing. With the choice off, turning the slab lever on works the left slab. If the choice
    // then goes on and the slab lever off, the right slab is worked and the left one keeps its
    // state.
    if (HasChanged(pSlabLever))
        Set(IsOff(pChoiceLever) ? pLeftSlab : pRightSlab, IsOn(pSlabLever));

    // The outer lever sets both stops, overriding the inner lever, which is tied to the inner stop
    // alone. The inner lever itself is not moved, so it can end up at odds with its stop.
    if (TurnedOn(pOuterLever))
        TurnOn(pOuterStop, pInnerStop);
    if (TurnedOff(pOuterLever))
        TurnOff(pOuterStop, pInnerStop);

    Drive(pHighElevator, pHighElevatorLever);
    OpenWhileOn(pRowRight, pRowRightLever);
    OpenWhileOn(pRowMiddle, pRowMiddleLever);
    OpenWhileOn(pRowLeft, pRowLeftLever);
    if (TurnedOn(pShrineLever)) {
        Open(pShrineLeft, pShrineRight, pEastDoor);
        // Replaces the route to the right row door. As the left shrine door already leads to the
        // left row door, the two now work both ways.
        LeadTo(pRowLeft, pShrineLeft);
    }
}
