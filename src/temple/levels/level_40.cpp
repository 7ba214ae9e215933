// Temple 40: two settings of three turnstiles each lay one half of the bridge to the lever.
#include "temple/script.h"

namespace {

// Both slabs start open, and shutting them makes the bridge. Each is shut by its own setting of
// the same three turnstiles, and nothing opens it again, so the halves can be laid one after the
// other.
cJrStone *pFarSlab, *pNearSlab;
cJrSwitch *pTopTurnstile, *pMiddleTurnstile, *pBottomTurnstile;

void Build()
{
    AddBonus(JR_Gold21, 26, 60);
    AddBonus(JR_MoodBonus, 34, 60);
    auto* pExit = AddDoor(JR_Door16, 34, 58, JR_Open);
    AddLight(JR_Light1, 34, 57);
    AddLight(JR_Light1, 31, 60);
    AddLight(JR_Light1, 28, 60);
    AddLight(JR_Light1, 29, 67);
    AddLight(JR_Light1, 38, 58);
    AddLight(JR_Light1, 38, 60);
    AddLight(JR_Light1, 25, 60);
    AddLight(JR_Light1, 29, 63);
    auto* pPiece = AddPiece(29, 58);
    pFarSlab = AddStone(JR_Slab11, 29, 60, JR_Open);
    pNearSlab = AddStone(JR_Slab11, 30, 60, JR_Open);
    auto* pPieceLever = AddSwitch(JR_Lever4, 24, 60, JR_On);
    pTopTurnstile = AddSwitch(JR_Turnstile, 37, 64, JR_Off);
    pMiddleTurnstile = AddSwitch(JR_Turnstile, 37, 65, JR_Off);
    pBottomTurnstile = AddSwitch(JR_Turnstile, 37, 66, JR_Off);

    MakeExit(pExit);
    Link(pPieceLever, pPiece);
}

} // namespace

void JrLevelScript40(bool bStart)
{
    if (bStart)
        Build();

    if (IsOff(pTopTurnstile) && IsOn(pMiddleTurnstile) && IsOn(pBottomTurnstile))
        Shut(pFarSlab);
    // The top and bottom turnstiles must be the opposite of the setting above. From all off,
    // passing the middle and bottom ones shuts pFarSlab; passing the top and bottom ones after
    // that gives on, on, off and shuts pNearSlab.
    if (IsOn(pTopTurnstile) && IsOn(pMiddleTurnstile) && IsOff(pBottomTurnstile))
        Shut(pNearSlab);
}
