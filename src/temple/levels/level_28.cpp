// Temple 28: floor by floor to the top, where each lever stills a stop on the other side of the ladder.
#include "temple/script.h"

namespace {

// Builds a level whose switches nearly all work through links, so the script has a single rule
// left: a lever that also opens the chamber door. That door leads to the inner door, in the part
// of the map that holds the piece and the exit. The exit itself is open from the start, which
// makes the chamber door the one that holds the player back. Build fills both pointers before the
// rule reads them.
cJrDoor* pChamberDoor;
cJrSwitch* pLeftLever;

void Build()
{
    AddBonus(JR_Scroll, 83, 77);
    AddDoor(JR_Door16, 49, 64, JR_Open, {.look = 1});
    auto* pTopDoor = AddDoor(JR_Door16, 50, 49, JR_Shut, {.look = 1});
    auto* pLandingDoor = AddDoor(JR_Door16, 52, 52, JR_Open, {.look = 1});
    pChamberDoor = AddDoor(JR_Door16, 46, 52, JR_Shut, {.look = 1});
    auto* pInnerDoor = AddDoor(JR_Door16, 79, 77, JR_Open, {.look = 1});
    auto* pExit = AddDoor(JR_Door17, 84, 77, JR_Open);
    AddLight(JR_Light1, 79, 74);
    AddLight(JR_Light1, 84, 74);
    AddLight(JR_Light2, 45, 51);
    AddLight(JR_Light2, 53, 51);
    AddLight(JR_Light1, 53, 55);
    AddLight(JR_Light1, 47, 54);
    AddLight(JR_Light2, 47, 59);
    AddLight(JR_Light2, 53, 59);
    auto* pPiece = AddPiece(81, 74);
    auto* pSecondRightStop = AddStop(JR_Stop14, 54, 49, JR_On);
    auto* pFirstRightStop = AddStop(JR_Stop14, 52, 49, JR_On);
    auto* pFirstLeftStop = AddStop(JR_Stop14, 48, 49, JR_On);
    auto* pSecondLeftStop = AddStop(JR_Stop14, 46, 49, JR_On);
    auto* pThirdLeftStop = AddStop(JR_Stop14, 44, 49, JR_On);
    auto* pThirdRightStop = AddStop(JR_Stop14, 56, 49, JR_On);
    auto* pLandingStop = AddStop(JR_Stop14, 50, 52, JR_On);
    auto* pMiddleStop = AddStop(JR_Stop14, 45, 56, JR_On);
    auto* pRightStop = AddStop(JR_Stop14, 51, 62, JR_Off);
    auto* pLeftStop = AddStop(JR_Stop14, 45, 62, JR_Off);
    auto* pLadderStop = AddStop(JR_LadderStop, 50, 57, JR_On);
    auto* pTopDoorLever = AddSwitch(JR_Lever4, 49, 49, JR_Off);
    auto* pFirstLeftLever = AddSwitch(JR_Lever4, 47, 49, JR_On);
    auto* pSecondLeftLever = AddSwitch(JR_Lever4, 45, 49, JR_On);
    auto* pThirdLeftLever = AddSwitch(JR_Lever4, 43, 49, JR_On);
    auto* pThirdRightLever = AddSwitch(JR_Lever4, 55, 49, JR_On);
    auto* pSecondRightLever = AddSwitch(JR_Lever4, 53, 49, JR_On);
    auto* pFirstRightLever = AddSwitch(JR_Lever4, 51, 49, JR_On);
    auto* pLandingLever = AddSwitch(JR_Lever4, 54, 52, JR_On);
    auto* pLadderTurnstile = AddSwitch(JR_Turnstile, 54, 56, JR_On);
    auto* pRightLever = AddSwitch(JR_Lever4, 53, 62, JR_Off);
    pLeftLever = AddSwitch(JR_Lever7, 44, 62, JR_On);
    auto* pRightTurnstile = AddSwitch(JR_Turnstile, 54, 62, JR_Off);
    auto* pPieceLever = AddSwitch(JR_Lever7, 81, 77, JR_On);

    LeadTo(pTopDoor, pLandingDoor);
    LeadTo(pChamberDoor, pInnerDoor);
    MakeExit(pExit);
    Link(pTopDoorLever, pTopDoor);
    // The six links cross the ladder at x 50 and zigzag outwards. The lever at 51 works the stop
    // at 48, which stands before the lever at 47; that works the stop at 52, before the lever at
    // 53, and so on out to the stop at 56. Swapping two links would break the chain.
    Link(pFirstLeftLever, pFirstRightStop);
    Link(pSecondLeftLever, pSecondRightStop);
    Link(pThirdLeftLever, pThirdRightStop);
    Link(pThirdRightLever, pThirdLeftStop);
    Link(pSecondRightLever, pSecondLeftStop);
    Link(pFirstRightLever, pFirstLeftStop);
    Link(pLandingLever, pLandingStop);
    Link(pLadderTurnstile, pLadderStop);
    // The left and right stops, unlike the others, start off, as do the lever and turnstile linked
    // to them. The left stop stands at x 45, just before the left lever at 44.
    Link(pRightLever, pLeftStop);
    Link(pLeftLever, pMiddleStop);
    Link(pRightTurnstile, pRightStop);
    Link(pPieceLever, pPiece);
}

} // namespace

void JrLevelScript28(bool bStart)
{
    if (bStart)
        Build();

    // The lever starts on and the door shut, so the door answers to off, and the same turn also
    // works the linked middle stop. Turning the lever back on does not shut the door, as nothing
    // here does.
    if (IsOff(pLeftLever))
        Open(pChamberDoor);
}
