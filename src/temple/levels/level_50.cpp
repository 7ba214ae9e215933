// Temple 50: the plate that takes the piece opens the floor on both sides of the exit, and when left, the way
// to a second plate, which reveals gold.
#include "temple/script.h"

#include <array>

namespace {

cJrPuzzlePiece* pPiece;
cJrStone *pStone, *pRightTrapdoor, *pLeftTrapdoor;
cJrSwitch *pGoldPlate, *pPiecePlate;
std::array<cJrBonus*, 3> apHiddenGold;

void Build()
{
    AddBonus(JR_Gold21, 41, 62);
    AddBonus(JR_MoodBonus, 33, 62);
    apHiddenGold[0] = AddHiddenGold(35, 62, 2);
    apHiddenGold[1] = AddHiddenGold(21, 62, 2);
    apHiddenGold[2] = AddHiddenGold(39, 65, 2);
    auto* pExit = AddDoor(JR_Door16, 27, 62, JR_Open, {.look = 2});
    AddLight(JR_Light1, 24, 62);
    AddLight(JR_Light1, 30, 62);
    AddLight(JR_Light1, 24, 66);
    AddLight(JR_Light1, 30, 66);
    AddLight(JR_Light1, 37, 69);
    AddLight(JR_Light1, 39, 69);
    AddLight(JR_Light1, 41, 64);
    AddLight(JR_Light1, 43, 64);
    pPiece = AddPiece(21, 60);
    pStone = AddStone(JR_WallStone, 40, 65, JR_Shut);
    pRightTrapdoor = AddStone(JR_Slab11, 28, 62, JR_Shut);
    pLeftTrapdoor = AddStone(JR_Slab11, 26, 62, JR_Shut);
    pGoldPlate = AddSwitch(JR_Plate9, 42, 65, JR_Off);
    pPiecePlate = AddSwitch(JR_Plate9, 22, 62, JR_Off);

    MakeExit(pExit);
}

} // namespace

void JrLevelScript50(bool bStart)
{
    if (bStart)
        Build();

    // If another dwarf still holds the piece's plate, the floor is open at this point, and this
    // shuts it without waiting for him to leave. The block comes before that plate's, so if both
    // are pressed in one call, the Open below is asked for last.
    if (TurnedOn(pGoldPlate)) {
        Shut(pRightTrapdoor, pLeftTrapdoor);
        for (cJrBonus* pGold : apHiddenGold)
            Reveal(pGold);
    }

    // Stone and trapdoors move in opposition. From the start, with all three shut, a press opens
    // only the floor, leaving opens the stone and shuts the floor, and a second press reverses
    // both.
    if (TurnedOn(pPiecePlate)) {
        Take(pPiece);
        Shut(pStone);
        Open(pRightTrapdoor, pLeftTrapdoor);
    }
    if (TurnedOff(pPiecePlate)) {
        Open(pStone);
        Shut(pRightTrapdoor, pLeftTrapdoor);
    }
}
