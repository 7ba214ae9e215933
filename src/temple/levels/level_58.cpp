// Temple 58: the plate takes the piece, and holds the hatch open for a second dwarf, who fetches the scroll.
#include "temple/script.h"

namespace {

cJrPuzzlePiece* pPiece;
cJrStone* pHatch;
cJrSwitch* pPlate;

void Build()
{
    AddBonus(JR_MoodBonus, 29, 63);
    AddBonus(JR_Scroll, 30, 68);
    auto* pExit = AddDoor(JR_Door16, 27, 63, JR_Open);
    AddLight(JR_Light2, 32, 61);
    AddLight(JR_Light2, 27, 66);
    auto* pGreatLight = AddLight(JR_Light2, 31, 66);
    AddLight(JR_Light2, 33, 68);
    AddLight(JR_Light1, 31, 68);
    AddLight(JR_Light1, 27, 68);
    AddLight(JR_Light2, 25, 68);
    auto* pLeftLight = AddLight(JR_Light1, 29, 66);
    AddLight(JR_Light1, 29, 68);
    AddLight(JR_Light1, 35, 62);
    AddLight(JR_Light1, 33, 63);
    AddLight(JR_Light1, 31, 63);
    auto* pRightLight = AddLight(JR_Light1, 33, 66);
    AddLight(JR_Light1, 25, 66);
    pPiece = AddPiece(37, 65);
    pHatch = AddStone(JR_Slab11, 35, 63, JR_Shut);
    pPlate = AddSwitch(JR_Plate9, 37, 63, JR_Off);

    MakeExit(pExit);
    SpreadLight(pGreatLight);
    SpreadLight(pLeftLight);
    SpreadLight(pRightLight);
    Link(pPlate, pHatch);
}

} // namespace

void JrLevelScript58(bool bStart)
{
    if (bStart)
        Build();

    // These overrule the link, which asks for the opposite a tick earlier.
    if (TurnedOn(pPlate)) {
        Open(pHatch);
        Take(pPiece);
    }
    if (TurnedOff(pPlate))
        Shut(pHatch);
}
