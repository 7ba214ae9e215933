// Temple 46: four levers are the lock of four doors. Three lead into a maze of stops, whose lever opens, a
// little later, the portal behind the fourth.
#include "temple/script.h"

#include <array>

namespace {

// Turns four levers into a number and opens the one door, if any, whose number it is. Behind three
// of these doors lies the maze; its lever takes the first piece, opens the maze's exits and starts
// a countdown. When that ends, the portal in the anteroom opens the way to a second piece with its
// own lever. The doors follow the code on each call, while exits and portal stay open once opened.
cJrDoor *pDoorToWest, *pDoorToMiddle, *pDoorToEast, *pDoorToAnteroom, *pMiddleExit, *pEastExit, *pWestExit,
    *pAnteroomPortal;
cJrPuzzlePiece *pAnteroomPiece, *pChamberPiece;
cJrSwitch *pMazeLever, *pChamberLever;
std::array<cJrSwitch*, 4> apCodeLevers;

constexpr int TICKS_TO_PORTAL = 100;

// A reference, so the countdown is written to nJrScriptCounter itself and not to a copy.
S32& nLevel46Timer = nJrScriptCounter; // ticks left, or 0

void Build()
{
    AddBonus(JR_Gold21, 28, 61);
    AddBonus(JR_Gold21, 34, 64);
    AddBonus(JR_Gold22, 30, 67);
    AddBonus(JR_Gold22, 28, 68);
    AddBonus(JR_Gold21, 32, 69);
    AddBonus(JR_MoodBonus, 26, 62);
    AddBonus(JR_MoodBonus, 24, 70);
    AddBonus(JR_MoodBonus, 28, 65);
    AddBonus(JR_MoodBonus, 36, 64);
    AddBonus(JR_MoodBonus, 30, 63);
    AddBonus(JR_MoodBonus, 24, 67);
    AddBonus(JR_Scroll, 32, 70);
    AddBonus(JR_Scroll, 23, 73);
    auto* pWestDoor = AddDoor(JR_Door16, 24, 60, JR_Open, {.look = 2});
    auto* pMiddleDoor = AddDoor(JR_Door16, 32, 60, JR_Open, {.look = 2});
    auto* pEastDoor = AddDoor(JR_Door16, 36, 60, JR_Open, {.look = 2});
    auto* pExit = AddDoor(JR_Door16, 22, 55, JR_Open, {.look = 2});
    auto* pAnteroomDoor = AddDoor(JR_Door16, 33, 57, JR_Open, {.look = 2});
    auto* pChamberDoor = AddDoor(JR_Door16, 39, 57, JR_Open, {.look = 2});
    pDoorToWest = AddDoor(JR_Door16, 26, 57, JR_Shut, {.look = 2});
    pDoorToMiddle = AddDoor(JR_Door16, 27, 57, JR_Shut, {.look = 2});
    pDoorToEast = AddDoor(JR_Door16, 28, 57, JR_Shut, {.look = 2});
    pDoorToAnteroom = AddDoor(JR_Door16, 29, 57, JR_Shut, {.look = 2});
    pMiddleExit = AddDoor(JR_Portal, 30, 73, JR_Shut, {.look = 1});
    pEastExit = AddDoor(JR_Portal, 36, 73, JR_Shut, {.look = 1});
    pWestExit = AddDoor(JR_Portal, 24, 73, JR_Shut, {.look = 1});
    pAnteroomPortal = AddDoor(JR_Portal, 34, 57, JR_Shut, {.look = 1});
    AddLight(JR_Light2, 26, 60);
    AddLight(JR_Light2, 32, 65);
    AddLight(JR_Light2, 26, 68);
    AddLight(JR_Light2, 34, 71);
    AddLight(JR_Light2, 26, 72);
    AddLight(JR_Light2, 32, 72);
    AddLight(JR_Light2, 23, 55);
    pAnteroomPiece = AddPiece(33, 55);
    pChamberPiece = AddPiece(39, 55);
    AddStop(JR_Stop14, 27, 73, JR_On);
    AddStop(JR_Stop14, 31, 73, JR_On);
    AddStop(JR_Stop14, 30, 62, JR_On);
    AddStop(JR_Stop14, 24, 64, JR_On);
    AddStop(JR_Stop14, 26, 65, JR_On);
    AddStop(JR_Stop14, 28, 66, JR_On);
    AddStop(JR_Stop14, 30, 66, JR_On);
    AddStop(JR_Stop14, 32, 67, JR_On);
    AddStop(JR_Stop14, 30, 70, JR_On);
    AddStop(JR_Stop14, 30, 71, JR_On);
    AddStop(JR_Stop14, 28, 64, JR_On);
    AddStop(JR_Stop14, 36, 70, JR_On);
    AddStop(JR_Stop14, 34, 66, JR_On);
    AddStop(JR_Stop14, 32, 71, JR_On);
    AddStop(JR_Stop14, 34, 62, JR_On);
    AddStop(JR_Stop14, 34, 67, JR_On);
    AddStop(JR_Stop14, 34, 69, JR_On);
    AddStop(JR_Stop14, 26, 70, JR_On);
    AddStop(JR_Stop14, 24, 71, JR_On);
    AddStop(JR_Stop14, 32, 61, JR_On);
    AddStop(JR_Stop14, 30, 61, JR_On);
    pMazeLever = AddSwitch(JR_Lever4, 28, 73, JR_Off);
    apCodeLevers[0] = AddSwitch(JR_Lever4, 26, 56, JR_Off);
    apCodeLevers[1] = AddSwitch(JR_Lever4, 27, 56, JR_Off);
    apCodeLevers[2] = AddSwitch(JR_Lever4, 28, 56, JR_Off);
    apCodeLevers[3] = AddSwitch(JR_Lever4, 29, 56, JR_Off);
    pChamberLever = AddSwitch(JR_Lever4, 40, 57, JR_Off);

    Pair(pWestDoor, pDoorToWest);
    Pair(pMiddleDoor, pDoorToMiddle);
    Pair(pEastDoor, pDoorToEast);
    Pair(pAnteroomDoor, pDoorToAnteroom);
    Pair(pChamberDoor, pAnteroomPortal);
    // The three portals are exits from the start but shut, so they are of use only after the
    // maze's lever is pulled.
    for (cJrDoor* pDoor : {pExit, pMiddleExit, pEastExit, pWestExit})
        MakeExit(pDoor);
    // The counter isn't this level's own variable, so a value left in it would open the portal
    // unasked.
    nLevel46Timer = 0;
}

// The levers from left to right, as binary digits.
unsigned Code()
{
    // The leftmost lever ends as the highest digit. With on, on, off, on the value grows 1, 3, 6,
    // 13, which is 0b1101. The result lies between 0 and 15.
    unsigned nCode = 0;
    for (const cJrSwitch* pLever : apCodeLevers)
        nCode = nCode * 2 + IsOn(pLever);
    return nCode;
}

} // namespace

void JrLevelScript46(bool bStart)
{
    if (bStart)
        Build();

    const unsigned nCode = Code();
    // Set shuts on true, so a door is open only while its own code is set. The four codes differ,
    // so no two of these doors are open together, and at the start, with code 0, all are shut.
    Set(pDoorToWest, nCode != 0b0011);
    Set(pDoorToMiddle, nCode != 0b0001);
    Set(pDoorToEast, nCode != 0b1100);
    // One pull of the last lever away from the code for the east door.
    Set(pDoorToAnteroom, nCode != 0b1101);

    // Pulling the lever off and on again starts the countdown anew.
    if (TurnedOn(pMazeLever)) {
        SpreadLight(pAnteroomPiece);
        Take(pAnteroomPiece);
        nLevel46Timer = TICKS_TO_PORTAL;
        Open(pMiddleExit, pEastExit, pWestExit);
    }
    // Runs in the same call that sets the timer, so 100 is already 99 when that call ends, and the
    // portal opens 99 calls later. The first test keeps a finished timer at 0 instead of letting
    // it run below.
    if (nLevel46Timer != 0 && --nLevel46Timer == 0)
        Open(pAnteroomPortal);

    if (TurnedOn(pChamberLever))
        Take(pChamberPiece);
}
