// Temple 14: a net of doors. One lever opens the way east or, while the plate under it is held, a stone.
#include "temple/script.h"

namespace {

cJrBlocker* pBlocker;
cJrDoor *pAtticDoor, *pTowerDoor, *pWingDoor, *pExit;
cJrPuzzlePiece* pPiece;
cJrStone* pStone;
cJrSwitch *pPieceLever, *pPlate, *pPlateLever, *pHallLever, *pGoldLever;
std::array<cJrBonus*, 2> apHiddenGold;

void Build()
{
    pBlocker = AddBlocker(JR_Blocker28, 27, 66, JR_Shut);
    AddBonus(JR_Gold21, 35, 59);
    AddBonus(JR_Gold20, 43, 66);
    AddBonus(JR_Gold21, 34, 73);
    AddBonus(JR_Gold22, 39, 64);
    AddBonus(JR_Gold20, 20, 68);
    AddBonus(JR_MoodBonus, 43, 73);
    AddBonus(JR_Crystal24, 34, 67);
    AddBonus(JR_MoodBonus, 18, 66);
    apHiddenGold[0] = AddHiddenGold(19, 66, 1);
    apHiddenGold[1] = AddHiddenGold(18, 70, 1);
    auto* pEastDoor = AddDoor(JR_Door16, 40, 69, JR_Open);
    auto* pCellarDoor = AddDoor(JR_Door16, 36, 73, JR_Open);
    auto* pBlockedDoor = AddDoor(JR_Door16, 28, 66, JR_Open);
    auto* pLoftDoor = AddDoor(JR_Door16, 22, 64, JR_Open);
    auto* pWestPitDoor = AddDoor(JR_Door16, 17, 71, JR_Open);
    auto* pEastPitDoor = AddDoor(JR_Door16, 29, 71, JR_Open);
    auto* pCellDoor = AddDoor(JR_Door16, 24, 66, JR_Open);
    pAtticDoor = AddDoor(JR_Door17, 20, 61, JR_Open);
    pTowerDoor = AddDoor(JR_Door17, 46, 66, JR_Open);
    // This end of the pair starts shut while the loft door starts open. The script opens it
    // through pPlateLever.
    pWingDoor = AddDoor(JR_Door17, 36, 69, JR_Shut);
    auto* pHallDoor = AddDoor(JR_Door17, 23, 69, JR_Open);
    pExit = AddDoor(JR_Door17, 24, 73, JR_Open);
    AddLight(JR_Light1, 44, 65);
    pPiece = AddPiece(36, 57);
    pStone = AddStone(JR_WallStone, 36, 64, JR_Shut);
    auto* pStop = AddStop(JR_Stop14, 40, 66, JR_On);
    pPieceLever = AddSwitch(JR_Lever4, 46, 61, JR_Off);
    auto* pStopLever = AddSwitch(JR_Lever5, 42, 66, JR_On);
    auto* pCellarTurnstile = AddSwitch(JR_Turnstile, 42, 73, JR_Off);
    pPlate = AddSwitch(JR_Plate8, 33, 65, JR_Off);
    pPlateLever = AddSwitch(JR_Lever4, 33, 64, JR_Off);
    auto* pExitTurnstile = AddSwitch(JR_Turnstile, 23, 73, JR_Off);
    pHallLever = AddSwitch(JR_Lever4, 26, 68, JR_Off);
    pGoldLever = AddSwitch(JR_Lever4, 22, 66, JR_Off);

    Pair(pEastDoor, pCellarDoor);
    Pair(pBlockedDoor, pHallDoor);
    Pair(pLoftDoor, pWingDoor);
    // Both pit doors lead to the cell door, but the cell door leads on to the loft door and not
    // back. From there the pair with pWingDoor carries on to the wing.
    LeadTo(pWestPitDoor, pCellDoor);
    LeadTo(pEastPitDoor, pCellDoor);
    LeadTo(pCellDoor, pLoftDoor);
    // The attic door has no target until pPieceLever is first thrown, although the tower door
    // already leads to it.
    LeadNowhere(pAtticDoor);
    LeadTo(pTowerDoor, pAtticDoor);
    MakeExit(pExit);
    Link(pStopLever, pStop);
    Link(pCellarTurnstile, pEastDoor);
    Link(pExitTurnstile, pExit);
}

} // namespace

void JrLevelScript14(bool bStart)
{
    if (bStart)
        Build();

    if (TurnedOn(pPieceLever))
        Take(pPiece);
    // This makes the way between attic and tower run in both directions. The target is the same
    // for on and off, so later throws only set it again.
    if (HasChanged(pPieceLever))
        LeadTo(pAtticDoor, pTowerDoor);

    // Only a throw to on counts, and the plate is read at that moment: free opens the door, held
    // opens the stone. One throw can't do both, so the lever must go off and on again with the
    // plate changed to get the other.
    if (TurnedOn(pPlateLever) && IsOff(pPlate))
        Open(pWingDoor);
    if (TurnedOn(pPlateLever) && IsOn(pPlate))
        Open(pStone);

    // Either throw opens the exit, which is also linked to a turnstile in Build. The blocker
    // instead follows the lever, open while it is on and shut while it is off.
    if (HasChanged(pHallLever)) {
        Open(pExit);
        Set(pBlocker, IsOff(pHallLever));
    }
    // The lever starts off, so it must be thrown on and back before the gold shows.
    if (TurnedOff(pGoldLever))
        Reveal(apHiddenGold[0], apHiddenGold[1]);
}
