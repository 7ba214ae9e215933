// Temple 16: two heaps of gold are bait that moves stones. Two locks of three levers lead east, to the
// shrine.
#include "temple/script.h"

namespace {

// Reacts to bonuses and levers by moving doors, stones and stops. Build fills these pointers when
// bStart is true, and the same call then runs on into the checks, so the first call must be a
// start call. Ties made with Pair and Link are set up once there, while the rest is worked out
// again on each call from how the levers stand or have just moved.
cJrBonus *pSlabBait, *pStoneBait;
cJrDoor *pCellarDoor, *pLockedDoor, *pShrineExit;
cJrPuzzlePiece* pPiece;
cJrStone* pStone;
cJrStop *pWestStop, *pEastStop;
cJrSwitch *pCellarLever, *pBlockerLever, *pRightLever, *pMiddleLever, *pLeftLever, *pGateLever, *pPieceLever;
std::array<cJrBonus*, 2> apFarGold;
std::array<cJrBonus*, 2> apNearGold;
std::array<cJrStone*, 3> apSlabs;
// Index i works slab i, and the index also sets the lever's part in the lock on pLockedDoor, so a
// new order here changes both.
std::array<cJrSwitch*, 3> apSlabLevers;

void Build()
{
    auto* pBlocker = AddBlocker(JR_Blocker28, 72, 62, JR_Shut);
    pSlabBait = AddBonus(JR_Gold20, 37, 65);
    AddBonus(JR_Gold22, 57, 65);
    AddBonus(JR_Gold20, 54, 62);
    AddBonus(JR_Gold22, 56, 68);
    AddBonus(JR_Gold22, 77, 60);
    pStoneBait = AddBonus(JR_Gold21, 28, 65);
    AddBonus(JR_MoodBonus, 26, 62);
    AddBonus(JR_MoodBonus, 70, 60);
    AddBonus(JR_Crystal24, 62, 62);
    AddBonus(JR_Crystal24, 78, 64);
    apFarGold[0] = AddHiddenGold(69, 68, 1);
    apFarGold[1] = AddHiddenGold(56, 65, 1);
    apNearGold[0] = AddHiddenGold(29, 65, 1);
    apNearGold[1] = AddHiddenGold(27, 65, 1);
    auto* pEntrance = AddDoor(JR_Door16, 21, 61, JR_Open);
    pCellarDoor = AddDoor(JR_Door16, 35, 68, JR_Shut, {.look = 2});
    pLockedDoor = AddDoor(JR_Door16, 48, 68, JR_Shut, {.alt_look = true});
    auto* pHallDoor = AddDoor(JR_Door16, 81, 61, JR_Open);
    auto* pTowerTopDoor = AddDoor(JR_Door16, 86, 60, JR_Open);
    auto* pTowerFootDoor = AddDoor(JR_Door16, 86, 68, JR_Open);
    auto* pGateDoor = AddDoor(JR_Door16, 92, 64, JR_Shut, {.alt_look = true});
    auto* pGalleryDoor = AddDoor(JR_Door16, 66, 60, JR_Shut, {.look = 2});
    auto* pShrineDoor = AddDoor(JR_Door17, 97, 62, JR_Open);
    pShrineExit = AddDoor(JR_Door17, 100, 66, JR_Shut, {.alt_look = true});
    AddLight(JR_Light1, 47, 68);
    AddLight(JR_Light1, 38, 63);
    AddLight(JR_Light1, 36, 63);
    pPiece = AddPiece(102, 63);
    apSlabs[0] = AddStone(JR_Slab12, 45, 60, JR_Shut);
    apSlabs[1] = AddStone(JR_Slab12, 47, 60, JR_Shut);
    apSlabs[2] = AddStone(JR_Slab12, 49, 60, JR_Shut);
    pStone = AddStone(JR_WallStone, 30, 65, JR_Open);
    pWestStop = AddStop(JR_Stop14, 80, 64, JR_On);
    pEastStop = AddStop(JR_Stop14, 82, 64, JR_On);
    pCellarLever = AddSwitch(JR_Lever4, 26, 68, JR_Off);
    apSlabLevers[0] = AddSwitch(JR_Lever4, 39, 68, JR_Off);
    apSlabLevers[1] = AddSwitch(JR_Lever4, 40, 68, JR_Off);
    apSlabLevers[2] = AddSwitch(JR_Lever4, 41, 68, JR_On);
    pBlockerLever = AddSwitch(JR_Lever5, 73, 68, JR_On);
    pRightLever = AddSwitch(JR_Lever7, 81, 67, JR_Off);
    pMiddleLever = AddSwitch(JR_Lever7, 80, 67, JR_Off);
    pLeftLever = AddSwitch(JR_Lever7, 79, 67, JR_Off);
    pGateLever = AddSwitch(JR_Lever4, 55, 65, JR_Off);
    pPieceLever = AddSwitch(JR_Lever4, 99, 63, JR_Off);

    MakeExit(pEntrance);
    Pair(pCellarDoor, pGalleryDoor);
    Pair(pLockedDoor, pTowerFootDoor);
    Pair(pHallDoor, pTowerTopDoor);
    Pair(pGateDoor, pShrineDoor);
    MakeExit(pShrineExit);
    Link(pCellarLever, pStone);
    for (std::size_t i = 0; i < apSlabs.size(); ++i)
        Link(apSlabLevers[i], apSlabs[i]);
    Link(pBlockerLever, pBlocker);
    Link(pGateLever, pGateDoor);
}

} // namespace

void JrLevelScript16(bool bStart)
{
    if (bStart)
        Build();

    // The slabs open whatever their levers show, since this step reads none of them.
    if (HasChanged(pSlabBait))
        Open(apSlabs[0], apSlabs[1], apSlabs[2]);
    if (HasChanged(pStoneBait))
        Shut(pStone);
    // The levers start off, off, on. Turn lever 2 off, lever 1 on and lever 0 on, then lever 0
    // off: that last move opens the door. If lever 0 goes off before the others are in place, it
    // has to be turned on and off again.
    if (IsOff(apSlabLevers[2]) && IsOn(apSlabLevers[1]) && TurnedOff(apSlabLevers[0]))
        Open(pLockedDoor);

    // With the outer levers off, the middle one chooses which stop rests.
    const bool bOuterLeverOn = IsOn(pRightLever) || IsOn(pLeftLever);
    // This runs on each call, not just on a change. With all three levers off at the start, the
    // west stop gets false and the east stop true; throwing the middle lever swaps them. Either
    // outer lever gives both stops true.
    Set(pWestStop, bOuterLeverOn || IsOn(pMiddleLever));
    Set(pEastStop, bOuterLeverOn || IsOff(pMiddleLever));

    if (TurnedOn(pCellarLever)) {
        Open(pCellarDoor);
        Reveal(apNearGold[0]);
    }
    if (TurnedOff(pCellarLever)) {
        Shut(pCellarDoor);
        Reveal(apNearGold[1]);
    }
    // The gate lever must already be on when the blocker lever goes off; turning it on afterwards
    // reveals nothing.
    if (TurnedOff(pBlockerLever) && IsOn(pGateLever))
        Reveal(apFarGold[0], apFarGold[1]);

    if (TurnedOn(pPieceLever)) {
        Take(pPiece);
        // Also reopens the stone that taking the second bait shuts.
        Open(pShrineExit, pStone);
    }
}
