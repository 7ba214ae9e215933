// Temple 56: a portal leads to the plate that takes the piece when it is left. The cellar's plate turns the
// entrance into the way to a vault, and leaves it shut.
#include "temple/script.h"

#include <array>

namespace {

cJrDoor *pEntrance, *pCellarPortal, *pVaultPortal;
cJrSwitch *pCellarPlate, *pPiecePlate, *pLightLever;
std::array<cJrLight*, 3> apDarkLights;

void Build()
{
    AddBonus(JR_Gold21, 26, 63);
    AddBonus(JR_Gold21, 35, 61);
    pEntrance = AddDoor(JR_Door16, 22, 60, JR_Open, {.look = 2});
    pCellarPortal = AddDoor(JR_Portal, 31, 68, JR_Shut, {.look = 1});
    auto* pLoftPortal = AddDoor(JR_Portal, 33, 60, JR_Shut, {.look = 1});
    pVaultPortal = AddDoor(JR_Portal, 28, 63, JR_Shut, {.look = 1});
    AddLight(JR_Light1, 29, 60);
    apDarkLights[0] = AddLight(JR_Light2, 36, 64, JR_Off);
    apDarkLights[1] = AddLight(JR_Light2, 34, 64, JR_Off);
    apDarkLights[2] = AddLight(JR_Light2, 32, 64, JR_Off);
    auto* pPiece = AddPiece(39, 66);
    auto* pPortalLever = AddSwitch(JR_Lever4, 28, 67, JR_Off);
    pCellarPlate = AddSwitch(JR_Plate9, 33, 68, JR_Off);
    pPiecePlate = AddSwitch(JR_Plate9, 40, 63, JR_Off);
    pLightLever = AddSwitch(JR_Lever4, 40, 68, JR_Off);

    MakeExit(pEntrance);
    Pair(pCellarPortal, pLoftPortal);
    LeadTo(pVaultPortal, pEntrance);
    Link(pPortalLever, pCellarPortal);
    Link(pPiecePlate, pPiece);
}

} // namespace

void JrLevelScript56(bool bStart)
{
    if (bStart)
        Build();

    if (TurnedOn(pCellarPlate)) {
        Open(pVaultPortal);
        LeadTo(pEntrance, pVaultPortal);
    }
    if (TurnedOff(pCellarPlate)) {
        Shut(pVaultPortal);
        MakeExit(pEntrance);
    }

    // From here on the portal's lever works the entrance too.
    if (TurnedOn(pPiecePlate))
        LeadTo(pCellarPortal, pEntrance);

    if (TurnedOn(pLightLever))
        for (cJrLight* pLight : apDarkLights)
            TurnOn(pLight);
}
