// Temple 62: in the tower, plates steer the gates and lay a bridge, and five dwarfs together open a portal.
// It leads on by a treasury and an attic to the crypt with the second piece.
#include "temple/script.h"

#include <algorithm>
#include <array>

namespace {

cJrBonus *pRightGold, *pLeftGold;
cJrDoor *pTowerPortal, *pPassagePortal, *pLowRightGate, *pLowLeftGate, *pExit, *pPitGate, *pTopGate,
    *pRightGate, *pLeftGate;
cJrPuzzlePiece *pTowerPiece, *pCryptPiece;
cJrStone* pHatch;
cJrSwitch *pTopRightPlate, *pTopLeftPlate, *pGatesPlate, *pLowRightPlate, *pLowLeftPlate, *pHatchPlate,
    *pGoldLever, *pPortalPlate, *pPieceLever;
// The slabs are stored from column 77 up to 79, their plates from 79 down to 77. Slab 0 therefore
// belongs to plate 2, and the links in Build have to cross over.
std::array<cJrStone*, 3> apBridge;
std::array<cJrSwitch*, 3> apBridgePlates;

void Build()
{
    AddBonus(JR_Gold20, 51, 62);
    AddBonus(JR_Gold20, 43, 62);
    AddBonus(JR_Gold21, 49, 59);
    AddBonus(JR_Gold22, 45, 59);
    AddBonus(JR_Gold20, 77, 55);
    AddBonus(JR_Gold21, 81, 52);
    AddBonus(JR_Gold22, 80, 49);
    AddBonus(JR_Gold22, 66, 83);
    AddBonus(JR_Gold20, 52, 80);
    AddBonus(JR_MoodBonus, 49, 62);
    AddBonus(JR_Crystal24, 48, 59);
    AddBonus(JR_Crystal24, 46, 59);
    AddBonus(JR_Scroll, 50, 61);
    AddBonus(JR_Crystal24, 82, 57);
    AddBonus(JR_MoodBonus, 74, 57);
    AddBonus(JR_Crystal24, 64, 81);
    AddBonus(JR_Scroll, 45, 46);
    pRightGold = AddHiddenGold(60, 83, 2);
    pLeftGold = AddHiddenGold(58, 83, 2);
    pTowerPortal = AddDoor(JR_Portal, 75, 49, JR_Shut, {.look = 3});
    auto* pTreasuryPortal = AddDoor(JR_Portal, 45, 62, JR_Shut, {.look = 3});
    auto* pPortalToAttic = AddDoor(JR_Portal, 51, 61, JR_Shut, {.look = 3});
    auto* pAtticPortal = AddDoor(JR_Portal, 47, 46, JR_Shut, {.look = 3});
    auto* pCryptPortal = AddDoor(JR_Portal, 65, 83, JR_Shut, {.look = 1});
    auto* pLedgePortal = AddDoor(JR_Portal, 66, 80, JR_Shut, {.look = 3});
    pPassagePortal = AddDoor(JR_Portal, 57, 82, JR_Shut, {.look = 1});
    pLowRightGate = AddDoor(JR_Gate, 81, 57, JR_Open, {.look = 5});
    pLowLeftGate = AddDoor(JR_Gate, 75, 57, JR_Open, {.look = 5});
    pExit = AddDoor(JR_Gate, 78, 55, JR_Open, {.look = 5});
    pPitGate = AddDoor(JR_Gate, 80, 52, JR_Open, {.look = 5});
    pTopGate = AddDoor(JR_Gate, 76, 49, JR_Open, {.look = 5});
    pRightGate = AddDoor(JR_Gate, 81, 54, JR_Open, {.look = 5});
    pLeftGate = AddDoor(JR_Gate, 75, 54, JR_Open, {.look = 5});
    auto* pAtticElevator = AddElevator(46, 46, JR_Down);
    auto* pCryptElevator = AddElevator(59, 81, JR_Down);
    AddLight(JR_Light2, 49, 61);
    AddLight(JR_Light2, 45, 61);
    AddLight(JR_Light1, 51, 59);
    AddLight(JR_Light1, 43, 59);
    AddLight(JR_Light2, 47, 58);
    pTowerPiece = AddPiece(78, 53);
    pCryptPiece = AddPiece(59, 76);
    apBridge[0] = AddStone(JR_Slab11, 77, 49, JR_Open);
    apBridge[1] = AddStone(JR_Slab11, 78, 49, JR_Open);
    apBridge[2] = AddStone(JR_Slab11, 79, 49, JR_Open);
    pHatch = AddStone(JR_Slab11, 51, 81, JR_Shut);
    pTopRightPlate = AddSwitch(JR_Plate9, 81, 49, JR_Off);
    pTopLeftPlate = AddSwitch(JR_Plate9, 74, 49, JR_Off);
    pGatesPlate = AddSwitch(JR_Plate9, 82, 54, JR_Off);
    AddSwitch(JR_Plate9, 74, 54, JR_Off);
    pLowRightPlate = AddSwitch(JR_Plate9, 80, 57, JR_Off);
    apBridgePlates[0] = AddSwitch(JR_Plate9, 79, 57, JR_Off);
    apBridgePlates[1] = AddSwitch(JR_Plate9, 78, 57, JR_Off);
    apBridgePlates[2] = AddSwitch(JR_Plate9, 77, 57, JR_Off);
    pLowLeftPlate = AddSwitch(JR_Plate9, 76, 57, JR_Off);
    auto* pTreasuryLever = AddSwitch(JR_Lever4, 50, 62, JR_On);
    pHatchPlate = AddSwitch(JR_Plate9, 67, 81, JR_Off);
    pGoldLever = AddSwitch(JR_Lever4, 61, 82, JR_On);
    pPortalPlate = AddSwitch(JR_Plate9, 56, 82, JR_Off);
    pPieceLever = AddSwitch(JR_Lever4, 54, 81, JR_On);

    Pair(pTowerPortal, pTreasuryPortal);
    // The way on runs in one direction: treasury to attic, attic to crypt, crypt to the tower's
    // exit. All three portals start shut, and the treasury's lever works the first by its link.
    LeadTo(pPortalToAttic, pAtticPortal);
    LeadTo(pAtticPortal, pCryptPortal);
    LeadTo(pCryptPortal, pExit);
    Pair(pLedgePortal, pPassagePortal);
    // The low gates start out leading to the gates above them although their plates are off. This
    // holds until a low plate first changes; once it has been pressed and left, its gate leads to
    // the exit instead.
    LeadTo(pLowRightGate, pRightGate);
    LeadTo(pLowLeftGate, pLeftGate);
    MakeExit(pExit);
    LeadTo(pPitGate, pRightGate);
    LeadTo(pTopGate, pLeftGate);
    LeadTo(pRightGate, pExit);
    LeadTo(pLeftGate, pExit);

    // Each plate shuts the slab in its own column.
    Link(apBridgePlates[0], apBridge[2]);
    Link(apBridgePlates[1], apBridge[1]);
    Link(apBridgePlates[2], apBridge[0]);
    Link(pTreasuryLever, pPortalToAttic);

    pAtticElevator->auto_ride = true;
    pCryptElevator->PlaceAt(1);
    pCryptElevator->auto_ride = true;
}

void RunTower()
{
    // The two top plates alone take the tower's piece. The portal needs the three bridge plates at
    // the same moment, which makes 2 + 3 = 5 dwarfs. The plates are read as they stand, so it does
    // not matter who steps on first, and nothing here shuts the portal again.
    if (IsOn(pTopRightPlate) && IsOn(pTopLeftPlate)) {
        if (std::ranges::all_of(apBridgePlates, IsOn))
            Open(pTowerPortal);
        Take(pTowerPiece);
    }

    // One plate steers both upper gates. While it is held, the right one leads to the pit's gate
    // and the left one to the top gate; when it is left, both lead to the exit again, as Build set
    // them.
    if (HasChanged(pGatesPlate)) {
        LeadTo(pRightGate, IsOn(pGatesPlate) ? pPitGate : pExit);
        LeadTo(pLeftGate, IsOn(pGatesPlate) ? pTopGate : pExit);
    }
    if (HasChanged(pLowRightPlate))
        LeadTo(pLowRightGate, IsOn(pLowRightPlate) ? pRightGate : pExit);
    if (HasChanged(pLowLeftPlate))
        LeadTo(pLowLeftGate, IsOn(pLowLeftPlate) ? pLeftGate : pExit);
}

void RunCrypt()
{
    // Unlike the gates, the hatch and the passage portal are set on every call and not just on a
    // change. Both plates start off, which gives the shut state that Build chose, and each stays
    // open only while its plate is held.
    Set(pHatch, IsOff(pHatchPlate));
    // The lever starts on, so the first pull turns it off and reveals the right gold, and the
    // second turns it on and reveals the left.
    if (HasChanged(pGoldLever))
        Reveal(IsOn(pGoldLever) ? pLeftGold : pRightGold);
    Set(pPassagePortal, IsOff(pPortalPlate));

    // The gold's lever must be on, that is, untouched or pulled an even number of times. If it is
    // off when the piece's lever goes off, nothing happens, and the piece's lever has to go on and
    // off again after the other is put right.
    if (TurnedOff(pPieceLever) && IsOn(pGoldLever)) {
        SpreadLight(pCryptPiece);
        Take(pCryptPiece);
    }
}

} // namespace

void JrLevelScript62(bool bStart)
{
    if (bStart)
        Build();

    // Both halves run on every call, wherever the dwarfs are. They share no plate, door or stone,
    // so neither depends on going first.
    RunTower();
    RunCrypt();
}
