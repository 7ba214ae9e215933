// Temple 54: two dwarfs on plates lift a third to the top, who needs the trapdoor shut by the cellar's lever.
#include "temple/script.h"

namespace {

cJrElevator* pElevator;
cJrPuzzlePiece* pPiece;
cJrSwitch *pPieceLever, *pRightPlate, *pLeftPlate;

enum ElevatorStop : U8 { STOP_Cellar = 0, STOP_Hall = 6, STOP_Top = 12 };

void Build()
{
    AddBonus(JR_Gold22, 31, 71);
    AddBonus(JR_Gold22, 29, 71);
    AddBonus(JR_MoodBonus, 37, 71);
    auto* pExit = AddDoor(JR_Door16, 29, 65, JR_Open, {.look = 2});
    auto* pCellarDoor = AddDoor(JR_Door16, 35, 71, JR_Open, {.look = 2});
    auto* pVaultDoor = AddDoor(JR_Door16, 33, 71, JR_Open, {.look = 2});
    auto* pLandingDoor = AddDoor(JR_Door16, 38, 59, JR_Open, {.look = 2});
    auto* pDoorBeforeTrap = AddDoor(JR_Door16, 36, 59, JR_Open, {.look = 2});
    auto* pDoorBehindTrap = AddDoor(JR_Door16, 34, 59, JR_Open, {.look = 2});
    auto* pChamberDoor = AddDoor(JR_Door16, 32, 59, JR_Open, {.look = 2});
    pElevator = AddElevator(39, 69, JR_Down);
    AddLight(JR_Light3, 27, 59);
    AddLight(JR_Light3, 30, 59);
    AddLight(JR_Light1, 35, 58);
    AddLight(JR_Light1, 38, 71);
    AddLight(JR_Light1, 30, 70);
    AddLight(JR_Light1, 28, 70);
    AddLight(JR_Light1, 32, 70);
    AddLight(JR_Light2, 30, 64);
    AddLight(JR_Light2, 28, 64);
    AddLight(JR_Light1, 35, 64);
    AddLight(JR_Light1, 36, 68);
    AddLight(JR_Light1, 38, 56);
    pPiece = AddPiece(28, 57);
    auto* pTrapdoor = AddStone(JR_Slab11, 35, 59, JR_Open);
    auto* pVaultLever = AddSwitch(JR_Lever4, 27, 71, JR_On);
    pPieceLever = AddSwitch(JR_Lever4, 28, 59, JR_Off);
    pRightPlate = AddSwitch(JR_Plate9, 36, 65, JR_Off);
    pLeftPlate = AddSwitch(JR_Plate9, 34, 65, JR_Off);

    MakeExit(pExit);
    Pair(pCellarDoor, pVaultDoor);
    // Both pairs stop short of the trapdoor: one joins columns 38 and 36, the other 34 and 32.
    // Column 35 between them has to be crossed on foot, which is why its slab, worked by the
    // vault's lever, decides who gets to the piece.
    Pair(pLandingDoor, pDoorBeforeTrap);
    Pair(pDoorBehindTrap, pChamberDoor);
    Link(pVaultLever, pTrapdoor);
    // The elevator is put at 12 and then given 0 as its goal. The script asks for the same goal
    // later in this first call, since both plates start off.
    pElevator->PlaceAt(STOP_Top);
    pElevator->MoveTo(STOP_Cellar);
    Raise(pElevator);
}

} // namespace

void JrLevelScript54(bool bStart)
{
    if (bStart)
        Build();

    if (TurnedOn(pPieceLever))
        Take(pPiece);

    // The goal is worked out afresh on every call, so it follows the plates without any memory of
    // them. The left plate counts only while the right one is held: right alone gives 6, both give
    // 12, left alone gives 0.
    if (IsOn(pRightPlate))
        pElevator->MoveTo(IsOn(pLeftPlate) ? STOP_Top : STOP_Hall);
    else
        pElevator->MoveTo(STOP_Cellar);
}
