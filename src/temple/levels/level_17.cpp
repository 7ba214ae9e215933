// Temple 17: on three corridors to the east, turnstiles shut the way back and arm the stops ahead.
#include "temple/script.h"

namespace {

// Runs a one-way course in which turnstiles and levers change doors, stones and stops behind and
// ahead. Build creates the pieces and sets the first door routes, then the entry function checks
// the controls on each call, start call included. RunLoft changes door routes while the level
// runs, so the routes set in Build are only the starting ones for the loft. The pointers are null
// until a call with bStart true has filled them.
cJrBonus* pClosetGold;
cJrDoor *pEastDoor, *pLoftDoor, *pAtticDoor, *pShrineExit;
cJrPuzzlePiece* pPiece;
cJrStone *pWestStone, *pSlab, *pEastStone;
cJrStop *pUpperTowerStop, *pLowerTowerStop, *pShrineStop, *pLowStop, *pGoldStop;
cJrSwitch *pChoiceLever, *pLockLever, *pWestTurnstile, *pLowTurnstile, *pEastTurnstile, *pDoorLever,
    *pPieceLever, *pLoftTurnstile, *pPlate;
std::array<cJrBonus*, 2> apCellarGold;
std::array<cJrBonus*, 3> apAtticGold;

void Build()
{
    AddBonus(JR_Gold20, 77, 57);
    AddBonus(JR_Gold21, 80, 59);
    AddBonus(JR_Gold21, 78, 59);
    AddBonus(JR_Gold21, 51, 73);
    AddBonus(JR_Gold20, 64, 60);
    AddBonus(JR_Gold22, 60, 58);
    AddBonus(JR_Gold22, 60, 54);
    pClosetGold = AddBonus(JR_Gold20, 58, 68);
    AddBonus(JR_MoodBonus, 83, 73);
    AddBonus(JR_Crystal24, 50, 59);
    AddBonus(JR_MoodBonus, 60, 63);
    AddBonus(JR_Crystal24, 65, 63);
    apCellarGold[0] = AddHiddenGold(68, 73, 1);
    apCellarGold[1] = AddHiddenGold(64, 73, 1);
    apAtticGold[0] = AddHiddenGold(56, 56, 1);
    apAtticGold[1] = AddHiddenGold(54, 55, 1);
    apAtticGold[2] = AddHiddenGold(52, 57, 1);
    auto* pFirstDoor = AddDoor(JR_Door16, 53, 68, JR_Open);
    auto* pFirstLanding = AddDoor(JR_Door16, 57, 68, JR_Open);
    auto* pSecondDoor = AddDoor(JR_Door16, 59, 68, JR_Open);
    auto* pSecondLanding = AddDoor(JR_Door16, 63, 68, JR_Open);
    auto* pLowDoor = AddDoor(JR_Door16, 59, 71, JR_Open);
    auto* pLowLanding = AddDoor(JR_Door16, 63, 71, JR_Open);
    pEastDoor = AddDoor(JR_Door16, 85, 65, JR_Shut);
    auto* pEntrance = AddDoor(JR_Door16, 43, 65, JR_Open);
    auto* pTowerDoor = AddDoor(JR_Door16, 77, 63, JR_Shut);
    pLoftDoor = AddDoor(JR_Door16, 67, 56, JR_Open);
    pAtticDoor = AddDoor(JR_Door16, 49, 56, JR_Shut);
    pShrineExit = AddDoor(JR_Door17, 84, 73, JR_Shut);
    pPiece = AddPiece(83, 69);
    pWestStone = AddStone(JR_WallStone, 48, 68, JR_Open);
    pSlab = AddStone(JR_Slab11, 55, 65, JR_Open);
    pEastStone = AddStone(JR_WallStone, 61, 65, JR_Open);
    pUpperTowerStop = AddStop(JR_Stop14, 80, 57, JR_On);
    pLowerTowerStop = AddStop(JR_Stop14, 81, 59, JR_On);
    pShrineStop = AddStop(JR_Stop14, 77, 73, JR_On);
    auto* pHighStop = AddStop(JR_Stop14, 70, 69, JR_Off);
    auto* pMiddleStop = AddStop(JR_Stop14, 70, 71, JR_Off);
    pLowStop = AddStop(JR_Stop14, 70, 73, JR_Off);
    auto* pCrystalStop = AddStop(JR_Stop14, 64, 63, JR_On);
    pGoldStop = AddStop(JR_Stop14, 63, 60, JR_On);
    pChoiceLever = AddSwitch(JR_Lever5, 78, 55, JR_On);
    pLockLever = AddSwitch(JR_Lever5, 80, 55, JR_On);
    pWestTurnstile = AddSwitch(JR_Turnstile, 51, 68, JR_Off);
    pLowTurnstile = AddSwitch(JR_Turnstile, 57, 71, JR_Off);
    pEastTurnstile = AddSwitch(JR_Turnstile, 64, 65, JR_Off);
    pDoorLever = AddSwitch(JR_Lever4, 74, 70, JR_Off);
    pPieceLever = AddSwitch(JR_Lever4, 80, 69, JR_Off);
    AddSwitch(JR_Lever4, 48, 56, JR_Off);
    pLoftTurnstile = AddSwitch(JR_Turnstile, 59, 63, JR_Off);
    auto* pCrystalLever = AddSwitch(JR_Lever5, 60, 61, JR_On);
    pPlate = AddSwitch(JR_Plate9, 72, 73, JR_Off);
    auto* pShrineLever = AddSwitch(JR_Lever5, 83, 59, JR_On);

    // This one is an ordinary bonus, so it has to be hidden by hand. The cellar gold that is
    // revealed along with it comes from AddHiddenGold.
    Hide(pClosetGold, 1);
    LeadTo(pFirstDoor, pFirstLanding);
    LeadTo(pSecondDoor, pSecondLanding);
    LeadTo(pLowDoor, pLowLanding);
    Pair(pEastDoor, pTowerDoor);
    MakeExit(pEntrance);
    // A door that leads to itself goes nowhere else. RunLoft points it at the attic while the loft
    // turnstile is on and restores this loop when it goes off.
    LeadTo(pLoftDoor, pLoftDoor);
    LeadTo(pAtticDoor, pLoftDoor);
    MakeExit(pShrineExit);
    Link(pWestTurnstile, pMiddleStop);
    // The middle stop is tied to two turnstiles, the west one and the low one, while the high stop
    // has the east turnstile alone.
    Link(pLowTurnstile, pMiddleStop);
    Link(pEastTurnstile, pHighStop);
    Link(pDoorLever, pShrineExit);
    Link(pCrystalLever, pCrystalStop);
    Link(pShrineLever, pShrineStop);
}

void RunLoft()
{
    if (TurnedOn(pLoftTurnstile)) {
        // If the loft's door is shut, it opens with the attic's and passes that on to the shrine's exit.
        LeadTo(pLoftDoor, pShrineExit);
        Reveal(apAtticGold[2], apAtticGold[1], apAtticGold[0]);
        TurnOff(pGoldStop);
        Open(pAtticDoor);
        // This has to follow Open: until then the loft door must still lead to the shrine's exit,
        // or the opening would not be passed on there. From here on the loft and the attic lead to
        // each other.
        LeadTo(pLoftDoor, pAtticDoor);
    }
    // Undoes the stop, the attic door and the route, but the revealed gold stays. Shut runs while
    // the two doors still lead to each other.
    if (TurnedOff(pLoftTurnstile)) {
        TurnOn(pGoldStop);
        Shut(pAtticDoor);
        LeadTo(pLoftDoor, pLoftDoor);
    }
}

} // namespace

void JrLevelScript17(bool bStart)
{
    if (bStart)
        Build();

    // The lock lever holds the choice. Both levers start on, so neither block runs and both stops
    // stay on. Turn the lock lever off and the upper stop goes off; then turn the choice lever off
    // and the lower one goes off instead, with the upper back on. Turning the lock lever on again
    // leaves the stops as they are.
    if (IsOn(pChoiceLever) && IsOff(pLockLever)) {
        TurnOff(pUpperTowerStop);
        TurnOn(pLowerTowerStop);
    }
    if (IsOff(pChoiceLever) && IsOff(pLockLever)) {
        TurnOff(pLowerTowerStop);
        TurnOn(pUpperTowerStop);
    }

    // These three stones start open and are shut for good as far as this script goes, as no step
    // here opens them again.
    if (TurnedOn(pWestTurnstile))
        Shut(pWestStone);
    if (TurnedOn(pLowTurnstile))
        Shut(pSlab);
    if (TurnedOn(pEastTurnstile))
        Shut(pEastStone);

    if (TurnedOn(pDoorLever)) {
        Open(pEastDoor);
        Reveal(pClosetGold, apCellarGold[0], apCellarGold[1]);
    }
    if (TurnedOn(pPieceLever)) {
        Take(pPiece);
        // The shrine stop is tied to its own lever as well, so this is a second way to turn it
        // off.
        TurnOff(pShrineStop);
    }
    RunLoft();
    if (TurnedOn(pPlate))
        TurnOn(pLowStop);
}
