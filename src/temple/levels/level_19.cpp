// Temple 19: two locks of three levers guard the wings; a chain of doors leads on to two pieces.
#include "temple/script.h"

#include <array>

namespace {

// Checks two lever locks, a group of doors and two pieces, with each check reading the levers as
// they stand on the current call. Build places everything and lays the door routes; RunLocks and
// RunDoors then handle the levers, turnstiles and plate that open the ways, and the entry function
// handles the pieces and the rest. Some doors and blockers have more than one control, and there
// the latest change wins. The start call must come first, since it fills the pointers.
cJrBlocker *pEastBlocker, *pCellarBlocker;
cJrBonus *pPlateGold, *pNearGold, *pFarGold;
cJrDoor *pTurnstileDoor, *pPlateDoor, *pGalleryDoor, *pLeverDoor, *pExit, *pBalconyDoor;
cJrPuzzlePiece *pWestPiece, *pEastPiece;
cJrStone* pSlab;
cJrStop* pEastStop;
cJrSwitch *pEastStopLever, *pWestLockMiddle, *pWestLockRight, *pWestLockLeft, *pDoorLever, *pDoorTurnstile,
    *pPlate, *pPieceTurnstile, *pPieceLever, *pGoldTurnstile, *pCellarLever;
// The last entry is the lever that has to be thrown last; the first two may be set in either
// order.
std::array<cJrSwitch*, 3> apEastLock;

void Build()
{
    pEastBlocker = AddBlocker(JR_Blocker28, 79, 67, JR_Shut, 1);
    AddBlocker(JR_Blocker28, 76, 58, JR_Open, 1);
    AddBlocker(JR_Blocker28, 53, 78, JR_Shut, 6);
    pCellarBlocker = AddBlocker(JR_Blocker28, 45, 78, JR_Open, 1);
    AddBonus(JR_Gold20, 86, 63);
    AddBonus(JR_Gold22, 92, 62);
    AddBonus(JR_Gold22, 83, 67);
    AddBonus(JR_Gold22, 65, 62);
    AddBonus(JR_Gold21, 48, 49);
    AddBonus(JR_Gold21, 43, 62);
    AddBonus(JR_Gold21, 45, 64);
    AddBonus(JR_Gold22, 45, 60);
    AddBonus(JR_Gold22, 49, 64);
    AddBonus(JR_Gold20, 40, 73);
    AddBonus(JR_Gold21, 52, 73);
    AddBonus(JR_Gold22, 53, 74);
    AddBonus(JR_Gold22, 61, 75);
    AddBonus(JR_Gold21, 44, 73);
    AddBonus(JR_Crystal23, 75, 71);
    AddBonus(JR_MoodBonus, 90, 65);
    AddBonus(JR_Scroll, 83, 63);
    AddBonus(JR_MoodBonus, 75, 62);
    AddBonus(JR_MoodBonus, 62, 71);
    AddBonus(JR_Scroll, 63, 49);
    AddBonus(JR_MoodBonus, 38, 62);
    AddBonus(JR_MoodBonus, 51, 60);
    AddBonus(JR_MoodBonus, 47, 74);
    AddBonus(JR_MoodBonus, 48, 76);
    AddBonus(JR_Scroll, 64, 74);
    AddHiddenGold(46, 71, 2);
    pPlateGold = AddHiddenGold(38, 70, 2);
    pNearGold = AddHiddenGold(64, 58, 2);
    pFarGold = AddHiddenGold(60, 58, 2);
    auto* pEntrance = AddDoor(JR_Door16, 69, 70, JR_Open);
    auto* pTowerTop = AddDoor(JR_Door16, 44, 53, JR_Open, {.look = 2});
    auto* pTowerRight = AddDoor(JR_Door16, 45, 55, JR_Open, {.look = 2});
    auto* pTowerLeft = AddDoor(JR_Door16, 44, 55, JR_Open, {.look = 2});
    auto* pTowerFoot = AddDoor(JR_Door16, 44, 57, JR_Open, {.look = 2});
    pTurnstileDoor = AddDoor(JR_Door16, 41, 53, JR_Shut, {.look = 2});
    pPlateDoor = AddDoor(JR_Door16, 45, 68, JR_Shut, {.look = 2});
    auto* pEastShrineDoor = AddDoor(JR_Door16, 82, 59, JR_Shut, {.look = 2});
    pGalleryDoor = AddDoor(JR_Door16, 61, 52, JR_Shut, {.look = 2});
    pLeverDoor = AddDoor(JR_Door16, 50, 52, JR_Shut);
    auto* pLandingDoor = AddDoor(JR_Door16, 50, 55, JR_Shut);
    pExit = AddDoor(JR_Door17, 88, 59, JR_Shut, {.alt_look = true});
    pBalconyDoor = AddDoor(JR_Door17, 80, 53, JR_Shut);
    AddLight(JR_Light1, 59, 65);
    AddLight(JR_Light1, 64, 65);
    AddLight(JR_Light1, 83, 70);
    AddLight(JR_Light1, 78, 70);
    AddLight(JR_Light1, 64, 61);
    AddLight(JR_Light1, 59, 61);
    AddLight(JR_Light1, 76, 61);
    AddLight(JR_Light1, 85, 62);
    AddLight(JR_Light1, 89, 62);
    AddLight(JR_Light1, 81, 62);
    AddLight(JR_Light1, 93, 62);
    AddLight(JR_Light2, 53, 77);
    AddLight(JR_Light2, 45, 77);
    AddLight(JR_Light2, 79, 66);
    AddLight(JR_Light2, 76, 57);
    AddLight(JR_Light2, 59, 77);
    AddLight(JR_Light2, 56, 75);
    AddLight(JR_Light2, 60, 73);
    AddLight(JR_Light2, 49, 73);
    pWestPiece = AddPiece(70, 55);
    pEastPiece = AddPiece(88, 54);
    pSlab = AddStone(JR_Slab12, 48, 65, JR_Shut);
    AddStop(JR_Stop14, 76, 78, JR_On);
    AddStop(JR_Stop14, 84, 78, JR_On);
    pEastStop = AddStop(JR_Stop14, 84, 71, JR_On);
    auto* pLowStop = AddStop(JR_Stop14, 56, 77, JR_On);
    auto* pHighStop = AddStop(JR_Stop14, 56, 76, JR_On);
    pEastStopLever = AddSwitch(JR_Lever5, 82, 72, JR_On);
    apEastLock[0] = AddSwitch(JR_Lever4, 76, 75, JR_Off);
    apEastLock[1] = AddSwitch(JR_Lever4, 78, 74, JR_Off);
    apEastLock[2] = AddSwitch(JR_Lever4, 80, 73, JR_On);
    pWestLockMiddle = AddSwitch(JR_Lever4, 54, 71, JR_Off);
    pWestLockRight = AddSwitch(JR_Lever4, 55, 71, JR_On);
    pWestLockLeft = AddSwitch(JR_Lever4, 53, 71, JR_On);
    pDoorLever = AddSwitch(JR_Lever4, 51, 52, JR_On);
    pDoorTurnstile = AddSwitch(JR_Turnstile, 38, 52, JR_Off);
    pPlate = AddSwitch(JR_Plate8, 39, 73, JR_Off);
    pPieceTurnstile = AddSwitch(JR_Turnstile, 88, 57, JR_Off);
    pPieceLever = AddSwitch(JR_Lever4, 73, 58, JR_Off);
    pGoldTurnstile = AddSwitch(JR_Turnstile, 66, 58, JR_Off);
    auto* pCellarTurnstile = AddSwitch(JR_Turnstile, 48, 78, JR_Off);
    pCellarLever = AddSwitch(JR_Lever4, 40, 78, JR_Off);
    auto* pHighStopLever = AddSwitch(JR_Lever5, 59, 74, JR_On);
    auto* pLowStopLever = AddSwitch(JR_Lever5, 58, 74, JR_On);

    MakeExit(pEntrance);
    MakeExit(pExit);
    Pair(pTowerTop, pTowerLeft);
    Pair(pTowerRight, pTowerFoot);
    Pair(pPlateDoor, pLandingDoor);
    Pair(pEastShrineDoor, pBalconyDoor);
    LeadTo(pTurnstileDoor, pGalleryDoor);
    // These routes run one way: the turnstile door leads to the gallery, and the gallery on to the
    // tower top, with no route back to the turnstile door.
    LeadTo(pGalleryDoor, pTowerTop);
    LeadTo(pLeverDoor, pBalconyDoor);
    // The cellar blocker answers to this turnstile and also to the cellar lever, which the entry
    // function handles.
    Link(pCellarTurnstile, pCellarBlocker);
    Link(pHighStopLever, pHighStop);
    Link(pLowStopLever, pLowStop);
}

// Each lock gives way only if its last lever is thrown last.
void RunLocks()
{
    // The levers start off, off, on, so the last one must first be turned off. Turn it off, set
    // the first two on, then turn it on again, and the blocker opens.
    if (IsOn(apEastLock[0]) && IsOn(apEastLock[1]) && TurnedOn(apEastLock[2]))
        Open(pEastBlocker);
    // By position the levers start on, off, on. The left must go off and the middle on; the right
    // one is already on, so it has to go off and come back on as the final move.
    if (IsOff(pWestLockLeft) && IsOn(pWestLockMiddle) && TurnedOn(pWestLockRight))
        Open(pSlab);
    // Works in one direction only: turning the lever back on does not restore the stop.
    if (TurnedOff(pEastStopLever))
        TurnOff(pEastStop);
}

void RunDoors()
{
    // This lever starts on with its doors shut, so here off is what opens them.
    if (TurnedOff(pDoorLever))
        Open(pLeverDoor, pGalleryDoor);
    if (TurnedOn(pDoorLever))
        Shut(pLeverDoor, pGalleryDoor);
    // The gallery door is shared with the door lever. If that lever has opened it, turning this
    // turnstile on and off again shuts the gallery while the lever door stays open.
    if (TurnedOn(pDoorTurnstile))
        Open(pTurnstileDoor, pGalleryDoor);
    if (TurnedOff(pDoorTurnstile))
        Shut(pTurnstileDoor, pGalleryDoor);
    if (TurnedOn(pPlate)) {
        // The gold stays out when the plate goes off; only the door is undone.
        Reveal(pPlateGold);
        Open(pPlateDoor);
    }
    if (TurnedOff(pPlate))
        Shut(pPlateDoor);
}

} // namespace

void JrLevelScript19(bool bStart)
{
    if (bStart)
        Build();

    RunLocks();
    RunDoors();

    if (TurnedOn(pPieceTurnstile)) {
        Take(pEastPiece);
        // The east piece alone opens the exit; the west one is not checked.
        Open(pExit);
    }
    if (TurnedOn(pPieceLever)) {
        Take(pWestPiece);
        // The balcony is where the lever door leads, and it is paired with the east shrine door,
        // so the west piece opens the far end of that route.
        Open(pBalconyDoor);
    }

    // The turnstile starts off, so the first turn reveals the near gold and the second the far
    // gold.
    if (HasChanged(pGoldTurnstile))
        Reveal(IsOn(pGoldTurnstile) ? pNearGold : pFarGold);
    // Acting only on a change leaves the blocker to its turnstile in between; setting it on each
    // call would override that at once.
    if (HasChanged(pCellarLever))
        Set(pCellarBlocker, IsOff(pCellarLever));
}
