// Temple 35: eight doors below and eight above. A lever beside each lower door chooses between two upper
// ones, and the last of those can be turned to the shrine.
#include "temple/script.h"

#include <array>

namespace {

cJrDoor* pShrineDoor;
cJrSwitch* pShrineLever;
std::array<cJrDoor*, 8> apUpper;
std::array<cJrSwitch*, 8> apLevers;

std::array<cJrDoor*, 8> apLower; // from left to right, like the others

struct Choice {
    int nOff, nOn;
};

// For each lower door, the upper door that its lever chooses.
constexpr Choice aWaysUp[] = {{0, 1}, {4, 5}, {6, 7}, {2, 3}, {0, 1}, {4, 5}, {6, 7}, {2, 3}};

// For each upper door, the lower door that it leads to.
constexpr int anWaysDown[] = {7, 0, 2, 1, 5, 4, 3, 6};

void Build()
{
    apLower[0] = AddDoor(JR_Door16, 25, 70, JR_Open, {.look = 3});
    apLower[7] = AddDoor(JR_Door16, 39, 70, JR_Open, {.look = 3});
    apLower[1] = AddDoor(JR_Door16, 27, 70, JR_Open, {.look = 3});
    apLower[6] = AddDoor(JR_Door16, 37, 70, JR_Open, {.look = 3});
    apLower[2] = AddDoor(JR_Door16, 29, 70, JR_Open, {.look = 3});
    apLower[5] = AddDoor(JR_Door16, 35, 70, JR_Open, {.look = 3});
    apLower[3] = AddDoor(JR_Door16, 31, 70, JR_Open, {.look = 3});
    apLower[4] = AddDoor(JR_Door16, 33, 70, JR_Open, {.look = 3});
    apUpper[0] = AddDoor(JR_Door16, 25, 62, JR_Open, {.look = 3});
    apUpper[1] = AddDoor(JR_Door16, 27, 62, JR_Open, {.look = 3});
    apUpper[2] = AddDoor(JR_Door16, 29, 62, JR_Open, {.look = 3});
    apUpper[3] = AddDoor(JR_Door16, 31, 62, JR_Open, {.look = 3});
    apUpper[4] = AddDoor(JR_Door16, 33, 62, JR_Open, {.look = 3});
    apUpper[5] = AddDoor(JR_Door16, 35, 62, JR_Open, {.look = 3});
    apUpper[6] = AddDoor(JR_Door16, 37, 62, JR_Open, {.look = 3});
    apUpper[7] = AddDoor(JR_Door16, 39, 62, JR_Open, {.look = 3});
    pShrineDoor = AddDoor(JR_Door16, 29, 65, JR_Open, {.look = 3});
    AddDoor(JR_Door17, 32, 70, JR_Open);
    auto* pExit = AddDoor(JR_Door17, 35, 65, JR_Open);
    auto* pPiece = AddPiece(32, 63);
    AddStop(JR_Stop14, 23, 62, JR_On);
    apLevers[0] = AddSwitch(JR_Lever7, 24, 70, JR_Off);
    apLevers[1] = AddSwitch(JR_Lever7, 26, 70, JR_Off);
    apLevers[2] = AddSwitch(JR_Lever7, 28, 70, JR_Off);
    apLevers[3] = AddSwitch(JR_Lever7, 30, 70, JR_Off);
    apLevers[4] = AddSwitch(JR_Lever7, 34, 70, JR_Off);
    apLevers[5] = AddSwitch(JR_Lever7, 36, 70, JR_Off);
    apLevers[6] = AddSwitch(JR_Lever7, 38, 70, JR_Off);
    apLevers[7] = AddSwitch(JR_Lever7, 40, 70, JR_Off);
    pShrineLever = AddSwitch(JR_Lever4, 41, 62, JR_Off);
    auto* pPieceLever = AddSwitch(JR_Lever4, 30, 65, JR_Off);

    for (size_t i = 0; i < apUpper.size(); ++i)
        LeadTo(apUpper[i], apLower[anWaysDown[i]]);
    MakeExit(pExit);
    Link(pPieceLever, pPiece);
}

} // namespace

void JrLevelScript35(bool bStart)
{
    if (bStart)
        Build();

    if (TurnedOn(pShrineLever))
        LeadTo(apUpper.back(), pShrineDoor);

    for (size_t i = 0; i < apLower.size(); ++i)
        LeadTo(apLower[i], apUpper[IsOn(apLevers[i]) ? aWaysUp[i].nOn : aWaysUp[i].nOff]);
}
