// Temple 5: three levers open paths through a field of stops. Beyond it is the door to a walled-in lever.
#include "temple/script.h"

namespace {

cJrBonus* pCrystal;
cJrDoor* pRoofDoor;
cJrPuzzlePiece* pPiece;
cJrStone *pShrineStone, *pSlab, *pPorchStone;
cJrStop *pLoftStop, *pCellStop;
cJrSwitch *pPieceLever, *pRightLever, *pMiddleLever, *pLeftLever, *pRoofLever, *pStopLever, *pTurnstile,
    *pCellLever;
std::array<cJrBonus*, 4> apHiddenGold;
std::array<cJrStop*, 20> apField;
std::array<cJrSwitch*, 3> apSlabLevers;

// The field has four columns of five stops; both are counted from 0, at the top left.
cJrStop* FieldStop(std::size_t nColumn, std::size_t nRow)
{
    // Column 2, row 1 is apField[11], the stop at 86, 62. Nothing checks the range: columns go up
    // to 3 and rows up to 4.
    return apField[nColumn * 5 + nRow];
}

// Works out the field from how the three levers stand, on each call, so the order in which they
// were thrown does not matter, except for the two stops that are only turned on. With all three
// on, as built, neither path is open and the field stays as Build made it.
void SetField()
{
    const bool bLeft = IsOn(pLeftLever);
    const bool bMiddle = IsOn(pMiddleLever);
    const bool bRight = IsOn(pRightLever);
    // The two paths exclude each other, since this one needs the middle lever on and the other
    // needs it off.
    const bool bLowPath = bRight && bMiddle && !bLeft;
    const bool bHighPath = !bMiddle && bLeft;

    // Off only with the right lever on and the left one off, whatever the middle one does. This
    // stop therefore opens before the rest of the low path.
    Set(FieldStop(0, 1), !bRight || bLeft);
    Set(FieldStop(0, 2), !bLowPath);
    Set(FieldStop(0, 4), !bLowPath);
    // This stop starts off. The low path turns it on, and no rule turns it off again, even when
    // the levers go back.
    if (bLowPath)
        TurnOn(FieldStop(1, 1));
    Set(FieldStop(1, 4), !bLowPath);
    Set(FieldStop(2, 1), !bHighPath);
    // The same holds here: this stop starts off and stays on once the high path has been set.
    if (bHighPath)
        TurnOn(FieldStop(3, 0));
    // Needs the right lever off as well. Left on with the other two off clears this stop; with the
    // right one on too, only the stop in column 2 is cleared.
    Set(FieldStop(3, 4), !bHighPath || bRight);
}

void Build()
{
    AddBonus(JR_Gold21, 56, 59);
    AddBonus(JR_Gold20, 64, 58);
    AddBonus(JR_Gold22, 74, 57);
    AddBonus(JR_MoodBonus, 68, 57);
    AddBonus(JR_Scroll, 55, 56);
    AddBonus(JR_Crystal24, 51, 55);
    pCrystal = AddBonus(JR_Crystal24, 45, 61);
    AddBonus(JR_Crystal24, 39, 58);
    apHiddenGold[0] = AddHiddenGold(41, 61, 1);
    apHiddenGold[1] = AddHiddenGold(43, 57, 1);
    apHiddenGold[2] = AddHiddenGold(47, 56, 1);
    apHiddenGold[3] = AddHiddenGold(49, 61, 1);
    // Starts shut while its lever starts off, though the rule opens the door for a lever that is
    // off. It takes two throws: on, then off.
    pRoofDoor = AddDoor(JR_Door16, 83, 57, JR_Shut);
    auto* pCellDoor = AddDoor(JR_Door16, 56, 62, JR_Shut);
    auto* pExit = AddDoor(JR_Door17, 41, 68, JR_Open);
    auto* pPortal = AddDoor(JR_Portal, 65, 72, JR_Shut);
    auto* pFarPortal = AddDoor(JR_Portal, 62, 72, JR_Shut);
    pPiece = AddPiece(46, 65);
    pShrineStone = AddStone(JR_WallStone, 43, 68, JR_Open);
    pSlab = AddStone(JR_Slab12, 66, 68, JR_Open);
    pPorchStone = AddStone(JR_WallStone, 38, 68, JR_Shut);
    apField[0] = AddStop(JR_Stop14, 82, 60, JR_On);
    apField[1] = AddStop(JR_Stop14, 82, 62, JR_On);
    apField[2] = AddStop(JR_Stop14, 82, 64, JR_On);
    apField[3] = AddStop(JR_Stop14, 82, 66, JR_On);
    apField[4] = AddStop(JR_Stop14, 82, 68, JR_On);
    apField[5] = AddStop(JR_Stop14, 84, 60, JR_On);
    apField[6] = AddStop(JR_Stop14, 84, 62, JR_Off);
    apField[7] = AddStop(JR_Stop14, 84, 64, JR_On);
    apField[8] = AddStop(JR_Stop14, 84, 66, JR_On);
    apField[9] = AddStop(JR_Stop14, 84, 68, JR_On);
    apField[10] = AddStop(JR_Stop14, 86, 60, JR_On);
    apField[11] = AddStop(JR_Stop14, 86, 62, JR_On);
    apField[12] = AddStop(JR_Stop14, 86, 64, JR_On);
    apField[13] = AddStop(JR_Stop14, 86, 66, JR_On);
    apField[14] = AddStop(JR_Stop14, 86, 68, JR_On);
    apField[15] = AddStop(JR_Stop14, 88, 60, JR_Off);
    apField[16] = AddStop(JR_Stop14, 88, 62, JR_On);
    apField[17] = AddStop(JR_Stop14, 88, 64, JR_On);
    apField[18] = AddStop(JR_Stop14, 88, 66, JR_On);
    apField[19] = AddStop(JR_Stop14, 88, 68, JR_On);
    pLoftStop = AddStop(JR_Stop14, 57, 56, JR_On);
    pCellStop = AddStop(JR_Stop14, 54, 62, JR_On);
    pPieceLever = AddSwitch(JR_Lever7, 46, 68, JR_Off);
    apSlabLevers[0] = AddSwitch(JR_Lever4, 57, 72, JR_Off);
    apSlabLevers[1] = AddSwitch(JR_Lever4, 58, 72, JR_Off);
    apSlabLevers[2] = AddSwitch(JR_Lever4, 59, 72, JR_Off);
    pRightLever = AddSwitch(JR_Lever5, 77, 60, JR_On);
    pMiddleLever = AddSwitch(JR_Lever5, 76, 60, JR_On);
    pLeftLever = AddSwitch(JR_Lever5, 75, 60, JR_On);
    pRoofLever = AddSwitch(JR_Lever4, 85, 57, JR_Off);
    pStopLever = AddSwitch(JR_Lever5, 68, 60, JR_On);
    pTurnstile = AddSwitch(JR_Turnstile, 63, 60, JR_Off);
    auto* pLoftLever = AddSwitch(JR_Lever5, 61, 56, JR_On);
    pCellLever = AddSwitch(JR_Lever4, 57, 62, JR_Off);
    auto* pPortalLever = AddSwitch(JR_Lever5, 66, 72, JR_On);

    Pair(pRoofDoor, pCellDoor);
    MakeExit(pExit);
    LeadTo(pPortal, pFarPortal);
    // This lever is linked to the cell's stop. The loft's stop is worked by pStopLever, together
    // with the cell's.
    Link(pLoftLever, pCellStop);
    Link(pPortalLever, pPortal);
}

} // namespace

void JrLevelScript05(bool bStart)
{
    if (bStart)
        Build();

    // No rule opens the slab again, so it is enough for the levers to stand like this in one call.
    if (IsOn(apSlabLevers[0]) && IsOff(apSlabLevers[1]) && IsOff(apSlabLevers[2]))
        Shut(pSlab);
    SetField();

    // The stone shuts as the piece is taken. Turning on pCellLever opens it again.
    if (TurnedOn(pPieceLever)) {
        Take(pPiece);
        Shut(pShrineStone);
    }

    // A slab lever that goes on drags those to its right along.
    if (TurnedOn(apSlabLevers[0]))
        TurnOn(apSlabLevers[1], apSlabLevers[2]);
    if (TurnedOn(apSlabLevers[1]))
        TurnOn(apSlabLevers[2]);

    if (HasChanged(pRoofLever))
        Set(pRoofDoor, IsOff(pRoofLever));
    // Turning this lever on does not bring the stops back; that is left to the turnstile.
    if (TurnedOff(pStopLever))
        TurnOff(pLoftStop, pCellStop);
    // Reacts to a change in either direction. It also puts the lever back on, so that it can be
    // turned off again to clear the stops. Standing below that rule, it wins if both apply in one
    // call.
    if (HasChanged(pTurnstile))
        TurnOn(pLoftStop, pCellStop, pStopLever);

    if (TurnedOn(pCellLever))
        Open(pPorchStone, pShrineStone);
    // Shuts the porch stone only; the shrine stone stays open.
    if (TurnedOff(pCellLever)) {
        Shut(pPorchStone);
        // Looked at only as the lever goes off. If the crystal is taken after that, the lever must
        // go on and off once more before the gold appears.
        if (IsTaken(pCrystal))
            Reveal(apHiddenGold[0], apHiddenGold[1], apHiddenGold[2], apHiddenGold[3]);
    }
}
