// Temple 47: a lever opens two stones in turn. The portal in the hall never opens, so the way to the piece is
// a long one.
#include "temple/script.h"

namespace {

// These outlive Build because later calls, which skip it, still move the stones and ask the lever.
// The portal and the piece's lever are wired once and can stay local.
cJrStone *pUpperStone, *pLowerStone;
cJrSwitch* pStoneLever;

void Build()
{
    AddBonus(JR_Gold21, 41, 58);
    AddBonus(JR_Gold22, 39, 58);
    AddBonus(JR_Gold22, 30, 62);
    AddBonus(JR_Gold21, 45, 66);
    AddBonus(JR_MoodBonus, 36, 62);
    AddBonus(JR_Crystal24, 32, 62);
    AddBonus(JR_MoodBonus, 25, 67);
    AddBonus(JR_Scroll, 45, 68);
    AddBonus(JR_Crystal24, 40, 58);
    auto* pExit = AddDoor(JR_Door16, 20, 67, JR_Open, {.look = 2});
    auto* pChamberDoor = AddDoor(JR_Door16, 24, 59, JR_Open, {.look = 2});
    auto* pPortal = AddDoor(JR_Portal, 24, 67, JR_Shut, {.look = 1});
    AddLight(JR_Light2, 34, 61);
    AddLight(JR_Light1, 36, 67);
    AddLight(JR_Light1, 32, 67);
    AddLight(JR_Light1, 41, 63);
    AddLight(JR_Light1, 41, 67);
    AddLight(JR_Light1, 23, 67);
    auto* pLoftLight = AddLight(JR_Light1, 38, 58);
    auto* pPiece = AddPiece(24, 63);
    pUpperStone = AddStone(JR_WallStone, 43, 66, JR_Shut);
    pLowerStone = AddStone(JR_WallStone, 43, 68, JR_Shut);
    AddSwitch(JR_Lever4, 44, 62, JR_Off);
    pStoneLever = AddSwitch(JR_Lever4, 39, 70, JR_Off);
    AddSwitch(JR_Plate9, 28, 67, JR_Off);
    auto* pPieceLever = AddSwitch(JR_Lever4, 25, 59, JR_Off);

    MakeExit(pExit);
    Pair(pChamberDoor, pPortal);
    SpreadLight(pLoftLight);
    // This link is the lever's only tie to the piece, which is why the script below holds no Take.
    Link(pPieceLever, pPiece);
    SpreadLight(pPiece);
}

} // namespace

void JrLevelScript47(bool bStart)
{
    if (bStart)
        Build();

    // Both stones start shut and the lever starts off. The first pull opens the upper stone, the
    // second opens the lower and shuts the upper, so from the first pull on, one is open whenever
    // the other is shut.
    if (TurnedOn(pStoneLever)) {
        Open(pUpperStone);
        Shut(pLowerStone);
    }
    if (TurnedOff(pStoneLever)) {
        Open(pLowerStone);
        Shut(pUpperStone);
    }
}
