// Temple 34: a row of nine levers hides a combination for each of the shrine's two stops.
#include "temple/script.h"

#include <array>

namespace {

// Compares the row with two fixed patterns on each call and turns off one stop for each pattern
// that fits. Nothing turns a stop on again, so the patterns can be set one after the other. The
// piece's lever works twice: on the piece through its link, on the exit through the script.
cJrDoor* pExit;
cJrStop *pLeftStop, *pRightStop;
cJrSwitch* pPieceLever;
std::array<cJrSwitch*, 9> apRow;

void Build()
{
    AddDoor(JR_Door16, 24, 70, JR_Open, {.look = 3});
    pExit = AddDoor(JR_Door17, 34, 65, JR_Shut, {.alt_look = true});
    auto* pShrinePortal = AddDoor(JR_Portal, 29, 65, JR_Shut, {.look = 2});
    auto* pHallPortal = AddDoor(JR_Portal, 40, 70, JR_Shut, {.look = 2});
    auto* pPiece = AddPiece(32, 60);
    pLeftStop = AddStop(JR_Stop14, 26, 65, JR_On);
    pRightStop = AddStop(JR_Stop14, 38, 65, JR_On);
    apRow[0] = AddSwitch(JR_Lever7, 28, 70, JR_Off);
    apRow[1] = AddSwitch(JR_Lever7, 29, 70, JR_Off);
    apRow[2] = AddSwitch(JR_Lever7, 30, 70, JR_Off);
    apRow[3] = AddSwitch(JR_Lever7, 31, 70, JR_Off);
    apRow[4] = AddSwitch(JR_Lever7, 32, 70, JR_Off);
    apRow[5] = AddSwitch(JR_Lever7, 33, 70, JR_Off);
    apRow[6] = AddSwitch(JR_Lever7, 34, 70, JR_Off);
    apRow[7] = AddSwitch(JR_Lever7, 35, 70, JR_Off);
    apRow[8] = AddSwitch(JR_Lever7, 36, 70, JR_Off);
    auto* pPortalLever = AddSwitch(JR_Lever7, 41, 70, JR_Off);
    pPieceLever = AddSwitch(JR_Lever4, 32, 65, JR_Off);

    MakeExit(pExit);
    LeadTo(pHallPortal, pShrinePortal);
    Link(pPortalLever, pHallPortal);
    Link(pPieceLever, pPiece);
}

} // namespace

void JrLevelScript34(bool bStart)
{
    if (bStart)
        Build();

    // Levers 0, 1, 3 and 6 don't matter here. With the whole row off, as at the start, pulling 2,
    // 5 and 8 is enough.
    if (IsOn(apRow[2]) && IsOff(apRow[4]) && IsOn(apRow[5]) && IsOff(apRow[7]) && IsOn(apRow[8]))
        TurnOff(pLeftStop);
    // Levers 2, 4 and 7 must be the opposite of the pattern above, so the two never fit together.
    // Coming from there, 5 and 8 may stay on.
    if (IsOn(apRow[0]) && IsOff(apRow[2]) && IsOn(apRow[4]) && IsOff(apRow[6]) && IsOn(apRow[7]))
        TurnOff(pRightStop);
    if (IsOn(pPieceLever))
        Open(pExit);
}
