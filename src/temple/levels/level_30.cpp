// Temple 30: two chains of cells, A to F and G to M. Each cell has a door in and a door out, and the levers
// of one chain open the doors of the other.
#include "temple/script.h"

namespace {

// Builds the cells, joins each door out to the next door in, and links levers to doors across the
// two chains. The script covers what the links leave over: the doors out of L and M, which answer
// to the lever in their own cell. The player therefore has to switch between the chains until the
// last cells. Build must run first, since it fills the four pointers.
cJrDoor *pOutL, *pOutM;
cJrSwitch *pLeverM, *pLeverL;

void Build()
{
    AddBonus(JR_MoodBonus, 38, 70);
    AddBonus(JR_Scroll, 40, 70);
    auto* pHallGold = AddHiddenGold(32, 70, 1);
    auto* pCellGold = AddHiddenGold(26, 61, 1);
    auto* pInG = AddDoor(JR_Door16, 22, 58, JR_Open);
    auto* pOutG = AddDoor(JR_Door16, 26, 58, JR_Open);
    auto* pInM = AddDoor(JR_Door16, 25, 61, JR_Open);
    auto* pInJ = AddDoor(JR_Door16, 25, 64, JR_Open);
    auto* pOutJ = AddDoor(JR_Door16, 28, 64, JR_Open);
    auto* pInL = AddDoor(JR_Door16, 23, 67, JR_Open);
    auto* pInA = AddDoor(JR_Door16, 30, 67, JR_Open);
    auto* pInB = AddDoor(JR_Door16, 33, 68, JR_Open);
    auto* pOutA = AddDoor(JR_Door16, 32, 67, JR_Open);
    auto* pOutC = AddDoor(JR_Door16, 33, 63, JR_Open);
    auto* pInC = AddDoor(JR_Door16, 30, 63, JR_Open);
    auto* pInF = AddDoor(JR_Door16, 36, 62, JR_Open);
    auto* pHallToG = AddDoor(JR_Door16, 22, 70, JR_Open);
    auto* pHallToA = AddDoor(JR_Door16, 34, 70, JR_Open);
    auto* pInE = AddDoor(JR_Door16, 39, 66, JR_Open);
    auto* pInD = AddDoor(JR_Door16, 35, 65, JR_Open);
    auto* pInH = AddDoor(JR_Door16, 31, 58, JR_Open);
    auto* pInK = AddDoor(JR_Door16, 37, 60, JR_Open);
    auto* pInI = AddDoor(JR_Door16, 36, 57, JR_Open);
    auto* pOutI = AddDoor(JR_Door16, 41, 57, JR_Shut, {.alt_look = true});
    auto* pOutH = AddDoor(JR_Door16, 33, 58, JR_Shut, {.alt_look = true});
    pOutM = AddDoor(JR_Door16, 29, 61, JR_Shut, {.alt_look = true});
    pOutL = AddDoor(JR_Door16, 28, 67, JR_Shut, {.alt_look = true});
    auto* pOutB = AddDoor(JR_Door16, 36, 68, JR_Shut, {.alt_look = true});
    auto* pOutD = AddDoor(JR_Door16, 38, 65, JR_Shut, {.alt_look = true});
    auto* pOutE = AddDoor(JR_Door16, 41, 66, JR_Shut, {.alt_look = true});
    auto* pOutF = AddDoor(JR_Door16, 41, 63, JR_Shut, {.alt_look = true});
    auto* pOutK = AddDoor(JR_Door16, 34, 60, JR_Shut, {.alt_look = true});
    auto* pShrineDoor = AddDoor(JR_Door16, 37, 70, JR_Open);
    AddDoor(JR_Door16, 28, 69, JR_Open);
    auto* pExit = AddDoor(JR_Door17, 42, 70, JR_Shut, {.alt_look = true});
    AddLight(JR_Light2, 37, 67);
    AddLight(JR_Light2, 42, 67);
    AddLight(JR_Light1, 28, 61);
    AddLight(JR_Light1, 27, 64);
    AddLight(JR_Light1, 32, 63);
    AddLight(JR_Light1, 36, 60);
    AddLight(JR_Light1, 37, 62);
    AddLight(JR_Light1, 40, 63);
    AddLight(JR_Light1, 36, 65);
    AddLight(JR_Light1, 40, 66);
    AddLight(JR_Light1, 35, 68);
    AddLight(JR_Light1, 31, 67);
    AddLight(JR_Light1, 27, 67);
    AddLight(JR_Light1, 24, 67);
    AddLight(JR_Light1, 33, 70);
    AddLight(JR_Light1, 24, 70);
    AddLight(JR_Light1, 27, 69);
    AddLight(JR_Light1, 29, 69);
    AddLight(JR_Light1, 39, 57);
    AddLight(JR_Light1, 24, 58);
    auto* pPiece = AddPiece(39, 67);
    auto* pLeverH = AddSwitch(JR_Lever4, 32, 58, JR_On);
    auto* pLeverC = AddSwitch(JR_Lever4, 31, 63, JR_On);
    auto* pLeverD = AddSwitch(JR_Lever4, 37, 65, JR_On);
    auto* pLeverJ = AddSwitch(JR_Lever4, 26, 64, JR_On);
    auto* pLeverK = AddSwitch(JR_Lever4, 35, 60, JR_On);
    auto* pLeverF = AddSwitch(JR_Lever4, 38, 62, JR_On);
    pLeverM = AddSwitch(JR_Lever4, 27, 61, JR_On);
    auto* pLeverB = AddSwitch(JR_Lever7, 34, 68, JR_Off);
    pLeverL = AddSwitch(JR_Lever4, 25, 67, JR_Off);
    auto* pPieceLever = AddSwitch(JR_Lever4, 39, 70, JR_Off);
    auto* pExitLever = AddSwitch(JR_Lever4, 41, 70, JR_On);

    // The door out of one cell leads to the door into the next. Both chains start from the hall
    // and end at pShrineDoor, which is named twice as a target.
    LeadTo(pHallToA, pInA);
    LeadTo(pOutA, pInB);
    LeadTo(pOutB, pInC);
    LeadTo(pOutC, pInD);
    LeadTo(pOutD, pInE);
    LeadTo(pOutE, pInF);
    LeadTo(pOutF, pShrineDoor);

    LeadTo(pHallToG, pInG);
    LeadTo(pOutG, pInH);
    LeadTo(pOutH, pInI);
    LeadTo(pOutI, pInJ);
    LeadTo(pOutJ, pInK);
    LeadTo(pOutK, pInL);
    LeadTo(pOutL, pInM);
    LeadTo(pOutM, pShrineDoor);

    MakeExit(pExit);
    // Taken in the order of play, H opens B, C opens H, D opens I, J opens D, K opens E, F opens K
    // and M opens F. The doors out of A, C, G and J start open, which lets the player reach the
    // next lever. A wrong pair here can leave both chains closed.
    Link(pLeverH, pOutB);
    Link(pLeverC, pOutH);
    Link(pLeverD, pOutI);
    Link(pLeverJ, pOutD);
    Link(pLeverK, pOutE);
    Link(pLeverF, pOutK);
    Link(pLeverM, pOutF);
    Link(pLeverB, pHallGold);
    // The levers in B and L are linked to hidden gold instead of doors. The gold for L lies at 26,
    // 61, in cell M, past the door that the same lever opens in the script.
    Link(pLeverL, pCellGold);
    Link(pPieceLever, pPiece);
    Link(pExitLever, pExit);
}

} // namespace

void JrLevelScript30(bool bStart)
{
    if (bStart)
        Build();

    // The lever starts on, so it has to go off and on again before this fires. Its link works the
    // door out of F, in the other chain.
    if (TurnedOn(pLeverM))
        Open(pOutM);
    // Here the lever starts off, so the door opens on the second turn, when it goes off again.
    // Without this rule the player could not go on from L to M.
    if (TurnedOff(pLeverL))
        Open(pOutL);
}
