// Temple 44: two plates choose the vault that the entrance leads to. The lever in one of them opens the
// portals.
#include "temple/script.h"

namespace {

// Gives one door four meanings, chosen anew on each call from the state of two plates. The vault
// doors lead back to pEntrance whatever the plates say, so a dwarf inside can return after they
// are released. The portals form a separate way, from the cellar to the chamber and on to the
// entrance.
cJrDoor *pEntrance, *pGoldDoor, *pLeverDoor, *pScrollDoor, *pCellarPortal;
cJrSwitch *pLeftPlate, *pRightPlate, *pPortalLever;

void Build()
{
    AddBonus(JR_Gold22, 41, 65);
    AddBonus(JR_Scroll, 41, 71);
    pEntrance = AddDoor(JR_Door16, 40, 60, JR_Open);
    pGoldDoor = AddDoor(JR_Door16, 39, 65, JR_Open);
    pLeverDoor = AddDoor(JR_Door16, 39, 68, JR_Open);
    pScrollDoor = AddDoor(JR_Door16, 39, 71, JR_Open);
    pCellarPortal = AddDoor(JR_Portal, 32, 68, JR_Shut);
    auto* pChamberPortal = AddDoor(JR_Portal, 28, 60, JR_Shut);
    AddLight(JR_Light1, 39, 60);
    AddLight(JR_Light1, 33, 60);
    AddLight(JR_Light1, 31, 60);
    AddLight(JR_Light1, 40, 65);
    AddLight(JR_Light1, 40, 68);
    AddLight(JR_Light1, 40, 71);
    AddLight(JR_Light1, 32, 67);
    AddLight(JR_Light1, 27, 60);
    AddLight(JR_Light1, 23, 58);
    AddLight(JR_Light1, 26, 58);
    auto* pPiece = AddPiece(24, 58);
    pLeftPlate = AddSwitch(JR_Plate9, 31, 68, JR_Off);
    pRightPlate = AddSwitch(JR_Plate9, 33, 68, JR_Off);
    auto* pPieceLever = AddSwitch(JR_Lever4, 22, 60, JR_Off);
    pPortalLever = AddSwitch(JR_Lever4, 41, 68, JR_Off);

    MakeExit(pEntrance);
    LeadTo(pGoldDoor, pEntrance);
    LeadTo(pLeverDoor, pEntrance);
    LeadTo(pScrollDoor, pEntrance);
    LeadTo(pCellarPortal, pChamberPortal);
    LeadTo(pChamberPortal, pEntrance);
    Link(pPieceLever, pPiece);
}

} // namespace

void JrLevelScript44(bool bStart)
{
    if (bStart)
        Build();

    // The left plate alone chooses the gold, the right alone the lever, both together the scroll.
    // With neither held, the entrance is the way out of the temple, so a dwarf who is to reach a
    // vault needs another on the plates as he enters.
    if (IsOn(pLeftPlate))
        LeadTo(pEntrance, IsOn(pRightPlate) ? pScrollDoor : pGoldDoor);
    else if (IsOn(pRightPlate))
        LeadTo(pEntrance, pLeverDoor);
    else
        MakeExit(pEntrance);

    if (TurnedOn(pPortalLever))
        Open(pCellarPortal);
}
