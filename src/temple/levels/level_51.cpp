// Temple 51: a chain of four levers. The cellar's opens the west stone and, once the one behind it has shut
// the trapdoor, the portals to the loft, whose lever opens the way to the last.
#include "temple/script.h"

#include <array>

namespace {

cJrBonus *pPitGold, *pPassageGold;
cJrDoor *pLoftPortal, *pCellarPortal, *pChamberExit;
cJrPuzzlePiece* pPiece;
cJrSwitch *pCellarLever, *pPieceLever, *pWestLever;
// Gathered so that one loop in Build can spread their light; the script does not touch them later.
std::array<cJrLight*, 8> apFarLights;

void Build()
{
    AddBonus(JR_Gold20, 51, 64);
    AddBonus(JR_Scroll, 64, 61);
    AddBonus(JR_MoodBonus, 67, 66);
    pPitGold = AddHiddenGold(66, 66, 2);
    pPassageGold = AddHiddenGold(61, 64, 2);
    auto* pEntrance = AddDoor(JR_Door17, 56, 62, JR_Open);
    pLoftPortal = AddDoor(JR_Portal, 62, 61, JR_Shut, {.look = 1});
    pCellarPortal = AddDoor(JR_Portal, 59, 68, JR_Shut, {.look = 1});
    pChamberExit = AddDoor(JR_Portal, 74, 68, JR_Shut, {.look = 1});
    AddLight(JR_Light1, 58, 61);
    AddLight(JR_Light1, 55, 61);
    AddLight(JR_Light1, 73, 64);
    AddLight(JR_Light3, 68, 68);
    AddLight(JR_Light1, 51, 63);
    apFarLights[0] = AddLight(JR_Light2, 72, 59);
    apFarLights[1] = AddLight(JR_Light1, 75, 60);
    apFarLights[2] = AddLight(JR_Light1, 80, 67);
    apFarLights[3] = AddLight(JR_Light1, 80, 65);
    apFarLights[4] = AddLight(JR_Light1, 64, 68);
    apFarLights[5] = AddLight(JR_Light2, 51, 68);
    apFarLights[6] = AddLight(JR_Light1, 48, 66);
    apFarLights[7] = AddLight(JR_Light2, 49, 60);
    pPiece = AddPiece(75, 62);
    auto* pTrapdoor = AddStone(JR_Slab11, 68, 64, JR_Open);
    auto* pWestStone = AddStone(JR_WallStone, 53, 64, JR_Shut);
    auto* pEastStone = AddStone(JR_WallStone, 77, 64, JR_Shut);
    pCellarLever = AddSwitch(JR_Lever4, 55, 68, JR_Off);
    pPieceLever = AddSwitch(JR_Lever4, 76, 68, JR_Off);
    pWestLever = AddSwitch(JR_Lever4, 49, 64, JR_Off);
    auto* pLoftLever = AddSwitch(JR_Lever4, 69, 61, JR_Off);

    MakeExit(pEntrance);
    Pair(pLoftPortal, pCellarPortal);
    // It becomes an exit while still shut, so the piece's lever only has to open it.
    MakeExit(pChamberExit);
    for (const cJrLight* pLight : apFarLights)
        SpreadLight(pLight);
    Link(pCellarLever, pWestStone);
    Link(pWestLever, pTrapdoor);
    Link(pLoftLever, pEastStone);
}

} // namespace

void JrLevelScript51(bool bStart)
{
    if (bStart)
        Build();

    // The west lever counts as it stands, the cellar's only at the moment it changes. A party that
    // pulls the cellar's first, to open the west stone, and then the west one finds the portals
    // still shut. The cellar's must go off, which asks for a Shut that changes nothing, and on
    // again, which opens both.
    if (IsOn(pWestLever) && TurnedOn(pCellarLever))
        Open(pLoftPortal, pCellarPortal);
    // With the west lever off neither test passes, and the portals stay as they are whatever the
    // cellar's lever does. Its link to the west stone does not depend on this.
    if (IsOn(pWestLever) && TurnedOff(pCellarLever))
        Shut(pLoftPortal, pCellarPortal);

    // No branch answers this lever going off, so pulling it back leaves the exit open.
    if (TurnedOn(pPieceLever)) {
        Take(pPiece);
        Open(pChamberExit);
        Reveal(pPitGold, pPassageGold);
    }
}
