// Temple 24: the long way round to the piece passes a wall stone, which a plate on either side moves.
#include "temple/script.h"

namespace {

// Builds a level on the starting call, then watches one lever for the piece and two plates for the
// stone. Build must run first, because it fills the pointers that the checks read.
cJrPuzzlePiece* pPiece;
cJrStone* pWallStone;
cJrSwitch *pLever, *pLeftPlate, *pRightPlate;

void Build()
{
    AddBonus(JR_Gold22, 28, 67);
    AddBonus(JR_Gold22, 42, 65);
    AddBonus(JR_Gold22, 40, 56);
    AddBonus(JR_Gold22, 31, 56);
    AddBonus(JR_MoodBonus, 22, 63);
    AddBonus(JR_MoodBonus, 27, 61);
    AddBonus(JR_MoodBonus, 24, 56);
    AddBonus(JR_Scroll, 22, 68);
    AddBonus(JR_MoodBonus, 25, 69);
    AddBonus(JR_MoodBonus, 40, 69);
    AddBonus(JR_MoodBonus, 39, 67);
    AddBonus(JR_MoodBonus, 42, 64);
    AddBonus(JR_MoodBonus, 41, 60);
    AddBonus(JR_Scroll, 41, 58);
    auto* pExit = AddDoor(JR_Door16, 33, 71, JR_Shut, {.alt_look = true});
    auto* pEntrance = AddDoor(JR_Door16, 30, 70, JR_Open);
    AddLight(JR_Light1, 29, 69);
    AddLight(JR_Light1, 33, 69);
    AddLight(JR_Light1, 22, 60);
    pPiece = AddPiece(31, 69);
    pWallStone = AddStone(JR_WallStone, 33, 62, JR_Shut);
    pLever = AddSwitch(JR_Lever4, 33, 70, JR_Off);
    pLeftPlate = AddSwitch(JR_Plate9, 32, 62, JR_Off);
    pRightPlate = AddSwitch(JR_Plate9, 35, 62, JR_Off);

    MakeExit(pExit);
    MakeExit(pEntrance);
    Link(pLever, pExit);
}

} // namespace

void JrLevelScript24(bool bStart)
{
    if (bStart)
        Build();

    // The lever starts off, so it has to go on before it can be turned off: the piece comes with
    // the second turn.
    if (TurnedOff(pLever))
        Take(pPiece);
    // Acts as a plate goes on, not while it stays on. The stone starts shut, so one press opens it
    // and the next, on either plate, shuts it.
    if (TurnedOn(pLeftPlate))
        Toggle(pWallStone);
    if (TurnedOn(pRightPlate))
        Toggle(pWallStone);
}
