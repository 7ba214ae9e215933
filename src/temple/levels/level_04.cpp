// Temple 4: a long way round through many doors, to a shrine that shuts behind the one who takes its piece.
#include "temple/script.h"

namespace {

cJrDoor *pShrineDoor, *pExit, *pAtticDoor, *pPorchDoor, *pHallDoor, *pCellarDoor, *pUpperWestDoor,
    *pUpperEastDoor, *pMiddleWestDoor, *pLowerWestDoor, *pLowerEastDoor, *pMiddleEastDoor, *pCryptDoor,
    *pGalleryDoor, *pLoftDoor, *pTowerTopDoor, *pTowerDoor, *pTowerFootDoor, *pPassageDoor, *pStairDoor,
    *pSideDoor, *pClosetDoor;
cJrPuzzlePiece* pPiece;
cJrStop *pTowerStop, *pWingStop, *pLoftStop;
cJrSwitch *pPieceLever, *pCryptLever, *pWingLever, *pLoftLever, *pAtticLever, *pTurnstile;

void Build()
{
    AddBonus(JR_Gold21, 48, 68);
    AddBonus(JR_Gold22, 80, 68);
    AddBonus(JR_Gold20, 81, 64);
    AddBonus(JR_MoodBonus, 54, 71);
    AddBonus(JR_MoodBonus, 48, 71);
    AddBonus(JR_MoodBonus, 73, 72);
    AddBonus(JR_MoodBonus, 75, 56);
    AddBonus(JR_Crystal24, 64, 72);
    AddBonus(JR_Crystal24, 58, 72);
    pShrineDoor = AddDoor(JR_Door16, 53, 62, JR_Shut, {.alt_look = true});
    pExit = AddDoor(JR_Door16, 47, 59, JR_Open);
    pAtticDoor = AddDoor(JR_Door16, 46, 56, JR_Open);
    pPorchDoor = AddDoor(JR_Door16, 46, 61, JR_Open);
    pHallDoor = AddDoor(JR_Door16, 50, 61, JR_Open);
    pCellarDoor = AddDoor(JR_Door16, 48, 64, JR_Open);
    pUpperWestDoor = AddDoor(JR_Door16, 63, 66, JR_Open);
    pUpperEastDoor = AddDoor(JR_Door16, 67, 66, JR_Open);
    pMiddleWestDoor = AddDoor(JR_Door16, 63, 68, JR_Open);
    pLowerWestDoor = AddDoor(JR_Door16, 63, 70, JR_Open);
    pLowerEastDoor = AddDoor(JR_Door16, 67, 70, JR_Open);
    // Shut although its partner in the west is open. It starts in step with the turnstile, which
    // is off.
    pMiddleEastDoor = AddDoor(JR_Door16, 67, 68, JR_Shut);
    pCryptDoor = AddDoor(JR_Door16, 67, 72, JR_Shut, {.alt_look = true});
    pGalleryDoor = AddDoor(JR_Door16, 72, 58, JR_Open);
    pLoftDoor = AddDoor(JR_Door16, 68, 58, JR_Open);
    pTowerTopDoor = AddDoor(JR_Door16, 68, 60, JR_Open);
    pTowerDoor = AddDoor(JR_Door16, 68, 62, JR_Open);
    pTowerFootDoor = AddDoor(JR_Door16, 68, 64, JR_Open);
    pPassageDoor = AddDoor(JR_Door16, 57, 64, JR_Open);
    pStairDoor = AddDoor(JR_Door16, 61, 64, JR_Open);
    pSideDoor = AddDoor(JR_Door16, 61, 60, JR_Shut, {.alt_look = true});
    pClosetDoor = AddDoor(JR_Door16, 61, 62, JR_Shut, {.alt_look = true});
    AddLight(JR_Light1, 52, 58);
    AddLight(JR_Light1, 57, 58);
    AddLight(JR_Light1, 72, 71);
    AddLight(JR_Light1, 74, 71);
    pPiece = AddPiece(54, 60);
    pTowerStop = AddStop(JR_Stop14, 71, 62, JR_On);
    pWingStop = AddStop(JR_Stop14, 79, 60, JR_On);
    pLoftStop = AddStop(JR_Stop13, 66, 58, JR_On);
    // Not kept in a variable: pLoftLever works the stop at 66, 58 and leaves this one alone.
    AddStop(JR_Stop13, 64, 58, JR_On);
    pPieceLever = AddSwitch(JR_Lever4, 56, 62, JR_Off);
    pCryptLever = AddSwitch(JR_Lever4, 75, 66, JR_Off);
    pWingLever = AddSwitch(JR_Lever5, 80, 71, JR_On);
    pLoftLever = AddSwitch(JR_Lever5, 82, 56, JR_On);
    pAtticLever = AddSwitch(JR_Lever4, 49, 56, JR_Off);
    pTurnstile = AddSwitch(JR_Turnstile, 62, 66, JR_Off);
}

void Connect()
{
    // The shrine's door starts shut and the gallery's open. The attic lever opens both, and the
    // piece lever shuts both.
    Pair(pShrineDoor, pGalleryDoor);
    MakeExit(pExit);
    // A chain that runs one way: attic to porch, then porch to the exit door. Neither lead has a
    // way back.
    LeadTo(pAtticDoor, pPorchDoor);
    LeadTo(pPorchDoor, pExit);
    Pair(pHallDoor, pCellarDoor);
    Pair(pUpperWestDoor, pUpperEastDoor);
    Pair(pMiddleWestDoor, pMiddleEastDoor);
    Pair(pLowerWestDoor, pLowerEastDoor);
    Pair(pCryptDoor, pClosetDoor);
    // Also one way. The gallery's door is paired with the shrine's, so going back through it does
    // not return to the loft.
    LeadTo(pLoftDoor, pGalleryDoor);
    // The top door leads down to the tower door, but that one is paired with the foot. From there
    // the doors go on between the middle and the foot, and none leads up to the top.
    LeadTo(pTowerTopDoor, pTowerDoor);
    Pair(pTowerDoor, pTowerFootDoor);
    Pair(pPassageDoor, pStairDoor);
    // A second way into the shrine. The shrine's door still leads to the gallery, its partner, and
    // not back to the side door.
    LeadTo(pSideDoor, pShrineDoor);
}

} // namespace

void JrLevelScript04(bool bStart)
{
    if (bStart)
        Build();

    if (TurnedOn(pPieceLever))
        Take(pPiece);
    // The two doors are partners that both start shut, so they are opened together. No rule shuts
    // them again.
    if (TurnedOn(pCryptLever))
        Open(pClosetDoor, pCryptDoor);
    // Both stops follow the lever in both directions. They start on, as it does, so the first
    // throw turns both off and the next turns them on again.
    if (HasChanged(pWingLever)) {
        Set(pTowerStop, IsOn(pWingLever));
        Set(pWingStop, IsOn(pWingLever));
    }
    if (HasChanged(pLoftLever))
        Set(pLoftStop, IsOn(pLoftLever));
    // Reacts to the throw and not to the lever's position. Once the piece lever has shut the
    // shrine, this lever must go off and on again to open it.
    if (TurnedOn(pAtticLever))
        Open(pShrineDoor, pGalleryDoor, pSideDoor);
    // Stands below the attic rule so that the doors end up shut if both levers are turned on in
    // one call. The side door is not shut with them.
    if (TurnedOn(pPieceLever))
        Shut(pShrineDoor, pGalleryDoor);
    // On opens the door and off shuts it, so a second change of the turnstile undoes the first.
    if (HasChanged(pTurnstile))
        Set(pMiddleEastDoor, IsOn(pTurnstile));

    // Last, so that the doors are wired after the rules of the first call have run.
    if (bStart)
        Connect();
}
