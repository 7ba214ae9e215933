// Temple 20: a row of five levers works a wall stone, a slab and a door, each by a pattern of its own.
#include "temple/script.h"

#include <array>

namespace {

// Reads five levers as patterns that work a stone, a slab and a door, then handles the portal and
// the gold. Build fills the pointers on the start call and sets the row to off, on, on, off, off.
// RunRow tests the patterns on each call, so the stone and slab respond to how the levers stand,
// whatever order they were thrown in.
cJrBonus *pRightGold, *pLeftGold;
cJrDoor *pEntrance, *pRowDoor, *pPortal;
cJrPuzzlePiece* pPiece;
cJrStone *pWallStone, *pSlab;
cJrSwitch *pExitLever, *pGoldLever;
std::array<cJrSwitch*, 5> apRow;

void Build()
{
    AddBonus(JR_Gold21, 76, 68);
    AddBonus(JR_Gold21, 79, 68);
    AddBonus(JR_Gold22, 66, 63);
    AddBonus(JR_Crystal24, 58, 73);
    AddBonus(JR_Scroll, 77, 68);
    AddBonus(JR_MoodBonus, 78, 68);
    AddBonus(JR_Crystal24, 50, 63);
    AddBonus(JR_Crystal24, 48, 61);
    AddBonus(JR_Scroll, 82, 70);
    pRightGold = AddHiddenGold(59, 70, 2);
    pLeftGold = AddHiddenGold(57, 70, 2);
    pEntrance = AddDoor(JR_Door16, 52, 68, JR_Open, {.look = 2});
    auto* pExit = AddDoor(JR_Door16, 78, 59, JR_Shut, {.look = 2});
    pRowDoor = AddDoor(JR_Door17, 67, 67, JR_Shut);
    auto* pWestDoor = AddDoor(JR_Door17, 60, 66, JR_Shut);
    pPortal = AddDoor(JR_Portal, 66, 73, JR_Shut, {.look = 1});
    auto* pVaultGate = AddDoor(JR_Gate, 75, 70, JR_Open, {.look = 5});
    pPiece = AddPiece(64, 57);
    pWallStone = AddStone(JR_WallStone, 69, 63, JR_Shut);
    pSlab = AddStone(JR_Slab11, 73, 59, JR_Open);
    auto* pVaultStone = AddStone(JR_WallStone, 74, 68, JR_Shut);
    auto* pMiddleStop = AddStop(JR_Stop14, 62, 63, JR_On);
    auto* pWestStop = AddStop(JR_Stop14, 50, 61, JR_On);
    apRow[0] = AddSwitch(JR_Lever4, 65, 70, JR_Off);
    apRow[1] = AddSwitch(JR_Lever4, 66, 70, JR_On);
    apRow[2] = AddSwitch(JR_Lever4, 67, 70, JR_On);
    apRow[3] = AddSwitch(JR_Lever4, 68, 70, JR_Off);
    apRow[4] = AddSwitch(JR_Lever4, 69, 70, JR_Off);
    auto* pMiddleStopLever = AddSwitch(JR_Lever5, 65, 61, JR_On);
    auto* pPieceLever = AddSwitch(JR_Lever4, 63, 59, JR_On);
    pExitLever = AddSwitch(JR_Lever4, 76, 63, JR_Off);
    auto* pWestStopLever = AddSwitch(JR_Lever5, 54, 63, JR_On);
    pGoldLever = AddSwitch(JR_Lever4, 52, 62, JR_Off);
    auto* pVaultLever = AddSwitch(JR_Lever4, 78, 70, JR_On);

    MakeExit(pEntrance);
    MakeExit(pExit);
    Pair(pRowDoor, pWestDoor);
    Pair(pPortal, pVaultGate);
    Link(pMiddleStopLever, pMiddleStop);
    Link(pPieceLever, pPiece);
    Link(pExitLever, pExit);
    Link(pWestStopLever, pWestStop);
    Link(pVaultLever, pVaultStone);
}

void RunRow()
{
    const bool bOnlyFourth =
        IsOff(apRow[0]) && IsOff(apRow[1]) && IsOff(apRow[2]) && IsOn(apRow[3]) && IsOff(apRow[4]);
    // The stone follows the row both ways. From the start, turn the second and third levers off
    // and the fourth on to get the pattern; any further throw in the row breaks it and sends the
    // stone back.
    Set(pWallStone, !bOnlyFourth);
    // Patterns that match neither test leave the slab as it was. With only the fourth and fifth
    // levers on, the slab shuts; turning the fifth off then gives the wall stone its pattern while
    // the slab stays shut.
    if (IsOff(apRow[1]) && IsOn(apRow[3]) && IsOn(apRow[4]))
        Shut(pSlab);
    if (IsOn(apRow[1]) && IsOff(apRow[3]) && IsOff(apRow[4]))
        Open(pSlab);
    // Just the throw matters here, whatever the other four show, and turning the lever off does
    // not shut the door.
    if (TurnedOn(apRow[4]))
        Open(pRowDoor);
}

} // namespace

void JrLevelScript20(bool bStart)
{
    if (bStart)
        Build();

    RunRow();
    // The exit lever starts off, so it must be on before it can be turned off. A throw made before
    // the piece is taken does not count.
    if (IsTaken(pPiece) && TurnedOff(pExitLever))
        Open(pPortal);

    // The gold costs the way home.
    if (TurnedOn(pGoldLever)) {
        Shut(pEntrance);
        Reveal(pRightGold, pLeftGold);
    }
}
