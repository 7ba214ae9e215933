// Temple 29: the west wing's switches clear the blocker, the east wing's start the elevator, and the door at
// its top leads under the shrine.
#include "temple/script.h"

namespace {

// Builds two wings of chained switches and adds the effects that need a second object or a special
// flag. Each of the four levers kept here has a link from Build as well as a rule in the script,
// so a change to one of them has to be checked in both places. The rules for the gold and the
// elevator read lever states, the one for the exit waits for a turn, and the ladder stop is set
// afresh on each call. All of them rely on the pointers that Build fills.
cJrBonus* pGold;
cJrDoor* pExit;
cJrElevator* pElevator;
cJrStop* pRightLadderStop;
cJrSwitch *pBlockerLever, *pPieceLever, *pLadderLever, *pElevatorLever;

void Build()
{
    auto* pBlocker = AddBlocker(JR_Blocker28, 33, 71, JR_Shut, 2);
    AddBonus(JR_Crystal23, 33, 61);
    AddBonus(JR_Scroll, 30, 61);
    pGold = AddHiddenGold(28, 71, 3);
    AddDoor(JR_Door16, 31, 71, JR_Open, {.look = 3});
    auto* pCryptDoor = AddDoor(JR_Door16, 32, 69, JR_Open, {.look = 3});
    auto* pTopDoor = AddDoor(JR_Door16, 39, 59, JR_Shut, {.look = 3, .alt_look = true});
    pExit = AddDoor(JR_Door17, 32, 61, JR_Shut);
    pElevator = AddElevator(44, 69, JR_Down);
    AddLight(JR_Light2, 20, 57);
    AddLight(JR_Light2, 27, 57);
    AddLight(JR_Light2, 20, 61);
    AddLight(JR_Light2, 27, 63);
    AddLight(JR_Light2, 20, 66);
    AddLight(JR_Light2, 27, 69);
    AddLight(JR_Light1, 31, 66);
    AddLight(JR_Light1, 32, 66);
    AddLight(JR_Light3, 41, 59);
    AddLight(JR_Light3, 37, 59);
    AddLight(JR_Light2, 30, 58);
    AddLight(JR_Light2, 33, 58);
    AddLight(JR_Light1, 42, 60);
    AddLight(JR_Light1, 42, 62);
    AddLight(JR_Light1, 42, 64);
    AddLight(JR_Light1, 42, 66);
    auto* pPiece = AddPiece(31, 58);
    auto* pSecondWestStop = AddStop(JR_Stop14, 25, 68, JR_On);
    auto* pThirdWestStop = AddStop(JR_Stop14, 25, 62, JR_On);
    auto* pFirstWestStop = AddStop(JR_Stop14, 22, 60, JR_On);
    auto* pFourthWestStop = AddStop(JR_Stop14, 22, 65, JR_On);
    auto* pLastWestStop = AddStop(JR_Stop14, 22, 71, JR_On);
    auto* pLowEastStop = AddStop(JR_Stop14, 39, 69, JR_On);
    auto* pMiddleEastStop = AddStop(JR_Stop14, 38, 67, JR_On);
    auto* pHighEastStop = AddStop(JR_Stop14, 37, 65, JR_On);
    auto* pLeftLadderStop = AddStop(JR_LadderStop, 29, 62, JR_Off);
    pRightLadderStop = AddStop(JR_LadderStop, 34, 62, JR_Off);
    pBlockerLever = AddSwitch(JR_Lever4, 20, 71, JR_On);
    auto* pFirstWestLever = AddSwitch(JR_Lever7, 26, 71, JR_On);
    auto* pSecondWestLever = AddSwitch(JR_Lever5, 20, 60, JR_On);
    auto* pThirdWestTurnstile = AddSwitch(JR_Turnstile, 26, 68, JR_On);
    auto* pFourthWestLever = AddSwitch(JR_Lever4, 27, 62, JR_On);
    auto* pLastWestTurnstile = AddSwitch(JR_Turnstile, 21, 65, JR_On);
    pPieceLever = AddSwitch(JR_Lever4, 31, 61, JR_Off);
    pLadderLever = AddSwitch(JR_Lever4, 31, 69, JR_Off);
    auto* pTopEastLever = AddSwitch(JR_Lever4, 36, 61, JR_On);
    auto* pLowEastLever = AddSwitch(JR_Lever4, 36, 69, JR_On);
    auto* pHighEastLever = AddSwitch(JR_Lever4, 36, 65, JR_On);
    pElevatorLever = AddSwitch(JR_Lever4, 36, 67, JR_On);
    auto* pDoorLever = AddSwitch(JR_Lever7, 42, 59, JR_Off);

    LeadTo(pTopDoor, pCryptDoor);
    MakeExit(pExit);
    Link(pBlockerLever, pBlocker);
    // The west chain: the lever at 26, 71 works the stop at 22, 60, before the lever at 20, 60;
    // that works the stop at 25, 68, before the turnstile at 26, 68. It goes on through 27, 62 and
    // 21, 65 to the blocker lever at 20, 71.
    Link(pFirstWestLever, pFirstWestStop);
    Link(pSecondWestLever, pSecondWestStop);
    Link(pThirdWestTurnstile, pThirdWestStop);
    Link(pFourthWestLever, pFourthWestStop);
    Link(pLastWestTurnstile, pLastWestStop);
    Link(pPieceLever, pPiece);
    Link(pLadderLever, pLeftLadderStop);
    // The east chain runs from the top lever to the low, the high and then the elevator lever,
    // each working the stop beside the next.
    Link(pTopEastLever, pLowEastStop);
    Link(pLowEastLever, pHighEastStop);
    Link(pHighEastLever, pMiddleEastStop);
    Link(pElevatorLever, pElevator);
    Link(pDoorLever, pTopDoor);
    pElevator->PlaceAt(12);
}

} // namespace

void JrLevelScript29(bool bStart)
{
    if (bStart)
        Build();

    // True on each call while the lever is off, so Reveal is called repeatedly for the same gold.
    if (IsOff(pBlockerLever))
        Reveal(pGold);
    if (TurnedOn(pPieceLever))
        Open(pExit);
    // One lever works both ladder stops: the left through its link, the right by this copy of its
    // state. Both start off, like the lever.
    Set(pRightLadderStop, IsOn(pLadderLever));
    // The flag is set here and not cleared again, so turning the lever back on leaves it true
    // until a new start adds another elevator.
    if (IsOff(pElevatorLever))
        pElevator->auto_ride = true;
}
