// Temple 25: one lever opens the doors of two cells, and a maze lies between the doors that lead to them.
#include "temple/script.h"

namespace {

// Builds two cells behind shut doors and lets one lever work both doors while a second lever takes
// the piece. Build pairs the doors; the script later changes where one of them leads, so the
// pairing is only the starting layout. The kept pointers are filled by Build, which has to run
// before the checks.
cJrDoor *pUpperCellDoor, *pLowerCellDoor;
cJrPuzzlePiece* pPiece;
cJrSwitch *pDoorLever, *pPieceLever;

void Build()
{
    AddBonus(JR_Gold21, 46, 71);
    AddBonus(JR_Gold21, 49, 60);
    AddBonus(JR_Gold21, 60, 62);
    AddBonus(JR_Gold21, 54, 58);
    AddBonus(JR_Gold22, 54, 65);
    AddBonus(JR_Gold21, 63, 69);
    AddBonus(JR_Gold22, 63, 64);
    AddBonus(JR_Scroll, 50, 63);
    AddBonus(JR_MoodBonus, 51, 57);
    AddBonus(JR_MoodBonus, 49, 61);
    AddBonus(JR_MoodBonus, 46, 56);
    AddBonus(JR_Crystal24, 51, 69);
    AddBonus(JR_Crystal24, 56, 70);
    AddBonus(JR_Scroll, 64, 67);
    AddBonus(JR_Crystal24, 62, 57);
    AddBonus(JR_Crystal24, 54, 62);
    AddBonus(JR_MoodBonus, 63, 71);
    auto* pMazeFoot = AddDoor(JR_Door16, 81, 71, JR_Open);
    auto* pMazeTop = AddDoor(JR_Door16, 81, 56, JR_Open);
    pUpperCellDoor = AddDoor(JR_Door16, 78, 61, JR_Shut, {.alt_look = true});
    pLowerCellDoor = AddDoor(JR_Door16, 78, 63, JR_Shut, {.alt_look = true});
    auto* pLeverDoor = AddDoor(JR_Door16, 72, 61, JR_Open);
    auto* pEntrance = AddDoor(JR_Door16, 72, 67, JR_Open);
    auto* pHallDoor = AddDoor(JR_Door16, 78, 67, JR_Open);
    AddLight(JR_Light1, 76, 61);
    AddLight(JR_Light1, 76, 63);
    AddLight(JR_Light1, 76, 56);
    AddLight(JR_Light1, 76, 71);
    AddLight(JR_Light1, 58, 71);
    AddLight(JR_Light1, 56, 71);
    AddLight(JR_Light1, 62, 56);
    AddLight(JR_Light1, 60, 56);
    AddLight(JR_Light3, 63, 66);
    AddLight(JR_Light3, 63, 67);
    pPiece = AddPiece(72, 62);
    pDoorLever = AddSwitch(JR_Lever4, 74, 61, JR_Off);
    pPieceLever = AddSwitch(JR_Lever4, 74, 63, JR_Off);

    // The path runs from the hall door to the door lever, through the upper cell door to the maze
    // foot, and from the maze top through the lower cell door to the piece lever.
    Pair(pMazeFoot, pUpperCellDoor);
    Pair(pMazeTop, pLowerCellDoor);
    Pair(pLeverDoor, pHallDoor);
    MakeExit(pEntrance);
}

} // namespace

void JrLevelScript25(bool bStart)
{
    if (bStart)
        Build();

    // One lever moves two doors, so the script handles both directions itself instead of linking
    // the lever.
    if (TurnedOn(pDoorLever))
        Open(pUpperCellDoor, pLowerCellDoor);
    if (TurnedOff(pDoorLever))
        Shut(pUpperCellDoor, pLowerCellDoor);

    // The winner is spared the way back through the maze.
    if (TurnedOn(pPieceLever)) {
        Take(pPiece);
        // Replaces the target that Pair gave this door in Build. A new start adds the doors afresh
        // and pairs them again.
        LeadTo(pLowerCellDoor, pUpperCellDoor);
    }
}
