// Temple 22: the middle heap of gold shuts the exit. Three turnstiles in the cellar work its blockers, and
// the first wins the piece at its second turn.
#include "temple/script.h"

namespace {

// Lets the player win a piece by working turnstiles in a set rhythm, while taking the wrong gold
// shuts the exit. Build sets the starting state, the entry function handles gold, piece and
// stones, and RunCellar runs last to move the blockers. The left turnstile is read in both places,
// so one turn of it can act twice in a single call.
cJrBlocker *pLeftBlocker, *pRightBlocker;
cJrBonus* pBait;
cJrDoor *pHallDoor, *pExit;
cJrPuzzlePiece* pPiece;
cJrStone *pRightStone, *pMiddleStone, *pLeftStone;
cJrSwitch *pDoorLever, *pStoneTurnstile, *pLeftTurnstile, *pMiddleTurnstile, *pRightTurnstile;

void Build()
{
    pLeftBlocker = AddBlocker(JR_Blocker28, 29, 70, JR_Open);
    pRightBlocker = AddBlocker(JR_Blocker28, 37, 70, JR_Open);
    AddBonus(JR_Gold22, 30, 60);
    AddBonus(JR_Gold22, 28, 60);
    pBait = AddBonus(JR_Gold22, 26, 60);
    AddBonus(JR_Gold22, 24, 60);
    AddBonus(JR_Gold22, 22, 60);
    AddBonus(JR_MoodBonus, 40, 61);
    AddBonus(JR_MoodBonus, 34, 61);
    AddBonus(JR_Crystal24, 39, 70);
    AddBonus(JR_Crystal24, 35, 70);
    AddBonus(JR_Crystal24, 31, 70);
    AddBonus(JR_Crystal24, 27, 70);
    AddBonus(JR_Scroll, 43, 70);
    pHallDoor = AddDoor(JR_Door16, 30, 64, JR_Shut, {.alt_look = true});
    auto* pCellarDoor = AddDoor(JR_Door16, 20, 70, JR_Shut, {.alt_look = true});
    pExit = AddDoor(JR_Door17, 25, 64, JR_Open);
    AddLight(JR_Light1, 26, 62);
    AddLight(JR_Light1, 24, 62);
    AddLight(JR_Light1, 35, 60);
    AddLight(JR_Light1, 33, 60);
    AddLight(JR_Light1, 39, 60);
    AddLight(JR_Light1, 41, 60);
    AddLight(JR_Light1, 25, 66);
    AddLight(JR_Light1, 38, 66);
    AddLight(JR_Light1, 36, 66);
    pPiece = AddPiece(40, 64);
    pRightStone = AddStone(JR_WallStone, 34, 66, JR_Shut);
    pMiddleStone = AddStone(JR_WallStone, 31, 66, JR_Shut);
    pLeftStone = AddStone(JR_WallStone, 28, 66, JR_Open);
    pDoorLever = AddSwitch(JR_Lever4, 34, 64, JR_Off);
    AddSwitch(JR_Turnstile, 40, 66, JR_Off);
    pStoneTurnstile = AddSwitch(JR_Turnstile, 30, 66, JR_Off);
    // Starts on, so the first turn switches it off and only the second counts as turned on, which
    // is what wins the piece.
    pLeftTurnstile = AddSwitch(JR_Turnstile, 25, 70, JR_On);
    pMiddleTurnstile = AddSwitch(JR_Turnstile, 33, 70, JR_Off);
    pRightTurnstile = AddSwitch(JR_Turnstile, 41, 70, JR_On);

    Pair(pHallDoor, pCellarDoor);
    MakeExit(pExit);
}

void RunCellar()
{
    // Any turn counts, on or off. From the start a left turn shuts the left stone, a middle turn
    // shuts the left blocker, and a right turn shuts the right blocker and reopens the stone.
    if (HasChanged(pLeftTurnstile)) {
        Open(pLeftBlocker);
        Shut(pLeftStone);
    }
    if (HasChanged(pMiddleTurnstile)) {
        Shut(pLeftBlocker);
        Open(pRightBlocker);
    }
    if (HasChanged(pRightTurnstile)) {
        Shut(pRightBlocker);
        Open(pLeftStone);
    }
}

} // namespace

void JrLevelScript22(bool bStart)
{
    if (bStart)
        Build();

    if (HasChanged(pBait))
        Shut(pExit);
    if (TurnedOn(pDoorLever))
        Open(pHallDoor);

    if (TurnedOn(pLeftTurnstile)) {
        Take(pPiece);
        // Undoes what the stone turnstile opened. If that turnstile is still on, it must go off
        // and on again to reopen the two stones.
        Shut(pRightStone, pMiddleStone);
        // Reopens the exit if the bait has shut it.
        Open(pExit);
    }
    if (TurnedOn(pStoneTurnstile))
        Open(pRightStone, pMiddleStone);
    if (TurnedOff(pStoneTurnstile))
        Shut(pRightStone, pMiddleStone);
    RunCellar();
}
