// Temple 43: one dwarf holds the treasury's door for another. Once the gold is gone, a portal leads to the
// lever.
#include "temple/script.h"

#include <algorithm>
#include <array>

namespace {

// Couples the hall door to a plate, so that the paired way to the treasury is open only while the
// plate is held. The same plate triggers the portal, and the moment of its release is when the
// gold is counted.
cJrDoor *pHallDoor, *pPortal;
cJrSwitch* pPlate;
std::array<cJrBonus*, 3> apGold;

void Build()
{
    apGold[0] = AddBonus(JR_Gold22, 35, 64);
    apGold[1] = AddBonus(JR_Gold22, 33, 64);
    apGold[2] = AddBonus(JR_Gold22, 31, 64);
    auto* pExit = AddDoor(JR_Door16, 29, 61, JR_Open);
    pHallDoor = AddDoor(JR_Door16, 35, 61, JR_Shut);
    auto* pTreasuryDoor = AddDoor(JR_Door16, 29, 64, JR_Open);
    auto* pChamberDoor = AddDoor(JR_Door16, 29, 67, JR_Open);
    pPortal = AddDoor(JR_Portal, 31, 61, JR_Shut);
    AddLight(JR_Light1, 29, 60);
    AddLight(JR_Light1, 35, 60);
    AddLight(JR_Light1, 35, 63);
    AddLight(JR_Light1, 29, 63);
    AddLight(JR_Light1, 29, 66);
    auto* pPiece = AddPiece(35, 66);
    auto* pPieceLever = AddSwitch(JR_Lever4, 31, 67, JR_Off);
    pPlate = AddSwitch(JR_Plate9, 33, 61, JR_Off);

    MakeExit(pExit);
    Pair(pHallDoor, pTreasuryDoor);
    Pair(pChamberDoor, pPortal);
    Link(pPieceLever, pPiece);
}

} // namespace

void JrLevelScript43(bool bStart)
{
    if (bStart)
        Build();

    if (TurnedOn(pPlate))
        Open(pHallDoor);
    if (TurnedOff(pPlate)) {
        Shut(pHallDoor);
        // Tested only on release. If the last gold is taken after the plate has been left, the
        // portal stays shut until someone steps on the plate and off it again.
        if (std::ranges::all_of(apGold, IsTaken))
            Open(pPortal);
    }
}
