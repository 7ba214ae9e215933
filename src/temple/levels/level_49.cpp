// Temple 49: one dwarf opens the trapdoor for another. The cellar's plate takes the piece and, when left,
// opens a way out.
#include "temple/script.h"

namespace {

cJrDoor* pCellarExit;
cJrPuzzlePiece* pPiece;
cJrStone* pTrapdoor;
cJrSwitch *pCellarPlate, *pHallPlate;

void Build()
{
    AddBonus(JR_Scroll, 23, 70);
    AddBonus(JR_MoodBonus, 30, 60);
    AddBonus(JR_MoodBonus, 34, 60);
    AddBonus(JR_MoodBonus, 38, 60);
    auto* pEntrance = AddDoor(JR_Door17, 26, 60, JR_Open);
    pCellarExit = AddDoor(JR_Door17, 34, 70, JR_Shut);
    AddLight(JR_Light1, 24, 59);
    AddLight(JR_Light1, 28, 59);
    AddLight(JR_Light1, 32, 59);
    AddLight(JR_Light1, 36, 59);
    AddLight(JR_Light1, 40, 59);
    AddLight(JR_Light2, 26, 68);
    AddLight(JR_Light2, 30, 68);
    pPiece = AddPiece(33, 65);
    pTrapdoor = AddStone(JR_Slab11, 24, 60, JR_Shut);
    pCellarPlate = AddSwitch(JR_Plate9, 33, 68, JR_Off);
    pHallPlate = AddSwitch(JR_Plate9, 41, 60, JR_Off);

    MakeExit(pEntrance);
    MakeExit(pCellarExit);
}

} // namespace

void JrLevelScript49(bool bStart)
{
    if (bStart)
        Build();

    // At the first press Shut changes nothing, since the exit starts that way. It matters from the
    // second press on, when leaving the plate has already opened the exit.
    if (TurnedOn(pCellarPlate)) {
        Take(pPiece);
        Shut(pCellarExit);
    }
    if (TurnedOff(pCellarPlate))
        Open(pCellarExit);

    // Set gets true while the plate is off, as at the start, when the trapdoor is shut. Stepping
    // on opens it and stepping off shuts it. The plate is at column 41 and the trapdoor at 24,
    // hence the need for two dwarfs.
    if (HasChanged(pHallPlate))
        Set(pTrapdoor, IsOff(pHallPlate));
}
