// Temple 27: each lever stills the stop that guards the next, up to a door that a turnstile opens.
#include "temple/script.h"

namespace {

// Builds a chain of linked switches and leaves one event to the script: the last lever takes the
// piece and opens the exit. Build must have filled the pointers before that check runs.
cJrDoor* pExit;
cJrPuzzlePiece* pPiece;
cJrSwitch* pPieceLever;

void Build()
{
    AddBonus(JR_Gold21, 38, 58);
    AddBonus(JR_Scroll, 23, 59);
    AddBonus(JR_MoodBonus, 41, 67);
    AddDoor(JR_Door16, 41, 70, JR_Open, {.look = 2});
    auto* pTopDoor = AddDoor(JR_Door16, 22, 59, JR_Shut, {.look = 2});
    auto* pChamberDoor = AddDoor(JR_Door16, 27, 67, JR_Open, {.look = 2});
    pExit = AddDoor(JR_Door17, 25, 67, JR_Shut);
    pPiece = AddPiece(22, 61);
    auto* pTopStop = AddStop(JR_Stop14, 27, 59, JR_On);
    auto* pMiddleStop = AddStop(JR_Stop14, 34, 62, JR_On);
    auto* pLowStop = AddStop(JR_Stop14, 37, 67, JR_On);
    auto* pTurnstile = AddSwitch(JR_Turnstile, 25, 59, JR_On);
    pPieceLever = AddSwitch(JR_Lever4, 24, 67, JR_Off);
    auto* pLowLever = AddSwitch(JR_Lever4, 40, 67, JR_On);
    auto* pMiddleLever = AddSwitch(JR_Lever4, 36, 62, JR_On);
    auto* pHallLever = AddSwitch(JR_Lever7, 24, 70, JR_On);

    LeadTo(pTopDoor, pChamberDoor);
    MakeExit(pExit);
    // Play takes these links from the bottom up: the hall lever works the stop at x 34, before the
    // lever at 36; that one the stop at 37, before the lever at 40; that one the stop at 27,
    // before the turnstile at 25.
    Link(pTurnstile, pTopDoor);
    Link(pPieceLever, pPiece);
    Link(pLowLever, pTopStop);
    Link(pMiddleLever, pLowStop);
    Link(pHallLever, pMiddleStop);
}

} // namespace

void JrLevelScript27(bool bStart)
{
    if (bStart)
        Build();

    if (TurnedOn(pPieceLever)) {
        Take(pPiece);
        Open(pExit);
    }
}
