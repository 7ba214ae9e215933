// Temple 32: four levers show a number in binary, and of the fifteen stops only the one with that number
// rests.
#include "temple/script.h"

#include <array>

namespace {

// Reads four levers as a binary number and sets fifteen stops from it on each call. LeverCode
// gives 0 to 15, and stop number n, held at index n - 1, is off when the code equals n. The stops
// keep no state of their own between calls, as the loop overwrites it. Build fills the arrays and
// must run before the code is read.
cJrDoor *pExit, *pTopPortal, *pLowPortal;
cJrSwitch* pPieceLever;
std::array<cJrStop*, 15> apStops;
std::array<cJrSwitch*, 4> apDigits;

void Build()
{
    AddBonus(JR_Gold22, 32, 59);
    AddBonus(JR_Gold22, 26, 61);
    AddBonus(JR_Gold20, 38, 63);
    AddBonus(JR_Crystal24, 27, 65);
    AddBonus(JR_MoodBonus, 33, 67);
    AddBonus(JR_Scroll, 38, 67);
    AddDoor(JR_Door16, 41, 67, JR_Open, {.look = 2});
    pExit = AddDoor(JR_Door17, 42, 60, JR_Shut, {.alt_look = true});
    pTopPortal = AddDoor(JR_Portal, 38, 60, JR_Shut, {.look = 1});
    pLowPortal = AddDoor(JR_Portal, 37, 69, JR_Shut, {.look = 1});
    AddLight(JR_Light1, 24, 59);
    AddLight(JR_Light1, 29, 59);
    AddLight(JR_Light1, 36, 59);
    AddLight(JR_Light1, 23, 61);
    AddLight(JR_Light1, 29, 61);
    AddLight(JR_Light1, 36, 61);
    AddLight(JR_Light1, 23, 63);
    AddLight(JR_Light1, 29, 63);
    AddLight(JR_Light1, 36, 63);
    AddLight(JR_Light1, 23, 65);
    AddLight(JR_Light1, 29, 65);
    AddLight(JR_Light1, 36, 65);
    AddLight(JR_Light1, 23, 67);
    AddLight(JR_Light1, 30, 67);
    AddLight(JR_Light1, 37, 67);
    AddLight(JR_Light1, 23, 69);
    AddLight(JR_Light1, 30, 69);
    AddLight(JR_Light1, 36, 69);
    AddLight(JR_Light1, 40, 66);
    AddLight(JR_Light1, 42, 66);
    AddLight(JR_Light2, 40, 58);
    AddLight(JR_Light2, 38, 58);
    auto* pPiece = AddPiece(41, 58);
    // The starting states of the stops do not last: the loop in the script runs in the same call
    // as Build and, with the four levers off, turns all fifteen on.
    apStops[0] = AddStop(JR_Stop14, 32, 69, JR_Off);
    apStops[1] = AddStop(JR_Stop14, 36, 67, JR_Off);
    apStops[2] = AddStop(JR_Stop14, 30, 65, JR_Off);
    apStops[3] = AddStop(JR_Stop14, 34, 63, JR_Off);
    apStops[4] = AddStop(JR_Stop14, 39, 61, JR_Off);
    apStops[5] = AddStop(JR_Stop14, 34, 59, JR_Off);
    apStops[6] = AddStop(JR_Stop13, 30, 59, JR_On);
    apStops[7] = AddStop(JR_Stop13, 24, 61, JR_On);
    apStops[8] = AddStop(JR_Stop13, 25, 63, JR_On);
    apStops[9] = AddStop(JR_Stop13, 37, 65, JR_On);
    apStops[10] = AddStop(JR_Stop13, 24, 67, JR_On);
    apStops[11] = AddStop(JR_Stop13, 24, 69, JR_On);
    apStops[12] = AddStop(JR_Stop13, 29, 67, JR_On);
    apStops[13] = AddStop(JR_Stop13, 40, 63, JR_On);
    apStops[14] = AddStop(JR_Stop13, 32, 61, JR_On);
    // Index 0 is worth 1 and stands furthest right, at x 41; index 3 is worth 8 and stands at 38.
    // The row thus reads like a written binary number.
    apDigits[0] = AddSwitch(JR_Lever7, 41, 69, JR_Off);
    apDigits[1] = AddSwitch(JR_Lever7, 40, 69, JR_Off);
    apDigits[2] = AddSwitch(JR_Lever7, 39, 69, JR_Off);
    apDigits[3] = AddSwitch(JR_Lever7, 38, 69, JR_Off);
    pPieceLever = AddSwitch(JR_Lever4, 40, 60, JR_Off);

    MakeExit(pExit);
    LeadTo(pLowPortal, pTopPortal);
    Link(pPieceLever, pPiece);
}

unsigned LeverCode()
{
    unsigned nCode = 0;
    // Adds the weight of each lever that is on. With indexes 0 and 2 on, the sum is 1 + 4 = 5.
    for (unsigned i = 0; i < apDigits.size(); ++i)
        nCode += IsOn(apDigits[i]) ? 1 << i : 0;
    return nCode;
}

} // namespace

void JrLevelScript32(bool bStart)
{
    if (bStart)
        Build();

    const unsigned nCode = LeverCode();
    // The shift by one leaves code 0 without a stop, so all are on then. Code 5 turns off index 4,
    // the stop at 39, 61, and puts the other fourteen on.
    for (unsigned i = 0; i < apStops.size(); ++i)
        Set(apStops[i], nCode != i + 1);

    // One turn opens three doors at once, and nothing here shuts them again. The piece is left to
    // the lever's link.
    if (TurnedOn(pPieceLever))
        Open(pTopPortal, pLowPortal, pExit);
}
