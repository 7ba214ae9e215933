// Temple 13: behind a stone lie three plates. The outer two show the treasures, the right two take the piece.
#include "temple/script.h"

namespace {

cJrBonus *pScroll, *pCrystal;
cJrPuzzlePiece* pPiece;
cJrStone* pStone;
cJrSwitch *pLever, *pMiddlePlate, *pLeftPlate, *pRightPlate;
std::array<cJrBonus*, 2> apHiddenGold;
std::array<cJrLight*, 6> apHallLights;

void Build()
{
    pScroll = AddBonus(JR_Scroll, 36, 66);
    pCrystal = AddBonus(JR_Crystal24, 34, 66);
    apHiddenGold[0] = AddHiddenGold(27, 65, 2);
    apHiddenGold[1] = AddHiddenGold(29, 65, 2);
    auto* pExit = AddDoor(JR_Door17, 24, 65, JR_Open);
    AddLight(JR_Light1, 34, 61);
    AddLight(JR_Light1, 37, 61);
    apHallLights[0] = AddLight(JR_Light1, 27, 62);
    apHallLights[1] = AddLight(JR_Light1, 27, 68);
    apHallLights[2] = AddLight(JR_Light1, 29, 68);
    apHallLights[3] = AddLight(JR_Light1, 25, 68);
    apHallLights[4] = AddLight(JR_Light1, 29, 62);
    apHallLights[5] = AddLight(JR_Light1, 25, 62);
    pPiece = AddPiece(35, 61);
    pStone = AddStone(JR_WallStone, 31, 66, JR_Shut);
    pLever = AddSwitch(JR_Lever7, 34, 64, JR_On);
    pMiddlePlate = AddSwitch(JR_Plate9, 35, 66, JR_Off);
    pLeftPlate = AddSwitch(JR_Plate9, 33, 66, JR_Off);
    pRightPlate = AddSwitch(JR_Plate9, 37, 66, JR_Off);

    // The scroll and crystal are added as ordinary bonuses, so they have to be hidden here for the
    // plates to reveal.
    Hide(pScroll, 2);
    Hide(pCrystal, 2);
    MakeExit(pExit);
    // Only the six lights kept in the array are spread. The two at y = 61 are left as they were
    // added.
    for (const cJrLight* pLight : apHallLights)
        SpreadLight(pLight);
}

} // namespace

void JrLevelScript13(bool bStart)
{
    if (bStart)
        Build();

    // The left plate must be held here and free for the piece below, so one call can't do both.
    // The scroll also asks for the lever to be on, while the crystal does not.
    if (IsOn(pLeftPlate) && IsOn(pRightPlate)) {
        if (IsOn(pLever))
            Reveal(pScroll);
        Reveal(pCrystal);
    }
    if (IsOn(pMiddlePlate) && IsOff(pLeftPlate) && IsOn(pRightPlate))
        Take(pPiece);

    // The lever starts on, so the first throw shows the gold and the second opens the stone. That
    // second throw leaves the lever on, as the scroll needs.
    if (TurnedOff(pLever))
        Reveal(apHiddenGold[0], apHiddenGold[1]);
    if (TurnedOn(pLever))
        Open(pStone);
}
