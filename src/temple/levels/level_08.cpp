// Temple 8: a lock of three levers opens the door to the shrine, and walls off the exit until the tower is
// climbed.
#include "temple/script.h"

namespace {

cJrDoor *pExit, *pCellarDoor, *pShrineDoor;
cJrPuzzlePiece* pPiece;
cJrStone *pGoldStone, *pTowerStone, *pExitStone;
cJrStop *pUpperStop, *pLowerStop;
cJrSwitch *pPieceLever, *pTowerLever, *pUpperLever, *pLowerLever, *pTurnstile;
std::array<cJrSwitch*, 3> apLock;

void Build()
{
    AddBonus(JR_Gold22, 37, 58);
    AddBonus(JR_Gold22, 36, 58);
    AddBonus(JR_Gold22, 35, 58);
    AddBonus(JR_MoodBonus, 35, 66);
    AddBonus(JR_MoodBonus, 24, 64);
    pExit = AddDoor(JR_Door16, 22, 59, JR_Open);
    pCellarDoor = AddDoor(JR_Door16, 19, 67, JR_Shut, {.alt_look = true});
    pShrineDoor = AddDoor(JR_Door17, 30, 63, JR_Shut);
    pPiece = AddPiece(33, 63);
    pGoldStone = AddStone(JR_WallStone, 38, 58, JR_Open);
    pTowerStone = AddStone(JR_WallStone, 38, 70, JR_Shut);
    pExitStone = AddStone(JR_WallStone, 24, 59, JR_Open);
    pUpperStop = AddStop(JR_Stop14, 40, 63, JR_On);
    pLowerStop = AddStop(JR_Stop14, 40, 67, JR_On);
    // The lock starts as off, on, on and opens at on, off, off, so each of its three levers has to
    // be thrown.
    apLock[0] = AddSwitch(JR_Lever4, 20, 62, JR_Off);
    apLock[1] = AddSwitch(JR_Lever4, 21, 62, JR_On);
    apLock[2] = AddSwitch(JR_Lever4, 22, 62, JR_On);
    pPieceLever = AddSwitch(JR_Lever4, 30, 66, JR_Off);
    pTowerLever = AddSwitch(JR_Lever4, 43, 59, JR_Off);
    pUpperLever = AddSwitch(JR_Lever5, 42, 67, JR_On);
    pLowerLever = AddSwitch(JR_Lever5, 42, 70, JR_On);
    pTurnstile = AddSwitch(JR_Turnstile, 34, 70, JR_Off);
}

void Connect()
{
    MakeExit(pExit);
    // The two ends of one passage, both shut at first; the lock opens them together.
    Pair(pCellarDoor, pShrineDoor);
    Link(pUpperLever, pUpperStop);
    Link(pLowerLever, pLowerStop);
    Link(pTurnstile, pGoldStone);
}

} // namespace

void JrLevelScript08(bool bStart)
{
    if (bStart)
        Build();

    // Tests how the levers stand, so the order in which they are thrown does not matter. No rule
    // shuts the two doors again, even if the lock is changed back.
    if (IsOn(apLock[0]) && IsOff(apLock[1]) && IsOff(apLock[2])) {
        Open(pCellarDoor, pShrineDoor);
        Shut(pExitStone);
    }
    if (TurnedOn(pPieceLever))
        Take(pPiece);
    // Climbing the tower frees the exit but shuts off the gold. A change of the turnstile to on
    // opens the gold stone again.
    if (TurnedOn(pTowerLever)) {
        Open(pExitStone);
        Shut(pGoldStone);
    }

    if (HasChanged(pUpperLever))
        Set(pUpperStop, IsOn(pUpperLever));
    if (HasChanged(pLowerLever))
        Set(pLowerStop, IsOn(pLowerLever));
    // Turning this lever off clears the lower stop but also shuts the tower stone, which then
    // waits for the turnstile.
    if (TurnedOff(pLowerLever))
        Shut(pTowerStone);
    // Opens the tower stone on a change in either direction. It stands below the lever's rule, so
    // the stone ends up open if both apply in one call.
    if (HasChanged(pTurnstile)) {
        Open(pTowerStone);
        // The stone starts open with the turnstile off. The first change therefore leaves it open,
        // and the second shuts it.
        Set(pGoldStone, IsOn(pTurnstile));
    }

    // Wires the exit, the passage and the links once, after Build has made the objects that they
    // join.
    if (bStart)
        Connect();
}
