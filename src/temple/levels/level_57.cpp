// Temple 57: one dwarf holds the trapdoor shut for another, and must stay until that one has opened a way
// out.
#include "temple/script.h"

namespace {

cJrBlocker* pBlocker;
cJrDoor* pChamberExit;
cJrPuzzlePiece* pPiece;
cJrSwitch *pPieceLever, *pHallPlate, *pPitPlate;

void Build()
{
    pBlocker = AddBlocker(JR_Blocker28, 27, 61, JR_Shut);
    AddBonus(JR_Gold21, 31, 66);
    AddBonus(JR_Scroll, 25, 66);
    auto* pEntrance = AddDoor(JR_Door17, 32, 61, JR_Open);
    pChamberExit = AddDoor(JR_Portal, 35, 67, JR_Shut);
    AddLight(JR_Light1, 28, 61);
    AddLight(JR_Light1, 26, 61);
    AddLight(JR_Light1, 32, 60);
    AddLight(JR_Light1, 30, 63);
    AddLight(JR_Light1, 35, 66);
    pPiece = AddPiece(39, 62);
    auto* pTrapdoor = AddStone(JR_Slab11, 34, 63, JR_Open);
    pPieceLever = AddSwitch(JR_Lever4, 39, 67, JR_Off);
    pHallPlate = AddSwitch(JR_Plate9, 31, 61, JR_Off);
    pPitPlate = AddSwitch(JR_Plate9, 32, 66, JR_Off);

    MakeExit(pEntrance);
    MakeExit(pChamberExit);
    Link(pHallPlate, pTrapdoor);
}

} // namespace

void JrLevelScript57(bool bStart)
{
    if (bStart)
        Build();

    // The lever starts off, so the way out costs two pulls: the first takes the piece, the second
    // opens the portal, and only if the hall's plate is held at that moment. If it is not, the
    // lever must go on and off once more.
    if (IsOn(pHallPlate) && TurnedOff(pPieceLever))
        Open(pChamberExit);
    if (TurnedOn(pPieceLever))
        Take(pPiece);
    // Nothing here shuts the blocker again, so one step on the pit's plate is enough.
    if (TurnedOn(pPitPlate))
        Open(pBlocker);
}
