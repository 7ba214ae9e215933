// Temple 48: the plate behind the portals takes the piece only while they are shut, so a second dwarf must
// lock the first one in.
#include "temple/script.h"

#include <array>

namespace {

cJrDoor* pGalleryPortal;
cJrPuzzlePiece* pPiece;
cJrSwitch *pTrapLever, *pPortalLever, *pPlate;
std::array<cJrBonus*, 3> apHiddenGold;

void Build()
{
    apHiddenGold[0] = AddHiddenGold(31, 67, 2);
    apHiddenGold[1] = AddHiddenGold(35, 62, 2);
    apHiddenGold[2] = AddHiddenGold(27, 67, 2);
    auto* pExit = AddDoor(JR_Door16, 29, 67, JR_Open, {.look = 2});
    auto* pBlindDoor = AddDoor(JR_Door16, 25, 60, JR_Open, {.look = 2});
    auto* pWestDoor = AddDoor(JR_Door16, 23, 64, JR_Open, {.look = 2});
    auto* pDoorToWest = AddDoor(JR_Door16, 31, 60, JR_Open, {.look = 2});
    auto* pDoorToBlind = AddDoor(JR_Door16, 29, 60, JR_Open, {.look = 2});
    auto* pHallDoor = AddDoor(JR_Door16, 35, 67, JR_Shut, {.look = 2});
    auto* pGalleryDoor = AddDoor(JR_Door16, 43, 62, JR_Open, {.look = 2});
    pGalleryPortal = AddDoor(JR_Portal, 41, 62, JR_Shut, {.look = 1});
    auto* pChamberPortal = AddDoor(JR_Portal, 41, 68, JR_Shut, {.look = 1});
    AddLight(JR_Light1, 31, 64);
    AddLight(JR_Light1, 29, 64);
    AddLight(JR_Light1, 21, 60);
    AddLight(JR_Light1, 19, 64);
    AddLight(JR_Light1, 33, 62);
    AddLight(JR_Light1, 37, 62);
    pPiece = AddPiece(40, 66);
    auto* pTrapdoor = AddStone(JR_Slab11, 31, 62, JR_Open);
    auto* pDoorLever = AddSwitch(JR_Lever4, 25, 67, JR_Off);
    pTrapLever = AddSwitch(JR_Lever4, 39, 62, JR_Off);
    pPortalLever = AddSwitch(JR_Lever4, 19, 66, JR_Off);
    pPlate = AddSwitch(JR_Plate9, 40, 68, JR_Off);

    MakeExit(pExit);
    Pair(pBlindDoor, pDoorToBlind);
    Pair(pWestDoor, pDoorToWest);
    Pair(pHallDoor, pGalleryDoor);
    Pair(pGalleryPortal, pChamberPortal);
    Link(pDoorLever, pHallDoor);
    Link(pTrapLever, pTrapdoor);
}

} // namespace

void JrLevelScript48(bool bStart)
{
    if (bStart)
        Build();

    // The lever starts off, so the gold costs two pulls: the first turns it on and works the
    // trapdoor by its link, the second turns it off and gets here.
    if (TurnedOff(pTrapLever))
        for (cJrBonus* pGold : apHiddenGold)
            Reveal(pGold);

    // Set gets true while the lever is off, which fits the start: lever off, portal shut. One pull
    // opens it, the next shuts it again. Between pulls the portal is left alone.
    if (HasChanged(pPortalLever))
        Set(pGalleryPortal, IsOff(pPortalLever));
    // The plate counts at the moment it is pressed, the lever as it stands. A dwarf already on the
    // plate when the lever goes off gets nothing; he must step off and on again with the lever
    // still off.
    if (TurnedOn(pPlate) && IsOff(pPortalLever))
        Take(pPiece);
}
