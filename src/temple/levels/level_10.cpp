// Temple 10: three plates of a field of twenty must be held while the lever is thrown.
#include "temple/script.h"

namespace {

// Build fills these pointers, and later calls of the script work through them, so the first call
// must be made with bStart set. Doors, levers and stops that are needed for wiring alone stay
// local to Build.
cJrBonus* pCrystal;
cJrDoor *pUpperDoor, *pGalleryDoor;
cJrPuzzlePiece* pPiece;
cJrStone* pExitStone;
cJrSwitch *pUpperPlate, *pMiddlePlate, *pLowerPlate, *pPieceLever, *pLoftLever;
std::array<cJrBonus*, 3> apHiddenGold;

// Everything is added first and wired afterwards, because Hide, Pair and Link need the pointers
// that the Add calls return.
void Build()
{
    AddBonus(JR_Gold22, 43, 66);
    AddBonus(JR_MoodBonus, 20, 62);
    AddBonus(JR_MoodBonus, 18, 62);
    AddBonus(JR_Scroll, 19, 62);
    AddBonus(JR_MoodBonus, 43, 64);
    pCrystal = AddBonus(JR_Crystal24, 28, 62);
    apHiddenGold[0] = AddHiddenGold(44, 69, 1);
    apHiddenGold[1] = AddHiddenGold(42, 69, 1);
    apHiddenGold[2] = AddHiddenGold(36, 68, 1);
    pUpperDoor = AddDoor(JR_Door16, 34, 59, JR_Shut);
    pGalleryDoor = AddDoor(JR_Door16, 34, 62, JR_Shut);
    auto* pCellarDoor = AddDoor(JR_Door16, 46, 69, JR_Open);
    auto* pLoftDoor = AddDoor(JR_Door16, 27, 57, JR_Open);
    auto* pExit = AddDoor(JR_Door17, 19, 68, JR_Open);
    AddLight(JR_Light2, 29, 60);
    AddLight(JR_Light2, 23, 60);
    AddLight(JR_Light1, 22, 62);
    AddLight(JR_Light1, 30, 62);
    AddLight(JR_Light2, 26, 62);
    AddLight(JR_Light2, 41, 63);
    pPiece = AddPiece(23, 66);
    pExitStone = AddStone(JR_WallStone, 21, 68, JR_Open);
    auto* pLoftSlab = AddStone(JR_Slab11, 26, 57, JR_Open);
    auto* pLadderStop = AddStop(JR_LadderStop, 37, 67, JR_On);
    auto* pGalleryStop = AddStop(JR_Stop13, 21, 62, JR_On);
    AddSwitch(JR_Plate8, 34, 65, JR_Off);
    AddSwitch(JR_Plate8, 33, 65, JR_Off);
    AddSwitch(JR_Plate8, 32, 65, JR_Off);
    AddSwitch(JR_Plate8, 31, 65, JR_Off);
    AddSwitch(JR_Plate8, 30, 65, JR_Off);
    AddSwitch(JR_Plate8, 34, 66, JR_Off);
    // Of the twenty plates, the script keeps only those at (33, 66), (33, 67) and (31, 68). The
    // other seventeen are added without a pointer, so standing on them has no effect on the checks
    // below.
    pUpperPlate = AddSwitch(JR_Plate8, 33, 66, JR_Off);
    AddSwitch(JR_Plate8, 32, 66, JR_Off);
    AddSwitch(JR_Plate8, 31, 66, JR_Off);
    AddSwitch(JR_Plate8, 30, 66, JR_Off);
    AddSwitch(JR_Plate8, 34, 67, JR_Off);
    AddSwitch(JR_Plate8, 32, 67, JR_Off);
    pMiddlePlate = AddSwitch(JR_Plate8, 33, 67, JR_Off);
    AddSwitch(JR_Plate8, 31, 67, JR_Off);
    AddSwitch(JR_Plate8, 30, 67, JR_Off);
    AddSwitch(JR_Plate8, 34, 68, JR_Off);
    AddSwitch(JR_Plate8, 33, 68, JR_Off);
    AddSwitch(JR_Plate8, 32, 68, JR_Off);
    pLowerPlate = AddSwitch(JR_Plate8, 31, 68, JR_Off);
    AddSwitch(JR_Plate8, 30, 68, JR_Off);
    auto* pCellarLever = AddSwitch(JR_Lever5, 43, 69, JR_On);
    pPieceLever = AddSwitch(JR_Lever4, 26, 68, JR_Off);
    auto* pGalleryLever = AddSwitch(JR_Lever5, 23, 62, JR_Off);
    pLoftLever = AddSwitch(JR_Lever4, 25, 57, JR_Off);
    auto* pTowerLever = AddSwitch(JR_Lever4, 44, 63, JR_Off);

    Hide(pCrystal, 1);
    Pair(pUpperDoor, pGalleryDoor);
    Pair(pCellarDoor, pLoftDoor);
    MakeExit(pExit);
    Link(pCellarLever, pLadderStop);
    Link(pGalleryLever, pGalleryStop);
    Link(pTowerLever, pLoftSlab);
}

} // namespace

void JrLevelScript10(bool bStart)
{
    if (bStart)
        Build();

    // This is read afresh on each call and used for both directions of the lever. The plates count
    // only in the call in which the lever changes: stepping on them afterwards does nothing until
    // the next throw.
    const bool bPlatesHeld = IsOn(pLowerPlate) && IsOn(pUpperPlate) && IsOn(pMiddlePlate);
    if (TurnedOn(pPieceLever)) {
        // The stone and both doors shut whether or not the plates are held, so a throw without
        // them closes the ways and leaves the piece where it is.
        Shut(pExitStone, pUpperDoor, pGalleryDoor);
        if (bPlatesHeld)
            Take(pPiece);
    }
    if (TurnedOff(pPieceLever)) {
        // The doors come back without the plates, but the stone does not. If a plate is free at
        // this moment, the lever must go on and off again with all three held.
        Open(pUpperDoor, pGalleryDoor);
        if (bPlatesHeld)
            Open(pExitStone);
    }

    if (TurnedOn(pLoftLever))
        Reveal(apHiddenGold[0], apHiddenGold[1], apHiddenGold[2], pCrystal);
}
