// Temple 60: each plate of the corridor shuts the next stone when it is left, and only the plate by the
// entrance opens them all.
#include "temple/script.h"

namespace {

cJrElevator* pElevator;
cJrPuzzlePiece* pPiece;
cJrStone *pFirstStone, *pSecondStone, *pThirdStone;
cJrSwitch *pPieceLever, *pEntrancePlate, *pFirstPlate, *pSecondPlate;

void Build()
{
    AddBonus(JR_Scroll, 30, 61);
    auto* pExit = AddDoor(JR_Door16, 22, 66, JR_Open);
    auto* pVaultPortal = AddDoor(JR_Portal, 31, 61, JR_Shut, {.look = 1});
    auto* pCorridorPortal = AddDoor(JR_Portal, 30, 66, JR_Shut);
    pElevator = AddElevator(42, 64, JR_Down);
    AddLight(JR_Light2, 22, 63);
    AddLight(JR_Light1, 35, 66);
    AddLight(JR_Light1, 40, 65);
    AddLight(JR_Light1, 39, 65);
    auto* pVaultLight = AddLight(JR_Light1, 31, 60);
    AddLight(JR_Light1, 29, 60);
    pPiece = AddPiece(39, 62);
    pFirstStone = AddStone(JR_WallStone, 23, 66, JR_Open);
    pSecondStone = AddStone(JR_WallStone, 28, 66, JR_Open);
    pThirdStone = AddStone(JR_WallStone, 33, 66, JR_Open);
    pPieceLever = AddSwitch(JR_Lever7, 40, 66, JR_Off);
    pEntrancePlate = AddSwitch(JR_Plate9, 21, 66, JR_Off);
    pFirstPlate = AddSwitch(JR_Plate9, 26, 66, JR_Off);
    pSecondPlate = AddSwitch(JR_Plate9, 31, 66, JR_Off);
    auto* pTopPlate = AddSwitch(JR_Plate9, 39, 60, JR_Off);

    MakeExit(pExit);
    Pair(pVaultPortal, pCorridorPortal);
    SpreadLight(pVaultLight);
    // The links tie each plate to the stone before it in the corridor, column 26 to 23 and 31 to
    // 28. The stone after it is left to the script.
    Link(pFirstPlate, pFirstStone);
    Link(pSecondPlate, pSecondStone);
    Link(pTopPlate, pCorridorPortal);
    pElevator->PlaceAt(6);
    SpreadLight(pPiece);
}

} // namespace

void JrLevelScript60(bool bStart)
{
    if (bStart)
        Build();

    if (TurnedOn(pPieceLever))
        Take(pPiece);
    // The lever starts off, so this is the second pull, after the one that took the piece. Nothing
    // here clears auto_ride again.
    if (TurnedOff(pPieceLever))
        pElevator->auto_ride = true;

    if (TurnedOn(pEntrancePlate))
        Open(pFirstStone, pSecondStone, pThirdStone);
    // Set gets true once the plate is left, and that shuts the stone. The plates lie at columns 26
    // and 31, the stones set here at 28 and 33, so a dwarf walking right shuts the next stone in
    // front of himself as he steps off. Somebody has to stay on the plate while another passes.
    if (HasChanged(pFirstPlate))
        Set(pSecondStone, IsOff(pFirstPlate));
    if (HasChanged(pSecondPlate))
        Set(pThirdStone, IsOff(pSecondPlate));
}
