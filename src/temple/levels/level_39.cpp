// Temple 39: a turnstile opens a trapdoor before the lever. Passing it again shuts the trap, but only while
// the pit has no way out.
#include "temple/script.h"

namespace {

// Ties a trapdoor to a turnstile and a pair of doors to a lever, and lets the lever's state decide
// whether the trap may shut again. Build's starting states agree with the script: turnstile on and
// trap shut, lever off and doors shut.
cJrDoor* pCellarDoor;
cJrStone* pTrapdoor;
cJrSwitch *pDoorLever, *pTurnstile;

void Build()
{
    AddBonus(JR_MoodBonus, 28, 67);
    auto* pExit = AddDoor(JR_Door16, 23, 63, JR_Open);
    pCellarDoor = AddDoor(JR_Door16, 33, 67, JR_Shut, {.alt_look = true});
    auto* pPitDoor = AddDoor(JR_Door16, 35, 68, JR_Shut, {.alt_look = true});
    AddLight(JR_Light2, 29, 62);
    AddLight(JR_Light1, 26, 67);
    AddLight(JR_Light1, 32, 67);
    AddLight(JR_Light1, 26, 63);
    AddLight(JR_Light1, 37, 63);
    AddLight(JR_Light1, 35, 67);
    AddLight(JR_Light1, 37, 67);
    AddLight(JR_Light1, 24, 63);
    auto* pPiece = AddPiece(31, 61);
    pTrapdoor = AddStone(JR_Slab12, 36, 63, JR_Shut);
    auto* pPieceLever = AddSwitch(JR_Lever4, 39, 63, JR_On);
    pDoorLever = AddSwitch(JR_Lever4, 30, 67, JR_Off);
    pTurnstile = AddSwitch(JR_Turnstile, 34, 63, JR_On);

    MakeExit(pExit);
    Pair(pCellarDoor, pPitDoor);
    Link(pPieceLever, pPiece);
}

} // namespace

void JrLevelScript39(bool bStart)
{
    if (bStart)
        Build();

    // Set shuts on true, so the doors are open while the lever is on. Setting pCellarDoor is
    // enough, as Pair joins the pit's door to it.
    if (HasChanged(pDoorLever))
        Set(pCellarDoor, IsOff(pDoorLever));

    if (TurnedOff(pTurnstile))
        Open(pTrapdoor);
    // With the lever on, the trap stays as it is, while the turnstile can still open it.
    if (TurnedOn(pTurnstile) && IsOff(pDoorLever))
        Shut(pTrapdoor);
}
