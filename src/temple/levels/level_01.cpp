// Temple 1: three levers choose where a block of nine doors leads. One choice opens the way to the cellar.
#include "temple/script.h"

namespace {

std::array<cJrDoor*, 9> apBlock; // row by row
// Bound to the slot and not to a door, so it shows whatever Build stores there. Slot 4 is row 1,
// column 1 of the block.
cJrDoor*& pMiddleDoor = apBlock[4];
cJrDoor* pCellarDoor;
cJrSwitch *pLeftLever, *pMiddleLever, *pRightLever;

void WireAsWayOut()
{
    for (cJrDoor* pDoor : apBlock)
        LeadTo(pDoor, pDoor);
    // Has to follow the loop, which also leads the middle door to itself.
    MakeExit(pMiddleDoor);
}

void WireToCellar()
{
    for (cJrDoor* pDoor : apBlock)
        LeadTo(pDoor, pMiddleDoor);
    // Replaces the lead that the loop gave the middle door, from itself to the cellar.
    LeadTo(pMiddleDoor, pCellarDoor);
}

void WireCrosswise()
{
    // Door 0 leads to door 8 and door 1 to door 7; door 4, in the middle, is its own opposite.
    for (std::size_t i = 0; i < apBlock.size(); ++i)
        LeadTo(apBlock[i], apBlock[apBlock.size() - 1 - i]);
}

void Build()
{
    AddBonus(JR_Gold20, 27, 67);
    AddBonus(JR_Gold20, 37, 67);
    AddBonus(JR_MoodBonus, 37, 66);
    AddBonus(JR_Crystal24, 27, 66);
    AddBonus(JR_Scroll, 34, 67);
    AddBonus(JR_Scroll, 30, 67);
    // Door 5, for example, stands at x = 29 + 2 * 3 = 35 and y = 61 + 1 = 62.
    for (int i = 0; i < 9; ++i)
        apBlock[i] = AddDoor(JR_Door17, 29 + i % 3 * 3, 61 + i / 3, JR_Open);
    pCellarDoor = AddDoor(JR_Door17, 32, 65, JR_Open);
    AddLight(JR_Light1, 33, 62);
    AddLight(JR_Light1, 31, 62);
    AddLight(JR_Light1, 31, 63);
    AddLight(JR_Light1, 33, 63);
    AddLight(JR_Light1, 35, 67);
    AddLight(JR_Light1, 29, 67);
    pLeftLever = AddSwitch(JR_Lever4, 29, 64, JR_Off);
    pMiddleLever = AddSwitch(JR_Lever4, 32, 64, JR_On);
    pRightLever = AddSwitch(JR_Lever4, 35, 64, JR_Off);

    // Fits the levers as built (off, on, off), since the start call returns before it would choose
    // a wiring.
    WireAsWayOut();
    LeadTo(pCellarDoor, pMiddleDoor);
}

} // namespace

void JrLevelScript01(bool bStart)
{
    if (bStart) {
        Build();
        return;
    }

    if (IsOff(pLeftLever) && IsOn(pMiddleLever) && IsOff(pRightLever))
        WireAsWayOut();
    else if (IsOn(pLeftLever) && IsOff(pMiddleLever) && IsOff(pRightLever))
        WireToCellar();
    else
        WireCrosswise();

    // A lever drags those to its right along.
    if (HasChanged(pLeftLever)) {
        // To reach the cellar from the start, throw the left lever, which puts all three on, then
        // the middle one, which takes the right one off with it. That leaves on, off, off.
        Set(pMiddleLever, IsOn(pLeftLever));
        Set(pRightLever, IsOn(pLeftLever));
    }
    if (HasChanged(pMiddleLever))
        Set(pRightLever, IsOn(pMiddleLever));
}
