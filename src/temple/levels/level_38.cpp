// Temple 38: three turnstiles are the lock of the chamber, in which a fourth takes the piece.
#include "temple/script.h"

namespace {

// Opens a stone on one setting of three turnstiles, and takes the piece at a fourth. Neither step
// is undone here.
cJrPuzzlePiece* pPiece;
cJrStone* pStone;
cJrSwitch *pTopTurnstile, *pMiddleTurnstile, *pBottomTurnstile, *pPieceTurnstile;

void Build()
{
    AddBonus(JR_Gold22, 36, 60);
    AddBonus(JR_Gold22, 36, 62);
    AddBonus(JR_Gold22, 36, 64);
    auto* pExit = AddDoor(JR_Door16, 28, 60, JR_Open);
    pPiece = AddPiece(29, 63);
    pStone = AddStone(JR_WallStone, 31, 66, JR_Shut);
    pTopTurnstile = AddSwitch(JR_Turnstile, 35, 60, JR_Off);
    pMiddleTurnstile = AddSwitch(JR_Turnstile, 35, 62, JR_Off);
    pBottomTurnstile = AddSwitch(JR_Turnstile, 35, 64, JR_Off);
    pPieceTurnstile = AddSwitch(JR_Turnstile, 30, 66, JR_Off);

    MakeExit(pExit);
}

} // namespace

void JrLevelScript38(bool bStart)
{
    if (bStart)
        Build();

    // From the start, with all three off, passing the top and the bottom one once each is enough.
    // Whoever passes the middle one must pass it again.
    if (IsOn(pTopTurnstile) && IsOff(pMiddleTurnstile) && IsOn(pBottomTurnstile))
        Open(pStone);
    if (TurnedOn(pPieceTurnstile))
        Take(pPiece);
}
