// Temple 21: a chain of doors climbs to the piece, and a turnstile pays those who keep turning it.
#include "temple/script.h"

namespace {

// Counts the turns of one turnstile to hand out prizes, and redirects doors as the player reaches
// the piece. Build lays a one-way door route, hides the prizes and resets the count; the entry
// function then answers each control and sends turns to CountTurn. Door routes are replaced during
// play, so what a door leads to depends on which levers have been thrown and whether the piece is
// taken.
cJrBlocker* pBlocker;
cJrBonus *pLastPrize, *pFirstPrize, *pSecondPrize, *pThirdPrize, *pScroll, *pFifthPrize, *pGold;
cJrDoor *pEastDoor, *pLoftDoor, *pLandingDoor, *pTwinLeft, *pTwinRight;
cJrPuzzlePiece* pPiece;
cJrStop *pGalleryStop, *pLeftGuard;
cJrSwitch *pPrizeTurnstile, *pEastDoorLever, *pGalleryTurnstile, *pGuardLever, *pPieceLever,
    *pSecondLoftLever, *pFirstLoftLever, *pLandingLever, *pScrollLever;

// A reference, not a copy: each count is written to nJrScriptCounter itself, so other code that
// writes to that variable would shift the prizes.
S32& nSwitchChangeCount = nJrScriptCounter;

void Build()
{
    pBlocker = AddBlocker(JR_Blocker27, 71, 69, JR_Shut, 2);
    AddBlocker(JR_Blocker28, 75, 53, JR_Open, 6);
    AddBonus(JR_Crystal23, 62, 59);
    AddBonus(JR_Crystal23, 65, 59);
    AddBonus(JR_Crystal23, 74, 76);
    AddBonus(JR_Gold22, 62, 63);
    AddBonus(JR_Gold22, 66, 63);
    AddBonus(JR_Gold22, 51, 75);
    AddBonus(JR_Gold22, 61, 53);
    pLastPrize = AddBonus(JR_MoodBonus, 52, 77);
    pFirstPrize = AddBonus(JR_MoodBonus, 60, 77);
    AddBonus(JR_Crystal24, 51, 62);
    pSecondPrize = AddBonus(JR_Crystal24, 50, 68);
    AddBonus(JR_MoodBonus, 53, 68);
    pThirdPrize = AddBonus(JR_MoodBonus, 53, 65);
    AddBonus(JR_MoodBonus, 75, 59);
    AddBonus(JR_Crystal24, 63, 74);
    AddBonus(JR_Crystal24, 61, 74);
    AddBonus(JR_MoodBonus, 61, 51);
    pScroll = AddBonus(JR_Scroll, 76, 68);
    pFifthPrize = AddBonus(JR_Crystal24, 55, 61);
    AddBonus(JR_Scroll, 76, 53);
    pGold = AddHiddenGold(68, 53, 1);
    auto* pCellarDoor = AddDoor(JR_Door16, 71, 76, JR_Shut, {.alt_look = true});
    auto* pHallDoor = AddDoor(JR_Door16, 60, 74, JR_Open);
    auto* pCryptDoor = AddDoor(JR_Door16, 63, 77, JR_Open);
    auto* pWestDoor = AddDoor(JR_Door16, 50, 74, JR_Shut, {.alt_look = true});
    auto* pGalleryDoor = AddDoor(JR_Door16, 50, 58, JR_Open);
    pEastDoor = AddDoor(JR_Door16, 75, 62, JR_Shut, {.alt_look = true});
    pLoftDoor = AddDoor(JR_Door16, 57, 49, JR_Open);
    pLandingDoor = AddDoor(JR_Door16, 51, 52, JR_Shut, {.alt_look = true});
    pTwinLeft = AddDoor(JR_Door16, 51, 50, JR_Open);
    pTwinRight = AddDoor(JR_Door16, 52, 50, JR_Open);
    auto* pEntrance = AddDoor(JR_Gate, 59, 68, JR_Open, {.look = 5});
    AddLight(JR_Light3, 74, 68, JR_Off);
    AddLight(JR_Light3, 76, 52);
    AddLight(JR_Light2, 74, 53);
    pPiece = AddPiece(75, 49);
    pGalleryStop = AddStop(JR_Stop14, 52, 58, JR_Off);
    pLeftGuard = AddStop(JR_Stop14, 74, 51, JR_On);
    auto* pRightGuard = AddStop(JR_Stop14, 77, 51, JR_On);
    auto* pScrollStop = AddStop(JR_Stop14, 73, 68, JR_Off);
    AddStop(JR_Stop14, 51, 77, JR_On);
    AddStop(JR_Stop14, 50, 67, JR_On);
    AddStop(JR_Stop14, 77, 59, JR_On);
    AddStop(JR_Stop14, 71, 50, JR_On);
    AddStop(JR_Stop14, 56, 53, JR_On);
    AddStop(JR_Stop14, 53, 50, JR_On);
    auto* pCellarStop = AddStop(JR_Stop13, 65, 73, JR_On);
    auto* pFirstLoftStop = AddStop(JR_Stop13, 57, 51, JR_On);
    auto* pSecondLoftStop = AddStop(JR_Stop13, 59, 51, JR_On);
    auto* pCellarLever = AddSwitch(JR_Lever5, 67, 74, JR_On);
    pPrizeTurnstile = AddSwitch(JR_Turnstile, 59, 76, JR_Off);
    pEastDoorLever = AddSwitch(JR_Lever4, 71, 60, JR_Off);
    pGalleryTurnstile = AddSwitch(JR_Turnstile, 55, 58, JR_On);
    pGuardLever = AddSwitch(JR_Lever5, 72, 50, JR_On);
    pPieceLever = AddSwitch(JR_Lever4, 76, 51, JR_Off);
    pSecondLoftLever = AddSwitch(JR_Lever5, 59, 53, JR_On);
    pFirstLoftLever = AddSwitch(JR_Lever5, 57, 53, JR_On);
    pLandingLever = AddSwitch(JR_Lever4, 53, 53, JR_Off);
    pScrollLever = AddSwitch(JR_Lever7, 64, 63, JR_Off);
    auto* pDoorTurnstile = AddSwitch(JR_Turnstile, 72, 74, JR_Off);

    // pGold is left out because AddHiddenGold has already made it hidden.
    for (auto* pPrize : {pLastPrize, pFirstPrize, pSecondPrize, pThirdPrize, pScroll, pFifthPrize})
        Hide(pPrize, 1);

    LeadTo(pCellarDoor, pWestDoor);
    LeadTo(pWestDoor, pGalleryDoor);
    LeadTo(pGalleryDoor, pLoftDoor);
    LeadTo(pLoftDoor, pEastDoor);
    // The route runs from the cellar through west, gallery and loft to the east door, and only
    // this last step works both ways.
    Pair(pEastDoor, pLandingDoor);
    Pair(pHallDoor, pCryptDoor);
    LeadTo(pTwinLeft, pTwinRight);
    // The right twin leads to itself until the landing lever or the piece gives it another route.
    LeadTo(pTwinRight, pTwinRight);
    MakeExit(pEntrance);
    Link(pCellarLever, pCellarStop);
    Link(pGuardLever, pRightGuard);
    Link(pSecondLoftLever, pSecondLoftStop);
    Link(pFirstLoftLever, pFirstLoftStop);
    Link(pScrollLever, pScrollStop);
    Link(pDoorTurnstile, pCellarDoor);
    // Without this, a value left in the shared counter would make the prizes come at the wrong
    // turns.
    nSwitchChangeCount = 0;
}

void CountTurn()
{
    // Both directions count, so turning on and then off makes two. Counts without a case, such as
    // 3 or 5, give nothing, and after 16 there are no more prizes.
    switch (++nSwitchChangeCount) {
    case 1: return Reveal(pFirstPrize);
    case 2: return Reveal(pSecondPrize);
    case 4: return Reveal(pThirdPrize);
    case 6: return Reveal(pScroll);
    case 8: return Reveal(pFifthPrize);
    case 12: return Reveal(pGold);
    case 16: return Reveal(pLastPrize);
    }
}

} // namespace

void JrLevelScript21(bool bStart)
{
    if (bStart)
        Build();

    if (HasChanged(pPrizeTurnstile))
        CountTurn();

    if (TurnedOff(pEastDoorLever))
        Shut(pEastDoor, pLandingDoor);
    if (TurnedOn(pEastDoorLever))
        Open(pEastDoor, pLandingDoor);
    // The gallery turnstile starts on, so its first turn arms the stop, and turning it again does
    // not release it.
    if (TurnedOff(pGalleryTurnstile))
        TurnOn(pGalleryStop);
    // The right guard is tied to this lever in Build; the left one is set here with the test
    // reversed. Both start on, and the left guard keeps that state until the first throw.
    if (HasChanged(pGuardLever))
        Set(pLeftGuard, IsOff(pGuardLever));

    if (TurnedOn(pPieceLever)) {
        Take(pPiece);
        // The landing door stops being part of the route and becomes the way out. The loft door
        // now loops to itself, and since the left twin already leads to the right, the twins lead
        // to each other.
        MakeExit(pLandingDoor);
        LeadTo(pLoftDoor, pLoftDoor);
        LeadTo(pTwinRight, pTwinLeft);
    }
    // Either throw of the first loft lever puts the second one back on, so the second has to be
    // turned off after the first has been set.
    if (HasChanged(pFirstLoftLever))
        TurnOn(pSecondLoftLever);
    // Once the piece is taken the landing door is an exit, and this check keeps a late throw from
    // giving it a route again. Before that, the lever closes a ring: loft, east, landing, right
    // twin, loft.
    if (TurnedOn(pLandingLever) && !IsTaken(pPiece)) {
        LeadTo(pLandingDoor, pTwinRight);
        LeadTo(pTwinRight, pLoftDoor);
    }

    // The same lever is tied to the scroll stop in Build, so one throw works both.
    if (HasChanged(pScrollLever))
        Set(pBlocker, IsOff(pScrollLever));
}
