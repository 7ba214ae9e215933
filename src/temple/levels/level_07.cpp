// Temple 7: four doors lead out of a hall. Five levers in a field of forty-two open the way to the shrine's
// door.
#include "temple/script.h"

namespace {

cJrDoor *pAtticDoor, *pRoofDoor, *pHomeDoor;
cJrPuzzlePiece* pPiece;
cJrStone *pHallHatch, *pRoofHatch;
cJrStop* pVaultStop;
cJrSwitch *pKeyLever, *pUpperWestLever, *pLowerWestLever, *pLowerEastLever, *pUpperEastLever, *pRoofLever,
    *pLockLever, *pPieceLever, *pCellLever, *pTurnstile, *pVaultLever;
std::array<cJrBonus*, 4> apHiddenGold;
std::array<cJrDoor*, 4> apHallDoors;
// Lever i opens apHallDoors[i] and hangs in the same column, three rows above it.
std::array<cJrSwitch*, 4> apDoorLevers;

void Build()
{
    AddBonus(JR_Gold22, 57, 66);
    AddBonus(JR_Gold22, 55, 66);
    AddBonus(JR_Gold20, 79, 73);
    AddBonus(JR_Gold20, 80, 73);
    AddBonus(JR_Gold20, 81, 73);
    AddBonus(JR_MoodBonus, 56, 66);
    AddBonus(JR_Scroll, 61, 49);
    apHiddenGold[0] = AddHiddenGold(65, 70, 1);
    apHiddenGold[1] = AddHiddenGold(67, 70, 1);
    apHiddenGold[2] = AddHiddenGold(67, 73, 1);
    apHiddenGold[3] = AddHiddenGold(65, 73, 1);
    // Shut at first, while the doors they are paired with further down start open.
    apHallDoors[0] = AddDoor(JR_Door16, 57, 73, JR_Shut);
    apHallDoors[1] = AddDoor(JR_Door16, 62, 73, JR_Shut);
    apHallDoors[2] = AddDoor(JR_Door16, 70, 73, JR_Shut);
    apHallDoors[3] = AddDoor(JR_Door16, 74, 73, JR_Shut);
    pAtticDoor = AddDoor(JR_Door16, 55, 49, JR_Open, {.look = 1});
    // Doors that no rule opens, shuts or redirects are kept in locals, since only the wiring at
    // the end of Build needs them.
    auto* pWestDoor = AddDoor(JR_Door16, 51, 73, JR_Open);
    auto* pCellarDoor = AddDoor(JR_Door16, 75, 78, JR_Open);
    pRoofDoor = AddDoor(JR_Door16, 71, 49, JR_Shut);
    auto* pExit = AddDoor(JR_Door17, 68, 77, JR_Open);
    auto* pCellDoor = AddDoor(JR_Door17, 49, 62, JR_Open);
    auto* pShrineDoor = AddDoor(JR_Door17, 74, 67, JR_Open);
    pHomeDoor = AddDoor(JR_Door17, 83, 67, JR_Shut);
    AddLight(JR_Light1, 83, 65);
    AddLight(JR_Light1, 78, 65);
    AddLight(JR_Light1, 78, 62);
    AddLight(JR_Light1, 83, 62);
    AddLight(JR_Light1, 76, 78);
    AddLight(JR_Light1, 74, 78);
    AddLight(JR_Light1, 75, 73, JR_Off);
    AddLight(JR_Light1, 73, 73, JR_Off);
    AddLight(JR_Light1, 71, 73, JR_Off);
    AddLight(JR_Light1, 69, 73, JR_Off);
    AddLight(JR_Light1, 63, 73, JR_Off);
    AddLight(JR_Light1, 61, 73, JR_Off);
    AddLight(JR_Light1, 58, 73, JR_Off);
    AddLight(JR_Light1, 56, 73, JR_Off);
    AddLight(JR_Light2, 66, 48);
    AddLight(JR_Light1, 71, 48);
    AddLight(JR_Light3, 52, 77, JR_Off);
    AddLight(JR_Light3, 54, 81, JR_Off);
    AddLight(JR_Light3, 62, 78, JR_Off);
    AddLight(JR_Light3, 60, 81, JR_Off);
    AddLight(JR_Light2, 81, 72);
    pPiece = AddPiece(80, 63);
    pHallHatch = AddStone(JR_Slab12, 66, 73, JR_Shut);
    auto* pFieldHatch = AddStone(JR_Slab12, 66, 53, JR_Shut);
    pRoofHatch = AddStone(JR_Slab12, 66, 49, JR_Shut);
    pVaultStop = AddStop(JR_Stop14, 82, 73, JR_Off);
    auto* pHallLever = AddSwitch(JR_Lever4, 65, 77, JR_On);
    apDoorLevers[0] = AddSwitch(JR_Lever4, 57, 70, JR_Off);
    apDoorLevers[1] = AddSwitch(JR_Lever4, 62, 70, JR_Off);
    apDoorLevers[2] = AddSwitch(JR_Lever4, 70, 70, JR_Off);
    apDoorLevers[3] = AddSwitch(JR_Lever4, 74, 70, JR_Off);
    // The field starts here. The levers west of the middle start on and those east of it start
    // off, 21 of each. Only five are kept in variables; the others can be thrown, but no rule
    // reads them.
    AddSwitch(JR_Lever4, 49, 55, JR_On);
    AddSwitch(JR_Lever4, 52, 55, JR_On);
    AddSwitch(JR_Lever4, 52, 57, JR_On);
    AddSwitch(JR_Lever4, 55, 55, JR_On);
    // Starts on, so it has to be turned off before it can be turned on to try the combination.
    pKeyLever = AddSwitch(JR_Lever4, 55, 57, JR_On);
    AddSwitch(JR_Lever4, 55, 59, JR_On);
    AddSwitch(JR_Lever4, 58, 55, JR_On);
    AddSwitch(JR_Lever4, 58, 57, JR_On);
    pUpperWestLever = AddSwitch(JR_Lever4, 58, 59, JR_On);
    AddSwitch(JR_Lever4, 58, 61, JR_On);
    AddSwitch(JR_Lever4, 61, 55, JR_On);
    AddSwitch(JR_Lever4, 61, 57, JR_On);
    AddSwitch(JR_Lever4, 61, 59, JR_On);
    pLowerWestLever = AddSwitch(JR_Lever4, 61, 61, JR_On);
    AddSwitch(JR_Lever4, 61, 63, JR_On);
    AddSwitch(JR_Lever4, 64, 55, JR_On);
    AddSwitch(JR_Lever4, 64, 57, JR_On);
    AddSwitch(JR_Lever4, 64, 59, JR_On);
    AddSwitch(JR_Lever4, 64, 61, JR_On);
    AddSwitch(JR_Lever4, 64, 63, JR_On);
    AddSwitch(JR_Lever4, 64, 65, JR_On);
    AddSwitch(JR_Lever4, 68, 55, JR_Off);
    AddSwitch(JR_Lever4, 68, 57, JR_Off);
    pLowerEastLever = AddSwitch(JR_Lever4, 68, 59, JR_Off);
    AddSwitch(JR_Lever4, 68, 61, JR_Off);
    AddSwitch(JR_Lever4, 68, 63, JR_Off);
    AddSwitch(JR_Lever4, 68, 65, JR_Off);
    AddSwitch(JR_Lever4, 71, 55, JR_Off);
    AddSwitch(JR_Lever4, 71, 57, JR_Off);
    AddSwitch(JR_Lever4, 71, 59, JR_Off);
    AddSwitch(JR_Lever4, 71, 61, JR_Off);
    AddSwitch(JR_Lever4, 71, 63, JR_Off);
    AddSwitch(JR_Lever4, 74, 55, JR_Off);
    AddSwitch(JR_Lever4, 74, 57, JR_Off);
    AddSwitch(JR_Lever4, 74, 59, JR_Off);
    AddSwitch(JR_Lever4, 74, 61, JR_Off);
    pUpperEastLever = AddSwitch(JR_Lever4, 77, 55, JR_Off);
    AddSwitch(JR_Lever4, 77, 57, JR_Off);
    AddSwitch(JR_Lever4, 77, 59, JR_Off);
    AddSwitch(JR_Lever4, 80, 55, JR_Off);
    AddSwitch(JR_Lever4, 80, 57, JR_Off);
    AddSwitch(JR_Lever4, 83, 55, JR_Off);
    pRoofLever = AddSwitch(JR_Lever4, 68, 49, JR_Off);
    // Starts on and blocks the roof lever's rule until it is turned off.
    pLockLever = AddSwitch(JR_Lever4, 69, 49, JR_On);
    pPieceLever = AddSwitch(JR_Lever4, 78, 67, JR_Off);
    pCellLever = AddSwitch(JR_Lever4, 51, 62, JR_On);
    pTurnstile = AddSwitch(JR_Turnstile, 53, 49, JR_Off);
    auto* pFieldLever = AddSwitch(JR_Lever4, 52, 66, JR_On);
    pVaultLever = AddSwitch(JR_Lever5, 78, 73, JR_On);

    // Each hall door has its own far end: the west door, the cell, the cellar and the attic, in
    // that order.
    Pair(apHallDoors[0], pWestDoor);
    Pair(apHallDoors[1], pCellDoor);
    Pair(apHallDoors[2], pCellarDoor);
    Pair(apHallDoors[3], pAtticDoor);
    // The way from the roof to the shrine. The shrine's end is open from the start, so it is the
    // roof door that has to be opened.
    Pair(pRoofDoor, pShrineDoor);
    MakeExit(pExit);
    // One way, to the door that is the exit.
    LeadTo(pHomeDoor, pExit);
    Link(pHallLever, pHallHatch);
    Link(pFieldLever, pFieldHatch);
}

// True when the four levers have all left their first positions: the two eastern ones from off to
// on, the two western ones from on to off. The rest of the field does not count, so a wrong lever
// there does no harm.
bool IsCombinationSet()
{
    return IsOn(pUpperEastLever) && IsOn(pLowerEastLever) && IsOff(pUpperWestLever) && IsOff(pLowerWestLever);
}

} // namespace

void JrLevelScript07(bool bStart)
{
    if (bStart)
        Build();

    // The combination must already stand when the key lever is turned on. Setting the last of the
    // four afterwards does nothing until the key lever goes off and on again. Once open, the hatch
    // is not shut by any rule.
    if (IsCombinationSet() && TurnedOn(pKeyLever))
        Open(pRoofHatch);

    // The last door's lever has to be thrown back again.
    for (std::size_t i = 0; i < 3; ++i)
        if (TurnedOn(apDoorLevers[i]))
            Open(apHallDoors[i]);
    // This lever starts off like the others, so it takes two throws, on and then off, to open the
    // attic's door.
    if (TurnedOff(apDoorLevers[3]))
        Open(apHallDoors[3]);

    // The roof lever starts off, so it too must go on and then off, and the lock lever must be off
    // by the time of that second throw. If it is not, the roof lever has to be thrown twice more.
    if (IsOff(pLockLever) && TurnedOff(pRoofLever))
        Open(pRoofDoor);
    if (TurnedOn(pPieceLever))
        Take(pPiece);

    // The lever starts on, so this comes with its second throw at the earliest. The gold appears,
    // but the short way home shuts, and so does the hatch in the hall.
    if (TurnedOn(pCellLever)) {
        Reveal(apHiddenGold[0], apHiddenGold[1], apHiddenGold[2], apHiddenGold[3]);
        Shut(pHomeDoor, pHallHatch);
    }
    // Opens the door that leads to the exit. Leaving the lever off keeps it open, at the price of
    // the hidden gold.
    if (TurnedOff(pCellLever))
        Open(pHomeDoor);

    // Only the turn to on counts. Turning it off again neither opens the attic's door nor clears
    // the stop.
    if (TurnedOn(pTurnstile)) {
        Shut(pAtticDoor);
        TurnOn(pVaultStop);
    }
    // Either throw turns the stop on. It starts off, and no rule turns it off, so leaving both
    // this lever and the turnstile alone keeps it off.
    if (HasChanged(pVaultLever))
        TurnOn(pVaultStop);
}
