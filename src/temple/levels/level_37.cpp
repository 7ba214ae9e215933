// Temple 37: one lever clears the way to another, which takes the piece and rearms the stop behind the dwarf.
#include "temple/script.h"

namespace {

// Keeps one slab under two levers: pTowerLever sets it at each change, and pPieceLever overrides
// that when it is pulled. The stop is shared too, through pTowerLever's link and through the
// script.
cJrPuzzlePiece* pPiece;
cJrStone* pSlab;
cJrStop* pStop;
cJrSwitch *pTowerLever, *pPieceLever;

void Build()
{
    AddBonus(JR_MoodBonus, 31, 64);
    auto* pEntrance = AddDoor(JR_Door16, 32, 62, JR_Open);
    auto* pCellarDoor = AddDoor(JR_Door16, 32, 68, JR_Open);
    auto* pPorchDoor = AddDoor(JR_Door16, 26, 62, JR_Open);
    auto* pPorchExit = AddDoor(JR_Door16, 28, 62, JR_Open);
    pPiece = AddPiece(27, 64);
    pSlab = AddStone(JR_Slab12, 32, 64, JR_Shut);
    pStop = AddStop(JR_Stop14, 35, 66, JR_On);
    pTowerLever = AddSwitch(JR_Lever5, 38, 60, JR_On);
    pPieceLever = AddSwitch(JR_Lever4, 28, 67, JR_Off);

    MakeExit(pEntrance);
    Pair(pCellarDoor, pPorchDoor);
    MakeExit(pPorchExit);
    Link(pTowerLever, pStop);
}

} // namespace

void JrLevelScript37(bool bStart)
{
    if (bStart)
        Build();

    // Set shuts on true. The lever starts on and the slab shut, so the first pull opens it.
    if (HasChanged(pTowerLever))
        Set(pSlab, IsOn(pTowerLever));

    if (TurnedOn(pPieceLever)) {
        Take(pPiece);
        Open(pSlab);
        TurnOn(pStop);
    }
    // Pulling the lever back shuts the slab, but the stop is turned on either way.
    if (TurnedOff(pPieceLever)) {
        Shut(pSlab);
        TurnOn(pStop);
    }
}
