// Temple 11: one dwarf holds the blocker open, and another steps on the plate under the piece.
#include "temple/script.h"

namespace {

cJrBlocker* pBlocker;
cJrBonus* pHiddenGold;
cJrPuzzlePiece* pPiece;
cJrSwitch *pPiecePlate, *pBlockerPlate;

void Build()
{
    pBlocker = AddBlocker(JR_Blocker28, 31, 63, JR_Shut, 7);
    AddBonus(JR_Scroll, 39, 65);
    pHiddenGold = AddHiddenGold(38, 65, 2);
    auto* pExit = AddDoor(JR_Door17, 26, 65, JR_Open);
    AddLight(JR_Light1, 38, 63);
    AddLight(JR_Light1, 26, 63);
    AddLight(JR_Light3, 32, 63);
    AddLight(JR_Light3, 30, 63);
    AddLight(JR_Light3, 34, 63);
    pPiece = AddPiece(32, 61);
    pPiecePlate = AddSwitch(JR_Plate9, 33, 63, JR_Off);
    pBlockerPlate = AddSwitch(JR_Plate9, 32, 66, JR_Off);

    MakeExit(pExit);
}

} // namespace

void JrLevelScript11(bool bStart)
{
    if (bStart)
        Build();

    // One step on this plate does both things, and neither is undone when the dwarf leaves it.
    if (TurnedOn(pPiecePlate)) {
        Take(pPiece);
        Reveal(pHiddenGold);
    }
    // Set takes true as shut, so a held plate passes false and opens the blocker. Both start at
    // rest, with the plate off and the blocker shut, so nothing needs setting before the first
    // change.
    if (HasChanged(pBlockerPlate))
        Set(pBlocker, IsOff(pBlockerPlate));
}
