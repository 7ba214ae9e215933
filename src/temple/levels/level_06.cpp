// Temple 6: levers open and redirect a triangle of doors, which ends before the stop that guards the shrine.
#include "temple/script.h"

namespace {

cJrDoor *pCellarDoor, *pHallDoor, *pGalleryDoor, *pShrineDoor;
cJrPuzzlePiece* pPiece;
cJrStop *pCellarStop, *pOuterStop, *pInnerStop, *pShrineStop;
cJrSwitch *pPorchLever, *pStopLever, *pAtticLever, *pCellarLever, *pGalleryLever, *pPieceLever;

void Build()
{
    AddBonus(JR_Gold21, 18, 68);
    AddBonus(JR_Gold22, 19, 68);
    AddBonus(JR_Gold21, 41, 60);
    AddBonus(JR_MoodBonus, 21, 60);
    auto* pExit = AddDoor(JR_Door16, 19, 63, JR_Open);
    pCellarDoor = AddDoor(JR_Door16, 23, 68, JR_Shut, {.alt_look = true});
    auto* pPorchDoor = AddDoor(JR_Door16, 23, 63, JR_Open);
    pHallDoor = AddDoor(JR_Door16, 32, 65, JR_Shut, {.alt_look = true});
    pGalleryDoor = AddDoor(JR_Door16, 37, 61, JR_Open);
    pShrineDoor = AddDoor(JR_Door17, 38, 65, JR_Open);
    AddLight(JR_Light1, 27, 64);
    AddLight(JR_Light1, 25, 59);
    AddLight(JR_Light1, 23, 59);
    pPiece = AddPiece(44, 63);
    pCellarStop = AddStop(JR_Stop14, 22, 68, JR_Off);
    pOuterStop = AddStop(JR_Stop14, 25, 60, JR_On);
    // Starts on together with pOuterStop, although the stop lever sets the two against each other.
    // That begins with the first throw.
    pInnerStop = AddStop(JR_Stop14, 23, 60, JR_On);
    pShrineStop = AddStop(JR_Stop14, 41, 65, JR_On);
    pPorchLever = AddSwitch(JR_Lever4, 18, 65, JR_On);
    pStopLever = AddSwitch(JR_Lever5, 27, 65, JR_On);
    pAtticLever = AddSwitch(JR_Lever4, 19, 60, JR_On);
    pCellarLever = AddSwitch(JR_Lever4, 28, 69, JR_Off);
    pGalleryLever = AddSwitch(JR_Lever5, 45, 60, JR_On);
    pPieceLever = AddSwitch(JR_Lever4, 43, 65, JR_Off);

    MakeExit(pExit);
    Pair(pCellarDoor, pPorchDoor);
    Pair(pHallDoor, pGalleryDoor);
    // One way: the gallery's door is paired with the hall's and does not lead back here.
    LeadTo(pShrineDoor, pGalleryDoor);
}

} // namespace

void JrLevelScript06(bool bStart)
{
    if (bStart)
        Build();

    // The lever starts on, so its first throw is the one that opens the door.
    if (TurnedOff(pPorchLever))
        Open(pCellarDoor);
    // With the lever off, the outer stop is off and the inner and cellar stops are on. With it on
    // again, all three are the other way round.
    if (HasChanged(pStopLever)) {
        Set(pOuterStop, IsOn(pStopLever));
        Set(pInnerStop, IsOff(pStopLever));
        Set(pCellarStop, IsOff(pStopLever));
    }

    if (TurnedOff(pAtticLever)) {
        Open(pHallDoor);
        // Closes the triangle: hall to shrine, shrine to gallery, and gallery to hall, as Build
        // left it.
        LeadTo(pHallDoor, pShrineDoor);
    }
    // Opens the same door without changing its lead, so it still goes to the gallery if the attic
    // lever has not been turned off.
    if (TurnedOn(pCellarLever))
        Open(pHallDoor);
    // The shrine's stop and this lever both start on, while the rule turns the stop on for a lever
    // that is off. Clearing the stop takes two throws. The first leads the gallery's door to the
    // shrine, and the second turns the stop off but leads the door back to the hall.
    if (HasChanged(pGalleryLever)) {
        Set(pShrineStop, IsOff(pGalleryLever));
        LeadTo(pGalleryDoor, IsOn(pGalleryLever) ? pHallDoor : pShrineDoor);
    }

    if (TurnedOn(pPieceLever))
        Take(pPiece);
}
