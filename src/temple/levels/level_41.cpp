// Temple 41: one turnstile shuts the exit and another opens it. The lever takes the piece at its second pull.
#include "temple/script.h"

namespace {

cJrDoor* pExit;
cJrSwitch *pNearTurnstile, *pFarTurnstile;

void Build()
{
    AddBonus(JR_Gold21, 32, 68);
    AddBonus(JR_Gold22, 31, 68);
    AddBonus(JR_Gold20, 37, 68);
    AddBonus(JR_MoodBonus, 30, 63);
    AddBonus(JR_MoodBonus, 33, 63);
    AddBonus(JR_Scroll, 34, 66);
    pExit = AddDoor(JR_Door16, 26, 68, JR_Open);
    AddLight(JR_Light1, 28, 67);
    AddLight(JR_Light1, 35, 67);
    AddLight(JR_Light1, 31, 63);
    AddLight(JR_Light1, 32, 63);
    auto* pPiece = AddPiece(31, 60);
    pNearTurnstile = AddSwitch(JR_Turnstile, 29, 68, JR_Off);
    pFarTurnstile = AddSwitch(JR_Turnstile, 34, 68, JR_Off);
    auto* pPieceLever = AddSwitch(JR_Lever5, 31, 64, JR_Off);

    MakeExit(pExit);
    Link(pPieceLever, pPiece);
}

} // namespace

void JrLevelScript41(bool bStart)
{
    if (bStart)
        Build();

    if (HasChanged(pNearTurnstile))
        Shut(pExit);
    if (HasChanged(pFarTurnstile))
        Open(pExit);
}
