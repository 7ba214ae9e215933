// Temple 9: past a row of slabs and down a tree of doors, whose levers choose the branches, to the shrine.
#include "temple/script.h"

namespace {

cJrBonus *pCrystal, *pScroll, *pLampGold;
cJrDoor *pEntrance, *pWestHallDoor, *pEastHallDoor, *pWestCellarDoor, *pEastCellarDoor, *pShrineExit,
    *pCellarPortal;
cJrLight* pLamp;
cJrPuzzlePiece* pPiece;
cJrSwitch *pHallLever, *pStopLever, *pTurnstile, *pScrollLever, *pPieceLever;
std::array<cJrBonus*, 8> apSlabGold;
std::array<cJrStone*, 8> apSlabs;
std::array<cJrSwitch*, 8> apSlabLevers;

// Another name for nJrScriptCounter, so the count is kept there and not in this file. Build has to
// set it before the rules count it down.
S32& nThrowsToScroll = nJrScriptCounter;

// A door that leads to one of two others, by its lever. Both lead back to it.
struct Fork {
    // Off leads pDoor to pWhenOff and on leads it to pWhenOn.
    cJrSwitch* pLever;
    cJrDoor* pDoor;
    cJrDoor* pWhenOff;
    cJrDoor* pWhenOn;
};

// The branches of fork i are forks 2 * i + 1 when off and 2 * i + 2 when on: fork 1 goes on to
// forks 3 and 4. The last four forks end at eight doors in column 50.
std::array<Fork, 7> aForks; // the root, its two branches, and their four

void Build()
{
    AddBonus(JR_Gold22, 42, 54);
    AddBonus(JR_Gold21, 42, 66);
    AddBonus(JR_Gold20, 42, 75);
    AddBonus(JR_MoodBonus, 70, 71);
    AddBonus(JR_MoodBonus, 42, 69);
    pCrystal = AddBonus(JR_Crystal24, 54, 69);
    pScroll = AddBonus(JR_Scroll, 46, 60);
    AddBonus(JR_Scroll, 63, 60);
    apSlabGold[0] = AddHiddenGold(66, 66, 1);
    apSlabGold[1] = AddHiddenGold(68, 66, 1);
    apSlabGold[2] = AddHiddenGold(70, 66, 1);
    apSlabGold[3] = AddHiddenGold(72, 66, 1);
    apSlabGold[4] = AddHiddenGold(74, 66, 1);
    apSlabGold[5] = AddHiddenGold(76, 66, 1);
    apSlabGold[6] = AddHiddenGold(78, 66, 1);
    apSlabGold[7] = AddHiddenGold(80, 66, 1);
    pLampGold = AddHiddenGold(46, 72, 1);
    pEntrance = AddDoor(JR_Door16, 54, 66, JR_Open);
    pWestHallDoor = AddDoor(JR_Door16, 54, 75, JR_Shut);
    pEastHallDoor = AddDoor(JR_Door16, 60, 75, JR_Shut);
    pWestCellarDoor = AddDoor(JR_Door16, 67, 71, JR_Shut);
    pEastCellarDoor = AddDoor(JR_Door16, 79, 71, JR_Shut);
    auto* pTowerFootDoor = AddDoor(JR_Door16, 85, 69, JR_Open);
    auto* pTowerTopDoor = AddDoor(JR_Door16, 86, 54, JR_Open);
    // No lead joins one fork to the next; the dwarf walks. Each branch door stands in the same row
    // as the next fork's door, eight tiles east of it, with that fork's lever halfway: 74, 54,
    // then the lever at 70, then 66. With fork 0 on, fork 2 off and fork 5 on, the way ends at 50,
    // 69.
    aForks[0].pDoor = AddDoor(JR_Door16, 78, 54, JR_Open);
    aForks[0].pWhenOff = AddDoor(JR_Door16, 74, 54, JR_Open);
    aForks[1].pDoor = AddDoor(JR_Door16, 66, 54, JR_Open);
    aForks[0].pWhenOn = AddDoor(JR_Door16, 74, 57, JR_Open);
    aForks[2].pDoor = AddDoor(JR_Door16, 66, 57, JR_Open);
    aForks[1].pWhenOff = AddDoor(JR_Door16, 62, 54, JR_Open);
    aForks[3].pDoor = AddDoor(JR_Door16, 54, 54, JR_Open);
    aForks[1].pWhenOn = AddDoor(JR_Door16, 62, 57, JR_Open);
    aForks[4].pDoor = AddDoor(JR_Door16, 54, 57, JR_Open);
    aForks[2].pWhenOff = AddDoor(JR_Door16, 62, 60, JR_Open);
    aForks[5].pDoor = AddDoor(JR_Door16, 54, 60, JR_Open);
    aForks[2].pWhenOn = AddDoor(JR_Door16, 62, 63, JR_Open);
    aForks[6].pDoor = AddDoor(JR_Door16, 54, 63, JR_Open);
    aForks[3].pWhenOff = AddDoor(JR_Door16, 50, 54, JR_Open);
    aForks[3].pWhenOn = AddDoor(JR_Door16, 50, 57, JR_Open);
    aForks[4].pWhenOff = AddDoor(JR_Door16, 50, 60, JR_Open);
    aForks[4].pWhenOn = AddDoor(JR_Door16, 50, 63, JR_Open);
    aForks[5].pWhenOff = AddDoor(JR_Door16, 50, 66, JR_Open);
    aForks[5].pWhenOn = AddDoor(JR_Door16, 50, 69, JR_Open);
    aForks[6].pWhenOff = AddDoor(JR_Door16, 50, 72, JR_Open);
    aForks[6].pWhenOn = AddDoor(JR_Door16, 50, 75, JR_Open);
    auto* pLeafDoor = AddDoor(JR_Door17, 42, 57, JR_Shut);
    auto* pShrineDoor = AddDoor(JR_Door17, 74, 63, JR_Open);
    pShrineExit = AddDoor(JR_Door17, 80, 61, JR_Shut);
    pCellarPortal = AddDoor(JR_Portal, 72, 69, JR_Shut);
    auto* pLeafPortal = AddDoor(JR_Portal, 46, 54, JR_Shut);
    pLamp = AddLight(JR_Light3, 42, 72, JR_Off);
    AddLight(JR_Light2, 42, 60);
    AddLight(JR_Light2, 72, 68);
    AddLight(JR_Light3, 81, 59);
    pPiece = AddPiece(83, 59);
    apSlabs[0] = AddStone(JR_Slab12, 65, 66, JR_Open);
    apSlabs[1] = AddStone(JR_Slab12, 67, 66, JR_Open);
    apSlabs[2] = AddStone(JR_Slab12, 69, 66, JR_Open);
    apSlabs[3] = AddStone(JR_Slab12, 71, 66, JR_Open);
    apSlabs[4] = AddStone(JR_Slab12, 73, 66, JR_Open);
    apSlabs[5] = AddStone(JR_Slab12, 75, 66, JR_Open);
    apSlabs[6] = AddStone(JR_Slab12, 77, 66, JR_Open);
    apSlabs[7] = AddStone(JR_Slab12, 79, 66, JR_Open);
    auto* pHallStop = AddStop(JR_Stop14, 60, 69, JR_On);
    AddStop(JR_Stop14, 81, 61, JR_On);
    pHallLever = AddSwitch(JR_Lever4, 54, 72, JR_Off);
    // Not kept in a variable, so no rule reads it; the hall's doors depend on pHallLever alone.
    AddSwitch(JR_Lever4, 60, 72, JR_On);
    auto* pLeafLever = AddSwitch(JR_Lever4, 42, 63, JR_Off);
    apSlabLevers[0] = AddSwitch(JR_Lever4, 65, 69, JR_Off);
    apSlabLevers[1] = AddSwitch(JR_Lever4, 67, 69, JR_Off);
    apSlabLevers[2] = AddSwitch(JR_Lever4, 69, 69, JR_Off);
    apSlabLevers[3] = AddSwitch(JR_Lever4, 71, 69, JR_Off);
    apSlabLevers[4] = AddSwitch(JR_Lever4, 73, 69, JR_Off);
    apSlabLevers[5] = AddSwitch(JR_Lever4, 75, 69, JR_Off);
    apSlabLevers[6] = AddSwitch(JR_Lever4, 77, 69, JR_Off);
    apSlabLevers[7] = AddSwitch(JR_Lever4, 79, 69, JR_Off);
    pStopLever = AddSwitch(JR_Lever5, 77, 71, JR_On);
    pTurnstile = AddSwitch(JR_Turnstile, 73, 71, JR_On);
    aForks[0].pLever = AddSwitch(JR_Lever4, 82, 54, JR_Off);
    aForks[1].pLever = AddSwitch(JR_Lever4, 70, 54, JR_Off);
    aForks[2].pLever = AddSwitch(JR_Lever4, 70, 57, JR_Off);
    aForks[3].pLever = AddSwitch(JR_Lever4, 58, 54, JR_Off);
    aForks[4].pLever = AddSwitch(JR_Lever4, 58, 57, JR_Off);
    aForks[5].pLever = AddSwitch(JR_Lever4, 58, 60, JR_Off);
    aForks[6].pLever = AddSwitch(JR_Lever4, 58, 63, JR_Off);
    pScrollLever = AddSwitch(JR_Lever4, 77, 63, JR_Off);
    pPieceLever = AddSwitch(JR_Lever4, 84, 61, JR_Off);

    // The crystal and the scroll are hidden at first. The crystal appears when the piece lever is
    // thrown back, and the scroll after enough throws of its own lever.
    Hide(pCrystal, 1);
    Hide(pScroll, 1);
    // The way in is also a way out, but the first throw of the hall lever shuts it.
    MakeExit(pEntrance);
    Pair(pWestHallDoor, pWestCellarDoor);
    Pair(pEastHallDoor, pEastCellarDoor);
    Pair(pTowerFootDoor, pTowerTopDoor);
    // The levers all start off, so each fork's door is paired with its off branch. The on branch
    // gets only its lead back, which is why a throw later has to change nothing but the fork's own
    // door.
    for (const Fork& fork : aForks) {
        Pair(fork.pDoor, fork.pWhenOff);
        LeadTo(fork.pWhenOn, fork.pDoor);
    }
    Pair(pLeafDoor, pShrineDoor);
    MakeExit(pShrineExit);
    // A short way from the cellar to the end of the tree. Both portals start shut, and the second
    // throw of the piece lever opens the one in the cellar.
    Pair(pCellarPortal, pLeafPortal);
    Link(pLeafLever, pLeafDoor);
    for (std::size_t i = 0; i < apSlabs.size(); ++i)
        Link(apSlabLevers[i], apSlabs[i]);
    Link(pStopLever, pHallStop);
    // Counts the times the scroll lever is turned on. As it has to go off in between, the fifth
    // comes with its ninth throw.
    nThrowsToScroll = 5;
}

// Gold appears as slabs are taken away again. Nothing reveals the sixth heap.
void RunSlabRow()
{
    // The heap at the far end of the row: slab i stands at x = 65 + 2 * i and heap i one tile to
    // its right, so this one is at 80.
    if (TurnedOn(apSlabLevers[0]))
        Reveal(apSlabGold[7]);
    // The first five levers each reveal the heap beside their own slab, but only when turned off,
    // and so after having been on.
    for (std::size_t i = 0; i < 5; ++i)
        if (TurnedOff(apSlabLevers[i]))
            Reveal(apSlabGold[i]);
    // Heap 3 can appear in two ways, here or when lever 3 is turned off.
    if (TurnedOn(apSlabLevers[5]))
        Reveal(apSlabGold[3]);
    if (TurnedOff(apSlabLevers[5])) {
        // Opens slab 3 whatever its own lever says, so the two may disagree until that lever is
        // thrown again.
        Open(apSlabs[3]);
        Reveal(apSlabGold[1]);
    }
    // The only heap that depends on a second lever. If lever 7 is on when lever 6 goes off, lever
    // 6 must go on and off again.
    if (TurnedOff(apSlabLevers[6]) && IsOff(apSlabLevers[7]))
        Reveal(apSlabGold[6]);
    // Opens the neighbouring slab without touching lever 6, so turning that lever off can still
    // reveal its heap later.
    if (TurnedOn(apSlabLevers[7]))
        Open(apSlabs[6]);
}

} // namespace

void JrLevelScript09(bool bStart)
{
    if (bStart)
        Build();

    // No rule in this script lights the lamp; it starts off, and this only watches for it to be
    // lit.
    if (IsOn(pLamp))
        Reveal(pLampGold);
    if (HasChanged(pHallLever)) {
        // Neither throw shuts the other door, so after two throws both are open.
        Open(IsOn(pHallLever) ? pWestHallDoor : pEastHallDoor);
        // Either throw shuts the entrance, and from then on only the second throw of the piece
        // lever opens it.
        Shut(pEntrance);
    }
    RunSlabRow();
    // A change in either direction shuts the way back to the hall at both cellar doors and puts
    // the stop lever on again.
    if (HasChanged(pTurnstile)) {
        Shut(pWestCellarDoor, pEastCellarDoor);
        TurnOn(pStopLever);
    }

    for (const Fork& fork : aForks)
        if (HasChanged(fork.pLever))
            LeadTo(fork.pDoor, IsOn(fork.pLever) ? fork.pWhenOn : fork.pWhenOff);

    // Stopping at 0 matters: one more step would make the count -1, and the test for 0 below would
    // fail.
    if (TurnedOn(pScrollLever) && nThrowsToScroll != 0)
        --nThrowsToScroll;
    // Comes after the countdown, so the scroll appears in the same call as the fifth turn to on.
    if (nThrowsToScroll == 0)
        Reveal(pScroll);

    // The first throw takes the piece and opens the exit beside the shrine, so the temple can be
    // left at once.
    if (TurnedOn(pPieceLever)) {
        Take(pPiece);
        Open(pShrineExit);
    }
    // The second throw opens the entrance again, and the portal in the cellar, for those who go
    // back for the crystal that it reveals.
    if (TurnedOff(pPieceLever)) {
        Open(pEntrance, pCellarPortal);
        Reveal(pCrystal);
    }
}
