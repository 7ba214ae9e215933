// Temple 55: a round trip through two pairs of doors. The lever that takes the piece also redirects the
// cellar's door.
#include "temple/script.h"

namespace {

cJrDoor *pCellarDoor, *pPorchDoor;
cJrPuzzlePiece* pPiece;
cJrSwitch* pPieceLever;

void Build()
{
    AddBonus(JR_Gold22, 41, 62);
    AddBonus(JR_Gold22, 39, 62);
    AddBonus(JR_Gold22, 41, 65);
    AddBonus(JR_MoodBonus, 31, 60);
    AddBonus(JR_Scroll, 23, 67);
    pCellarDoor = AddDoor(JR_Door16, 30, 69, JR_Open, {.look = 2});
    auto* pChamberDoor = AddDoor(JR_Door16, 28, 69, JR_Open, {.look = 2});
    auto* pExit = AddDoor(JR_Door16, 29, 60, JR_Open, {.look = 2});
    pPorchDoor = AddDoor(JR_Door16, 28, 60, JR_Open, {.look = 2});
    auto* pLeverDoor = AddDoor(JR_Door16, 25, 60, JR_Open, {.look = 2});
    AddLight(JR_Light2, 27, 65);
    AddLight(JR_Light2, 25, 65);
    AddLight(JR_Light1, 34, 68);
    AddLight(JR_Light1, 32, 68);
    AddLight(JR_Light1, 34, 59);
    AddLight(JR_Light1, 32, 59);
    AddLight(JR_Light1, 30, 59);
    AddLight(JR_Light1, 28, 59);
    AddLight(JR_Light1, 35, 66);
    AddLight(JR_Light1, 31, 66);
    pPiece = AddPiece(23, 65);
    // The lever starts on, so the first pull turns it off. That is why the script waits for
    // TurnedOff.
    pPieceLever = AddSwitch(JR_Lever4, 22, 60, JR_On);

    Pair(pCellarDoor, pChamberDoor);
    MakeExit(pExit);
    Pair(pPorchDoor, pLeverDoor);
}

} // namespace

void JrLevelScript55(bool bStart)
{
    if (bStart)
        Build();

    // The lever can be pulled back and forth, and asking whether the piece is gone keeps this to
    // the first time.
    if (TurnedOff(pPieceLever) && !IsTaken(pPiece)) {
        Take(pPiece);
        // Build paired this door with the chamber's. Only the cellar's end is changed here, and it
        // now comes out at the porch, at column 28, right beside the exit at 29.
        LeadTo(pCellarDoor, pPorchDoor);
    }
}
