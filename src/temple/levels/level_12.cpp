// Temple 12: a long trail for two, from west to east, on which each holds blockers open for the other.
#include "temple/script.h"

namespace {

cJrBlocker *pLowBlocker, *pStairBlocker, *pPassageBlocker, *pGateBlocker, *pCrystalBlocker;
cJrDoor *pPorchDoor, *pLandingDoor, *pHallDoor, *pPassageEastDoor, *pEastExit, *pUpperGate, *pWestGate,
    *pEastGate, *pGateToShrine, *pGateToTreasury, *pCryptGate;
cJrElevator *pWestElevator, *pEastElevator;
cJrLight *pWestLamp, *pEastLamp;
cJrPuzzlePiece* pPiece;
cJrStone *pPorchStone, *pExitSlab, *pPorchSlab;
cJrStop *pHallStop, *pCellarLeverStop, *pCellarGoldStop, *pLadderStop;
cJrSwitch *pPorchLever, *pSlabLever, *pTurnstile, *pTopLever, *pBottomLever, *pHallPlate, *pCellarLever,
    *pPitPlate, *pGateLever, *pLowEastPlate, *pLowWestPlate, *pStairFootPlate, *pStairTopPlate, *pRightPlate,
    *pLeftPlate, *pPieceLever, *pCryptLever, *pTreasuryLever, *pDeepLever, *pGatePlate;
std::array<cJrBonus*, 4> apHiddenGold;
// The levers of the lock in the order in which they are added, from x = 41 to x = 43.
std::array<cJrSwitch*, 3> apLock;

// Objects that the Run functions act on go into the file-level pointers. Those that are finished
// once they are paired or linked stay local.
void Build()
{
    pLowBlocker = AddBlocker(JR_Blocker27, 57, 68, JR_Shut);
    pStairBlocker = AddBlocker(JR_Blocker27, 60, 65, JR_Shut, 2);
    pPassageBlocker = AddBlocker(JR_Blocker28, 46, 66, JR_Shut);
    pGateBlocker = AddBlocker(JR_Blocker28, 50, 64, JR_Open);
    pCrystalBlocker = AddBlocker(JR_Blocker28, 59, 63, JR_Open, 5);
    AddBonus(JR_Gold21, 29, 64);
    AddBonus(JR_Gold20, 31, 68);
    AddBonus(JR_Gold22, 38, 70);
    AddBonus(JR_Gold21, 47, 68);
    AddBonus(JR_Crystal23, 58, 63);
    AddBonus(JR_Crystal24, 31, 66);
    AddBonus(JR_MoodBonus, 44, 64);
    AddBonus(JR_Crystal24, 49, 68);
    AddBonus(JR_Scroll, 45, 68);
    AddBonus(JR_Crystal24, 100, 76);
    AddBonus(JR_Crystal24, 104, 76);
    AddBonus(JR_Scroll, 96, 75);
    AddBonus(JR_Crystal24, 98, 76);
    apHiddenGold[0] = AddHiddenGold(54, 64, 1);
    apHiddenGold[1] = AddHiddenGold(53, 64, 1);
    apHiddenGold[2] = AddHiddenGold(58, 68, 1);
    apHiddenGold[3] = AddHiddenGold(56, 68, 1);
    pPorchDoor = AddDoor(JR_Door16, 31, 64, JR_Open);
    pLandingDoor = AddDoor(JR_Door16, 30, 66, JR_Open);
    auto* pElevatorDoor = AddDoor(JR_Door16, 34, 66, JR_Shut, {.look = 2});
    auto* pClosetDoor = AddDoor(JR_Door16, 32, 68, JR_Shut, {.look = 2, .alt_look = true});
    pHallDoor = AddDoor(JR_Door16, 42, 66, JR_Shut, {.look = 4});
    auto* pPassageWestDoor = AddDoor(JR_Door16, 44, 66, JR_Shut, {.look = 4});
    pPassageEastDoor = AddDoor(JR_Door16, 48, 66, JR_Shut, {.look = 3});
    auto* pGatehouseDoor = AddDoor(JR_Door16, 49, 64, JR_Shut, {.look = 3});
    auto* pEntrance = AddDoor(JR_Door17, 24, 64, JR_Open);
    pEastExit = AddDoor(JR_Door17, 65, 63, JR_Shut, {.alt_look = true});
    auto* pTreasuryDoor = AddDoor(JR_Door17, 102, 76, JR_Open);
    auto* pWestExit = AddDoor(JR_Portal, 26, 65, JR_Shut);
    pUpperGate = AddDoor(JR_Gate, 52, 64, JR_Open, {.look = 5});
    pWestGate = AddDoor(JR_Gate, 51, 67, JR_Open, {.look = 5});
    pEastGate = AddDoor(JR_Gate, 53, 67, JR_Open, {.look = 5});
    pGateToShrine = AddDoor(JR_Gate, 74, 61, JR_Shut);
    auto* pGateToPlates = AddDoor(JR_Gate, 72, 61, JR_Open);
    auto* pPlatesGate = AddDoor(JR_Gate, 65, 67, JR_Open);
    auto* pShrineGate = AddDoor(JR_Gate, 93, 60, JR_Shut, {.look = 1});
    pGateToTreasury = AddDoor(JR_Gate, 68, 67, JR_Shut, {.look = 6});
    auto* pGateToCrypt = AddDoor(JR_Gate, 72, 69, JR_Shut, {.look = 6});
    pCryptGate = AddDoor(JR_Gate, 68, 71, JR_Shut, {.look = 6});
    pWestElevator = AddElevator(36, 64, JR_Down);
    pEastElevator = AddElevator(76, 65, JR_Down);
    AddLight(JR_Light2, 24, 63);
    AddLight(JR_Light1, 28, 63);
    AddLight(JR_Light3, 30, 64, JR_Off);
    AddLight(JR_Light1, 36, 63);
    AddLight(JR_Light3, 34, 64, JR_Off);
    AddLight(JR_Light2, 33, 66, JR_Off);
    AddLight(JR_Light1, 33, 68, JR_Off);
    AddLight(JR_Light3, 39, 64, JR_Off);
    AddLight(JR_Light2, 41, 66, JR_Off);
    AddLight(JR_Light2, 39, 66, JR_Off);
    AddLight(JR_Light2, 49, 63);
    AddLight(JR_Light2, 51, 63);
    AddLight(JR_Light2, 45, 66);
    AddLight(JR_Light2, 47, 66);
    AddLight(JR_Light2, 58, 62);
    AddLight(JR_Light2, 60, 62);
    AddLight(JR_Light2, 65, 65);
    AddLight(JR_Light2, 70, 62);
    AddLight(JR_Light2, 65, 62);
    AddLight(JR_Light3, 75, 61, JR_Off);
    // The script only reads these two lamps. Both start off, and RunShrine gives the piece only
    // when both are on.
    pWestLamp = AddLight(JR_Light3, 96, 60, JR_Off);
    pEastLamp = AddLight(JR_Light3, 101, 60, JR_Off);
    pPiece = AddPiece(98, 58);
    pPorchStone = AddStone(JR_WallStone, 25, 64, JR_Shut);
    pExitSlab = AddStone(JR_Slab11, 27, 64, JR_Shut);
    pPorchSlab = AddStone(JR_Slab11, 28, 64, JR_Open);
    auto* pCryptSlab = AddStone(JR_Slab11, 69, 67, JR_Open);
    AddStone(JR_Slab11, 69, 69, JR_Shut);
    pHallStop = AddStop(JR_Stop14, 45, 64, JR_On);
    auto* pEastStop = AddStop(JR_Stop14, 68, 63, JR_On);
    pCellarLeverStop = AddStop(JR_Stop13, 41, 70, JR_On);
    pCellarGoldStop = AddStop(JR_Stop13, 39, 70, JR_On);
    pLadderStop = AddStop(JR_LadderStop, 40, 69, JR_Off);
    pPorchLever = AddSwitch(JR_Lever4, 23, 64, JR_Off);
    pSlabLever = AddSwitch(JR_Lever4, 27, 63, JR_On);
    pTurnstile = AddSwitch(JR_Turnstile, 32, 64, JR_On);
    pTopLever = AddSwitch(JR_Lever7, 37, 64, JR_On);
    pBottomLever = AddSwitch(JR_Lever7, 37, 66, JR_Off);
    auto* pClosetLever = AddSwitch(JR_Lever4, 35, 66, JR_On);
    // The lock starts as off, on, off and is solved by off, off, on, so the second and third
    // levers have to be changed and the first left alone.
    apLock[0] = AddSwitch(JR_Lever5, 41, 64, JR_Off);
    apLock[1] = AddSwitch(JR_Lever5, 42, 64, JR_On);
    apLock[2] = AddSwitch(JR_Lever5, 43, 64, JR_Off);
    pHallPlate = AddSwitch(JR_Plate8, 46, 64, JR_Off);
    pCellarLever = AddSwitch(JR_Lever4, 42, 70, JR_Off);
    pPitPlate = AddSwitch(JR_Plate9, 46, 68, JR_Off);
    pGateLever = AddSwitch(JR_Lever4, 51, 64, JR_Off);
    pLowEastPlate = AddSwitch(JR_Plate9, 59, 68, JR_Off);
    pLowWestPlate = AddSwitch(JR_Plate9, 55, 68, JR_Off);
    pStairFootPlate = AddSwitch(JR_Plate9, 61, 67, JR_Off);
    pStairTopPlate = AddSwitch(JR_Plate9, 61, 63, JR_Off);
    pRightPlate = AddSwitch(JR_Plate8, 66, 67, JR_Off);
    pLeftPlate = AddSwitch(JR_Plate8, 64, 67, JR_Off);
    pPieceLever = AddSwitch(JR_Lever4, 95, 60, JR_Off);
    auto* pEastLever = AddSwitch(JR_Lever5, 62, 63, JR_On);
    pCryptLever = AddSwitch(JR_Lever4, 73, 67, JR_Off);
    pTreasuryLever = AddSwitch(JR_Lever4, 66, 69, JR_Off);
    pDeepLever = AddSwitch(JR_Lever4, 72, 71, JR_On);
    pGatePlate = AddSwitch(JR_Plate8, 55, 64, JR_Off);
    auto* pExitLever = AddSwitch(JR_Lever4, 96, 76, JR_On);

    Pair(pPorchDoor, pLandingDoor);
    Pair(pElevatorDoor, pClosetDoor);
    Pair(pHallDoor, pPassageWestDoor);
    Pair(pPassageEastDoor, pGatehouseDoor);
    LeadNowhere(pEntrance);
    MakeExit(pEastExit);
    Pair(pTreasuryDoor, pGateToTreasury);
    MakeExit(pWestExit);
    // The upper and east gates form a pair, while the west gate is merely given the east gate as
    // its target. RunMiddle later changes where the upper gate leads.
    Pair(pUpperGate, pEastGate);
    LeadTo(pWestGate, pEastGate);
    Pair(pGateToShrine, pShrineGate);
    Pair(pGateToPlates, pPlatesGate);
    Pair(pGateToCrypt, pCryptGate);
    Link(pClosetLever, pElevatorDoor);
    Link(pEastLever, pEastStop);
    Link(pCryptLever, pCryptSlab);
    Link(pExitLever, pWestExit);
}

void RunElevators(bool bStart)
{
    // The elevator is added down, so it is put up here before the first regular Set. The top lever
    // starts on and the bottom one off, so that Set passes true in the same call.
    if (bStart)
        SetSilently(pWestElevator, JR_Up);
    // Comparing the two levers lets either one work the elevator from any state. On and off gives
    // true; throwing the top lever makes it off and off, false; throwing the bottom one then gives
    // off and on, true again.
    Set(pWestElevator, IsOn(pTopLever) != IsOn(pBottomLever));
    // No lever is read for the east elevator. Its place and auto_ride are set once, at the start,
    // so later calls don't disturb its ride.
    if (bStart) {
        pEastElevator->PlaceAt(6);
        pEastElevator->auto_ride = true;
    }
}

void RunPorch()
{
    if (TurnedOn(pPorchLever))
        Open(pPorchStone);
    // The lever starts on, so this is the first event it can give. It shuts the stone again, which
    // only another throw of pPorchLever to on will open.
    if (TurnedOff(pSlabLever)) {
        Shut(pPorchStone);
        // The slab starts open, so on the first throw only the Shut below moves it. It ends shut
        // each time, and nothing else in the script touches it.
        Open(pPorchSlab); // a slab that lay shut moves out and back
        Open(pExitSlab);
        Shut(pPorchSlab);
    }
    // Only the exit slab follows the lever back. The porch slab stays shut and the stone keeps its
    // state.
    if (TurnedOn(pSlabLever))
        Shut(pExitSlab);
    // The turnstile starts on, so its first change shuts both doors. The landing door can be
    // opened again by pPitPlate in RunMiddle.
    if (TurnedOff(pTurnstile))
        Shut(pPorchDoor, pLandingDoor);
}

void RunMiddle()
{
    // The value is true, meaning shut, only while both plates are free. Either dwarf can therefore
    // hold the passage open, one from (46, 64) and the other from (55, 64), and it shuts as soon
    // as neither does.
    Set(pPassageBlocker, IsOff(pHallPlate) && IsOff(pGatePlate));
    // Each throw opens one of two doors: on the hall door, off the east door of the passage.
    // Neither throw shuts the other door, so after one of each both have been opened. The check
    // for a change also leaves the ladder stop as Build set it until the first throw; without it,
    // Set would act at the start, when the lever is off.
    if (HasChanged(pCellarLever)) {
        Open(IsOn(pCellarLever) ? pHallDoor : pPassageEastDoor);
        Set(pLadderStop, IsOff(pCellarLever));
    }
    // The gate blocker starts open, and this shuts it for good, since no other line of the script
    // opens it.
    if (TurnedOn(pPitPlate)) {
        Shut(pGateBlocker);
        Open(pLandingDoor);
    }
    // On leads to the east gate, as the pair made in Build does, and off leads to the west gate.
    // Only the target of the upper gate changes; the gates themselves stay open.
    if (HasChanged(pGateLever))
        LeadTo(pUpperGate, IsOn(pGateLever) ? pEastGate : pWestGate);
    // This plate has two effects. While held, it keeps the stair blocker open in the main script;
    // the first step on it also shuts the crystal blocker, which stays shut.
    if (TurnedOn(pStairTopPlate))
        Shut(pCrystalBlocker);
}

void RunShrine()
{
    // The lever starts off, so it has to go on and then off again. Both lamps must be on at the
    // moment it goes off, or the throw is spent and has to be repeated.
    if (TurnedOff(pPieceLever) && IsOn(pWestLamp) && IsOn(pEastLamp)) {
        Take(pPiece);
        Open(pEastExit);
    }
    // The gold needs one more throw after the piece: on, off with both lamps lit, then on. The
    // first on does nothing because the piece isn't taken yet.
    if (TurnedOn(pPieceLever) && IsTaken(pPiece))
        Reveal(apHiddenGold[0], apHiddenGold[1], apHiddenGold[2], apHiddenGold[3]);
}

// The levers must be thrown in order. With pCryptLever on, pTreasuryLever on opens the crypt gate;
// pDeepLever off shuts it; pTreasuryLever off then opens the gate to the treasury.
void RunCrypt()
{
    if (TurnedOn(pTreasuryLever) && IsOn(pCryptLever))
        Open(pCryptGate);
    // If the treasury lever goes off while the deep one is still on, nothing happens. It must then
    // go on again, which opens the crypt gate once more, and off after the deep lever is off.
    if (TurnedOff(pTreasuryLever) && IsOff(pDeepLever) && IsOn(pCryptLever))
        Open(pGateToTreasury);
    if (TurnedOff(pDeepLever))
        Shut(pCryptGate);
}

} // namespace

// Build has to come first, since everything after it uses the pointers, even in the starting call.
// The Run functions keep no state of their own beyond the objects.
void JrLevelScript12(bool bStart)
{
    if (bStart)
        Build();

    // These two follow the plates on every call rather than waiting for a change. The plates of
    // the low blocker lie on both sides of it, at x = 55 and x = 59 around x = 57, so whoever has
    // passed can hold it for the other.
    Set(pLowBlocker, IsOff(pLowEastPlate) && IsOff(pLowWestPlate));
    Set(pStairBlocker, IsOff(pStairFootPlate) && IsOff(pStairTopPlate));
    // Both plates are needed at once, but only for a moment: no line shuts the gate when they are
    // released.
    if (IsOn(pRightPlate) && IsOn(pLeftPlate))
        Open(pGateToShrine);
    RunElevators(bStart);
    // The stops are turned off for good. Moving the levers away from the solution later doesn't
    // turn them on again.
    if (IsOff(apLock[0]) && IsOff(apLock[1]) && IsOn(apLock[2]))
        TurnOff(pHallStop, pCellarLeverStop, pCellarGoldStop);
    RunPorch();
    RunMiddle();
    RunShrine();
    RunCrypt();
}
