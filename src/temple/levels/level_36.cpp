// Temple 36: a pair of doors leads through the wall to the piece's lever, and a turnstile on the way works
// both them and a slab.
#include "temple/script.h"

namespace {

cJrStone* pSlab;
cJrSwitch* pTurnstile;

void Build()
{
    AddBonus(JR_Gold22, 38, 60);
    AddBonus(JR_MoodBonus, 25, 64);
    AddBonus(JR_MoodBonus, 26, 66);
    AddBonus(JR_MoodBonus, 30, 60);
    AddBonus(JR_Crystal24, 36, 67);
    auto* pEntrance = AddDoor(JR_Door16, 26, 60, JR_Open);
    auto* pLeftDoor = AddDoor(JR_Door16, 29, 69, JR_Shut, {.alt_look = true});
    auto* pRightDoor = AddDoor(JR_Door16, 31, 69, JR_Shut, {.alt_look = true});
    AddLight(JR_Light1, 31, 59);
    AddLight(JR_Light1, 37, 59);
    AddLight(JR_Light1, 36, 66);
    auto* pPiece = AddPiece(31, 65);
    pSlab = AddStone(JR_Slab12, 34, 60, JR_Shut);
    auto* pDoorLever = AddSwitch(JR_Lever4, 27, 68, JR_Off);
    pTurnstile = AddSwitch(JR_Turnstile, 34, 69, JR_Off);
    auto* pPieceLever = AddSwitch(JR_Lever4, 36, 64, JR_On);

    MakeExit(pEntrance);
    Pair(pLeftDoor, pRightDoor);
    Link(pDoorLever, pLeftDoor);
    Link(pTurnstile, pLeftDoor);
    Link(pPieceLever, pPiece);
    SpreadLight(pPiece);
}

} // namespace

void JrLevelScript36(bool bStart)
{
    if (bStart)
        Build();

    if (HasChanged(pTurnstile))
        Set(pSlab, IsOff(pTurnstile));
}
