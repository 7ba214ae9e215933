// Temple 23: elevators and doors lead to a lock of four levers, and a lever behind it stills the stops of
// the east tower.
#include "temple/script.h"

#include <array>

namespace {

// Places the objects of one level on the starting call, then turns lever states into moves of the
// elevator, the stone and the stops on that call and later ones. Build also joins the doors and
// links the switches that work a single object without further rules. The pointers kept here are
// those the script still reads afterwards; they are null until Build has run, so the first call
// must pass bStart as true.
cJrElevator* pWestElevator;
cJrPuzzlePiece* pPiece;
cJrStone* pWallStone;
cJrSwitch *pElevatorLever, *pPieceLever, *pTowerLever;
std::array<cJrStop*, 4> apTowerStops;
// Order matters: index 0 to 3 follows x from 61 to 64, the script wants index 1 in the opposite
// state to the rest, and index 3 leads the others.
std::array<cJrSwitch*, 4> apLock;

void Build()
{
    AddBonus(JR_Gold21, 74, 69);
    AddBonus(JR_MoodBonus, 78, 57);
    AddBonus(JR_MoodBonus, 68, 63);
    AddBonus(JR_Scroll, 72, 55);
    AddBonus(JR_MoodBonus, 71, 59);
    auto* pEntrance = AddDoor(JR_Door16, 55, 65, JR_Open);
    auto* pCellarDoor = AddDoor(JR_Door16, 52, 68, JR_Open);
    auto* pLeftPostDoor = AddDoor(JR_Door16, 53, 61, JR_Open);
    auto* pShaftDoor = AddDoor(JR_Door16, 51, 60, JR_Open);
    auto* pRightPostDoor = AddDoor(JR_Door16, 57, 61, JR_Open);
    auto* pTowerDoor = AddDoor(JR_Door16, 70, 60, JR_Shut);
    auto* pCryptDoor = AddDoor(JR_Door16, 52, 70, JR_Open);
    auto* pPitDoor = AddDoor(JR_Door17, 57, 72, JR_Open);
    auto* pRoofDoor = AddDoor(JR_Door17, 76, 55, JR_Open);
    pWestElevator = AddElevator(50, 63, JR_Up);
    auto* pTowerElevator = AddElevator(72, 59, JR_Down);
    auto* pRightElevator = AddElevator(56, 63, JR_Down);
    auto* pLeftElevator = AddElevator(54, 63, JR_Down);
    AddLight(JR_Light1, 72, 63);
    AddLight(JR_Light1, 71, 65);
    AddLight(JR_Light1, 74, 67);
    AddLight(JR_Light1, 60, 64);
    AddLight(JR_Light1, 58, 64);
    AddLight(JR_Light2, 55, 61);
    AddLight(JR_Light1, 52, 57);
    AddLight(JR_Light1, 56, 57);
    AddLight(JR_Light1, 75, 63);
    pPiece = AddPiece(62, 63);
    pWallStone = AddStone(JR_WallStone, 67, 69, JR_Shut);
    auto* pLockStop = AddStop(JR_Stop14, 58, 69, JR_On);
    auto* pGalleryStop = AddStop(JR_Stop14, 66, 57, JR_On);
    apTowerStops[0] = AddStop(JR_Stop14, 70, 63, JR_On);
    apTowerStops[1] = AddStop(JR_Stop14, 70, 59, JR_On);
    apTowerStops[2] = AddStop(JR_Stop14, 71, 60, JR_On);
    apTowerStops[3] = AddStop(JR_Stop14, 71, 66, JR_On);
    auto* pLeftTurnstile = AddSwitch(JR_Turnstile, 58, 65, JR_Off);
    auto* pRightTurnstile = AddSwitch(JR_Turnstile, 60, 65, JR_Off);
    pElevatorLever = AddSwitch(JR_Lever4, 54, 68, JR_Off);
    auto* pGalleryLever = AddSwitch(JR_Lever5, 62, 58, JR_On);
    auto* pTowerTurnstile = AddSwitch(JR_Turnstile, 72, 62, JR_Off);
    pPieceLever = AddSwitch(JR_Lever4, 77, 63, JR_Off);
    auto* pDoorTurnstile = AddSwitch(JR_Turnstile, 70, 64, JR_Off);
    pTowerLever = AddSwitch(JR_Lever5, 75, 67, JR_On);
    auto* pCryptTurnstile = AddSwitch(JR_Turnstile, 53, 70, JR_On);
    apLock[0] = AddSwitch(JR_Lever4, 61, 69, JR_Off);
    apLock[1] = AddSwitch(JR_Lever4, 62, 69, JR_On);
    apLock[2] = AddSwitch(JR_Lever4, 63, 69, JR_Off);
    apLock[3] = AddSwitch(JR_Lever4, 64, 69, JR_Off);

    MakeExit(pEntrance);
    Pair(pCellarDoor, pRightPostDoor);
    Pair(pLeftPostDoor, pShaftDoor);
    Pair(pTowerDoor, pRoofDoor);
    // pShaftDoor is already half of a pair, so pLeftPostDoor and pCryptDoor both name it.
    // pRoofDoor is shared in the same way by pTowerDoor and pPitDoor.
    LeadTo(pCryptDoor, pShaftDoor);
    LeadTo(pPitDoor, pRoofDoor);
    Link(pLeftTurnstile, pLeftElevator);
    Link(pRightTurnstile, pRightElevator);
    Link(pGalleryLever, pGalleryStop);
    Link(pTowerTurnstile, pTowerElevator);
    Link(pDoorTurnstile, pTowerDoor);
    Link(pCryptTurnstile, pLockStop);
    pWestElevator->PlaceAt(8);
    // The script moves this elevator when its lever changes, so the first move has to be ordered
    // here. The target 5 is the one the script uses for off, the lever's starting state.
    pWestElevator->MoveTo(5);
    pTowerElevator->PlaceAt(1);
    pRightElevator->PlaceAt(4);
    pLeftElevator->PlaceAt(4);
}

} // namespace

void JrLevelScript23(bool bStart)
{
    if (bStart)
        Build();

    // Must stay ahead of the drag at the end. With on, off, on set beforehand, turning the last
    // lever on matches here; after the drag, index 1 would already be on.
    if (IsOn(apLock[0]) && IsOff(apLock[1]) && IsOn(apLock[2]) && IsOn(apLock[3]))
        Open(pWallStone);
    if (HasChanged(pElevatorLever))
        pWestElevator->MoveTo(IsOn(pElevatorLever) ? 8 : 5);
    if (TurnedOn(pPieceLever))
        Take(pPiece);

    if (HasChanged(pTowerLever)) {
        for (auto* pStop : apTowerStops)
            Set(pStop, IsOn(pTowerLever));
    }

    // The lock's last lever drags the others along.
    if (HasChanged(apLock[3])) {
        // Turning the last lever on leaves all four on, which is no match. Turning index 1 off
        // then gives on, off, on, on, and the check above opens the stone on a later call.
        for (auto* pLever : {apLock[1], apLock[2], apLock[0]})
            Set(pLever, IsOn(apLock[3]));
    }
}
