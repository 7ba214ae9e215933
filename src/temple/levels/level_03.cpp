// Temple 3: one lever chooses whether the cellar's door leads to the cell next to it or to the vault.
#include "temple/script.h"

namespace {

cJrDoor *pCellDoor, *pCellarDoor, *pExit, *pVaultDoor;
cJrPuzzlePiece* pPiece;
cJrStop* pStop;
cJrSwitch *pCellLever, *pRouteLever, *pPieceLever;

void Build()
{
    AddBonus(JR_Scroll, 41, 68);
    pCellDoor = AddDoor(JR_Door16, 31, 67, JR_Shut, {.look = 1});
    pCellarDoor = AddDoor(JR_Door16, 27, 67, JR_Open, {.look = 1});
    pExit = AddDoor(JR_Door16, 41, 62, JR_Open, {.look = 1});
    pVaultDoor = AddDoor(JR_Door17, 40, 68, JR_Open);
    pPiece = AddPiece(30, 61);
    pStop = AddStop(JR_Stop14, 37, 64, JR_On);
    pCellLever = AddSwitch(JR_Lever4, 32, 67, JR_Off);
    // Starts on, which fits the first pairing in Connect: the cellar's door with the cell's.
    pRouteLever = AddSwitch(JR_Lever5, 25, 62, JR_On);
    pPieceLever = AddSwitch(JR_Lever4, 34, 62, JR_On);
}

void Connect()
{
    Pair(pCellDoor, pCellarDoor);
    MakeExit(pExit);
    // One way only, as the cellar's door is paired with the cell's. It lasts until the route lever
    // is next turned on, which leads the vault's door to itself.
    LeadTo(pVaultDoor, pCellarDoor);
    Link(pCellLever, pCellDoor);
    Link(pRouteLever, pStop);
    Link(pPieceLever, pPiece);
}

} // namespace

void JrLevelScript03(bool bStart)
{
    if (bStart)
        Build();

    // The cellar's door has one partner at a time. Each throw pairs it with the other door and
    // leads the door left over to itself, so that one no longer goes to the cellar.
    if (TurnedOff(pRouteLever)) {
        Pair(pCellarDoor, pVaultDoor);
        LeadTo(pCellDoor, pCellDoor);
    } else if (TurnedOn(pRouteLever)) {
        Pair(pCellarDoor, pCellDoor);
        LeadTo(pVaultDoor, pVaultDoor);
    }

    // Runs after the rules, so the wiring of the first call is the one that Connect sets.
    if (bStart)
        Connect();
}
