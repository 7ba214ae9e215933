// Temple 26: most switches start off while what they work is on, so each needs two turns.
#include "temple/script.h"

namespace {

// Builds the level and leaves plain switch-to-object work to Link, while the script adds rules
// that a link alone does not give. Two stops here are under more than one control: a plate and a
// lever act on pPlateStop, a turnstile and a lever on pExitStop. In both cases the script lets the
// lever have the last word. The kept pointers are filled by Build, so the starting call comes
// first.
cJrDoor* pExit;
cJrStop *pPlateStop, *pExitStop;
cJrSwitch *pPlate, *pPlateStopLever, *pPieceLever, *pExitStopLever;

void Build()
{
    AddBonus(JR_Gold20, 41, 66);
    AddBonus(JR_Gold22, 40, 58);
    AddBonus(JR_MoodBonus, 39, 71);
    auto* pGalleryDoor = AddDoor(JR_Door16, 31, 66, JR_Shut);
    AddDoor(JR_Door16, 19, 71, JR_Open);
    auto* pEastDoor = AddDoor(JR_Door16, 44, 71, JR_Open);
    auto* pTurnstileDoor = AddDoor(JR_Door16, 34, 71, JR_Shut, {.look = 1});
    auto* pWestDoor = AddDoor(JR_Door16, 20, 62, JR_Open);
    pExit = AddDoor(JR_Door17, 40, 62, JR_Shut, {.alt_look = true});
    AddLight(JR_Light2, 21, 65);
    AddLight(JR_Light2, 23, 65);
    AddLight(JR_Light2, 25, 65);
    AddLight(JR_Light2, 27, 65);
    AddLight(JR_Light2, 29, 65);
    AddLight(JR_Light2, 31, 65);
    AddLight(JR_Light2, 21, 69);
    AddLight(JR_Light2, 23, 69);
    AddLight(JR_Light2, 25, 69);
    AddLight(JR_Light2, 27, 69);
    AddLight(JR_Light2, 29, 69);
    AddLight(JR_Light2, 31, 69);
    AddLight(JR_Light1, 36, 66);
    AddLight(JR_Light1, 44, 69);
    AddLight(JR_Light1, 37, 71);
    AddLight(JR_Light3, 43, 62);
    AddLight(JR_Light3, 33, 62);
    AddLight(JR_Light3, 31, 59);
    AddLight(JR_Light2, 20, 57);
    AddLight(JR_Light2, 24, 57);
    auto* pPiece = AddPiece(32, 58);
    auto* pFirstStop = AddStop(JR_Stop14, 21, 71, JR_On);
    auto* pThirdStop = AddStop(JR_Stop14, 25, 71, JR_On);
    auto* pFifthStop = AddStop(JR_Stop14, 29, 71, JR_On);
    auto* pSecondStop = AddStop(JR_Stop14, 23, 71, JR_On);
    auto* pFourthStop = AddStop(JR_Stop14, 27, 71, JR_On);
    auto* pEastStop = AddStop(JR_Stop14, 38, 66, JR_On);
    pPlateStop = AddStop(JR_Stop14, 25, 59, JR_Off);
    pExitStop = AddStop(JR_Stop14, 36, 62, JR_Off);
    auto* pFirstLever = AddSwitch(JR_Lever4, 21, 66, JR_Off);
    auto* pSecondLever = AddSwitch(JR_Lever4, 23, 66, JR_Off);
    auto* pThirdLever = AddSwitch(JR_Lever4, 25, 66, JR_Off);
    auto* pFourthLever = AddSwitch(JR_Lever4, 27, 66, JR_Off);
    auto* pFifthLever = AddSwitch(JR_Lever4, 29, 66, JR_Off);
    auto* pDoorLever = AddSwitch(JR_Lever7, 31, 71, JR_Off);
    auto* pEastLever = AddSwitch(JR_Lever4, 44, 66, JR_Off);
    pPlate = AddSwitch(JR_Plate9, 24, 59, JR_Off);
    pPlateStopLever = AddSwitch(JR_Lever7, 19, 62, JR_Off);
    pPieceLever = AddSwitch(JR_Lever7, 38, 58, JR_Off);
    auto* pExitTurnstile = AddSwitch(JR_Turnstile, 35, 62, JR_Off);
    pExitStopLever = AddSwitch(JR_Lever4, 34, 59, JR_Off);
    auto* pDoorTurnstile = AddSwitch(JR_Turnstile, 37, 67, JR_Off);

    LeadTo(pGalleryDoor, pEastDoor);
    LeadTo(pTurnstileDoor, pWestDoor);
    MakeExit(pExit);
    // The five levers share their x with their stops, 21 to 29 in steps of 2. These levers and the
    // east one are added off while their stops are added on; the other linked switches match the
    // state of their object.
    Link(pFirstLever, pFirstStop);
    Link(pSecondLever, pSecondStop);
    Link(pThirdLever, pThirdStop);
    Link(pFourthLever, pFourthStop);
    Link(pFifthLever, pFifthStop);
    Link(pDoorLever, pGalleryDoor);
    Link(pEastLever, pEastStop);
    Link(pPlateStopLever, pPlateStop);
    Link(pPieceLever, pPiece);
    Link(pExitTurnstile, pExitStop);
    // Second link to the same stop, after the turnstile's. The script settles which of them wins.
    Link(pExitStopLever, pExitStop);
    Link(pDoorTurnstile, pTurnstileDoor);
}

} // namespace

void JrLevelScript26(bool bStart)
{
    if (bStart)
        Build();

    // The plate has no link, so this is its whole effect: pressing it turns the stop on, and
    // stepping off changes nothing.
    if (TurnedOn(pPlate))
        TurnOn(pPlateStop);
    // Has to follow the plate check. If the plate is pressed while the lever is on, the stop goes
    // on above and off again here within the same call.
    if (IsOn(pPlateStopLever))
        TurnOff(pPlateStop);
    // The lever is linked to the piece already; this adds the exit, which the script does not shut
    // again.
    if (TurnedOn(pPieceLever))
        Open(pExit);
    // Tests the state and not the change, so the stop is turned off again on each call while the
    // lever is on, whatever the turnstile did to it.
    if (IsOn(pExitStopLever))
        TurnOff(pExitStop);
}
