// Temple 15: two wings of doors and elevators. Each holds the lever of one of the blockers under the shrine.
#include "temple/script.h"

namespace {

cJrDoor *pOuterDoor, *pInnerDoor, *pForkDoor, *pStairDoor, *pCellDoor, *pWestWingDoor, *pTowerDoor,
    *pEastWingDoor, *pGalleryDoor, *pShrineExit, *pLeverRoomDoor, *pLandingDoor;
cJrElevator *pWestElevator, *pEastElevator, *pMiddleElevator;
cJrPuzzlePiece* pPiece;
cJrStone *pCellStone, *pTowerStone;
cJrSwitch *pForkLever, *pCellLever, *pStoneLever, *pWestRoofLever, *pPieceLever, *pOpeningLever,
    *pMiddleElevatorLever, *pEastRoofLever, *pTurnstile, *pEastElevatorLever, *pChoiceLever;
// Doors that lead round in a circle. The index is only a name for each door, not the order in
// which they are passed.
std::array<cJrDoor*, 5> apRing;
std::array<cJrSwitch*, 3> apLock;

void Build()
{
    // The blockers need no file-level pointer, because levers linked to them at the end of Build
    // work them. Both levers start on and both blockers shut.
    auto* pWestBlocker = AddBlocker(JR_Blocker28, 59, 57, JR_Shut);
    auto* pEastBlocker = AddBlocker(JR_Blocker28, 68, 57, JR_Shut);
    AddBonus(JR_Gold21, 56, 73);
    AddBonus(JR_Gold20, 61, 62);
    AddBonus(JR_Gold20, 65, 60);
    AddBonus(JR_Gold20, 65, 64);
    AddBonus(JR_Gold20, 50, 78);
    AddBonus(JR_Gold22, 72, 70);
    AddBonus(JR_Gold21, 75, 78);
    AddBonus(JR_Gold21, 76, 60);
    AddBonus(JR_Gold21, 76, 61);
    AddBonus(JR_Gold21, 76, 62);
    AddBonus(JR_MoodBonus, 56, 72);
    AddBonus(JR_MoodBonus, 60, 74);
    AddBonus(JR_Crystal24, 65, 62);
    AddBonus(JR_MoodBonus, 61, 60);
    AddBonus(JR_Scroll, 50, 60);
    AddBonus(JR_Crystal24, 51, 69);
    AddBonus(JR_MoodBonus, 70, 78);
    AddBonus(JR_Scroll, 77, 73);
    AddBonus(JR_MoodBonus, 71, 74);
    AddBonus(JR_MoodBonus, 78, 71);
    AddBonus(JR_MoodBonus, 72, 61);
    AddBonus(JR_Crystal24, 72, 60);
    AddBonus(JR_Crystal24, 72, 62);
    auto* pEntrance = AddDoor(JR_Door16, 51, 72, JR_Open);
    pOuterDoor = AddDoor(JR_Door16, 58, 73, JR_Shut);
    pInnerDoor = AddDoor(JR_Door16, 56, 74, JR_Open);
    pForkDoor = AddDoor(JR_Door16, 59, 71, JR_Open);
    apRing[0] = AddDoor(JR_Door16, 62, 73, JR_Open);
    apRing[1] = AddDoor(JR_Door16, 58, 62, JR_Open);
    apRing[2] = AddDoor(JR_Door16, 62, 62, JR_Open);
    apRing[3] = AddDoor(JR_Door16, 57, 59, JR_Open);
    apRing[4] = AddDoor(JR_Door16, 63, 59, JR_Open);
    pStairDoor = AddDoor(JR_Door16, 56, 65, JR_Shut);
    pCellDoor = AddDoor(JR_Door16, 61, 67, JR_Shut);
    pWestWingDoor = AddDoor(JR_Door16, 51, 67, JR_Shut);
    auto* pWestRoofDoor = AddDoor(JR_Door16, 55, 57, JR_Open);
    auto* pEastRoofDoor = AddDoor(JR_Door16, 72, 57, JR_Open);
    pTowerDoor = AddDoor(JR_Door16, 76, 70, JR_Shut);
    pEastWingDoor = AddDoor(JR_Door16, 76, 75, JR_Shut);
    pGalleryDoor = AddDoor(JR_Door16, 74, 73, JR_Shut);
    pShrineExit = AddDoor(JR_Door17, 64, 55, JR_Shut, {.alt_look = true});
    pLeverRoomDoor = AddDoor(JR_Door17, 70, 74, JR_Shut);
    pLandingDoor = AddDoor(JR_Door17, 70, 70, JR_Shut);
    pWestElevator = AddElevator(49, 67, JR_Down);
    pEastElevator = AddElevator(78, 76, JR_Down);
    pMiddleElevator = AddElevator(66, 68, JR_Down);
    AddLight(JR_Light1, 60, 59);
    AddLight(JR_Light1, 60, 78);
    AddLight(JR_Light1, 55, 62);
    AddLight(JR_Light1, 61, 66);
    AddLight(JR_Light1, 76, 65);
    pPiece = AddPiece(63, 52);
    pCellStone = AddStone(JR_WallStone, 62, 67, JR_Shut);
    pTowerStone = AddStone(JR_WallStone, 72, 66, JR_Shut);
    AddStop(JR_Stop14, 51, 78, JR_On);
    auto* pStop = AddStop(JR_Stop14, 55, 74, JR_On);
    auto* pStopLever = AddSwitch(JR_Lever5, 55, 76, JR_On);
    pForkLever = AddSwitch(JR_Lever4, 54, 71, JR_Off);
    pCellLever = AddSwitch(JR_Lever4, 64, 67, JR_Off);
    pStoneLever = AddSwitch(JR_Lever7, 59, 62, JR_Off);
    pWestRoofLever = AddSwitch(JR_Lever4, 59, 67, JR_Off);
    apLock[0] = AddSwitch(JR_Lever4, 51, 63, JR_Off);
    apLock[1] = AddSwitch(JR_Lever4, 52, 63, JR_Off);
    apLock[2] = AddSwitch(JR_Lever4, 53, 63, JR_Off);
    auto* pWestBlockerLever = AddSwitch(JR_Lever5, 59, 60, JR_On);
    pPieceLever = AddSwitch(JR_Lever4, 63, 55, JR_Off);
    pOpeningLever = AddSwitch(JR_Lever4, 69, 74, JR_Off);
    pMiddleElevatorLever = AddSwitch(JR_Lever7, 69, 72, JR_Off);
    pEastRoofLever = AddSwitch(JR_Lever4, 71, 66, JR_Off);
    pTurnstile = AddSwitch(JR_Turnstile, 76, 63, JR_Off);
    pEastElevatorLever = AddSwitch(JR_Lever7, 76, 78, JR_Off);
    pChoiceLever = AddSwitch(JR_Lever4, 68, 74, JR_Off);
    auto* pEastBlockerLever = AddSwitch(JR_Lever5, 76, 59, JR_On);

    MakeExit(pEntrance);
    // The outer door leads to the fork door, but the fork door starts out paired with the inner
    // one. The way from the fork to the outer door exists only while pForkLever is on.
    LeadTo(pOuterDoor, pForkDoor);
    Pair(pInnerDoor, pForkDoor);
    // The way round is 0, 2, 1, 3, 4 and back to 0, and each step goes one way only. A dwarf who
    // enters at (62, 73) is led to (62, 62), and going back through that door leads on to (58,
    // 62), not to where he came from.
    LeadTo(apRing[0], apRing[2]);
    LeadTo(apRing[2], apRing[1]);
    LeadTo(apRing[1], apRing[3]);
    LeadTo(apRing[3], apRing[4]);
    LeadTo(apRing[4], apRing[0]);
    Pair(pStairDoor, pCellDoor);
    Pair(pWestWingDoor, pWestRoofDoor);
    Pair(pEastRoofDoor, pEastWingDoor);
    Pair(pTowerDoor, pGalleryDoor);
    MakeExit(pShrineExit);
    Pair(pLeverRoomDoor, pLandingDoor);
    Link(pStopLever, pStop);
    Link(pWestBlockerLever, pWestBlocker);
    Link(pEastBlockerLever, pEastBlocker);
}

// At the start each elevator is placed before its lever state is applied. PlaceAt must stay behind
// bStart, since Set runs on every call and the ride would otherwise be put back each time.
void RunElevators(bool bStart)
{
    if (bStart)
        pWestElevator->PlaceAt(9);
    // The lock asks for on, off, on. All three levers start off, so the first and third must be
    // thrown. The value is worked out on every call, so throwing any of them back makes it false
    // again.
    Set(pWestElevator, IsOn(apLock[0]) && IsOff(apLock[1]) && IsOn(apLock[2]));
    if (bStart)
        pEastElevator->PlaceAt(5);
    Set(pEastElevator, IsOn(pEastElevatorLever));
    if (bStart)
        pMiddleElevator->PlaceAt(5);
    Set(pMiddleElevator, IsOn(pMiddleElevatorLever));
}

// A switch that goes on opens the way, and one that goes off shuts it.
void OpenBy(const cJrSwitch* pSwitch, cJrObject* pWay)
{
    // Set takes true as shut, so a switch that is on has to pass false. Acting only on a change
    // means that nothing happens at the start, which fits the callers: their switches are added
    // off and their ways shut.
    if (HasChanged(pSwitch))
        Set(pWay, IsOff(pSwitch));
}

} // namespace

// On the starting call Build must run before RunElevators, which places the elevators it has
// added.
void JrLevelScript15(bool bStart)
{
    if (bStart)
        Build();

    RunElevators(bStart);

    // The same lever also works the outer door in the next step. On sends the fork to the outer
    // door and opens it; off sends the fork back to the inner door and shuts the outer one.
    if (HasChanged(pForkLever))
        LeadTo(pForkDoor, IsOn(pForkLever) ? pOuterDoor : pInnerDoor);
    OpenBy(pForkLever, pOuterDoor);
    // Both ends of the pair are worked from one lever, each with a call of its own, so they open
    // and shut together.
    OpenBy(pCellLever, pStairDoor);
    OpenBy(pCellLever, pCellDoor);
    OpenBy(pStoneLever, pCellStone);
    OpenBy(pWestRoofLever, pWestWingDoor);

    // The exit by the shrine opens with the piece and isn't shut again when the lever goes back.
    if (TurnedOn(pPieceLever)) {
        Take(pPiece);
        Open(pShrineExit);
    }

    // These two checks read states, not changes, and nothing shuts the doors again. With
    // pOpeningLever on and pChoiceLever off, the lever room and landing open; moving pChoiceLever
    // to on then opens the gallery and tower as well, without another throw of pOpeningLever.
    if (IsOn(pOpeningLever) && IsOff(pChoiceLever))
        Open(pLeverRoomDoor, pLandingDoor);
    if (IsOn(pOpeningLever) && IsOn(pChoiceLever))
        Open(pGalleryDoor, pTowerDoor);
    OpenBy(pEastRoofLever, pEastWingDoor);
    // The turnstile is treated like a lever here: each change either opens or shuts the stone, so
    // passing it twice can leave the stone shut again.
    OpenBy(pTurnstile, pTowerStone);
}
