// Temple 52: the cellar's lever takes the piece and works the door back. The hall's lever rewards those who
// keep pulling.
#include "temple/script.h"

namespace {

cJrBonus *pGold, *pScroll;
cJrDoor *pHallDoor, *pCellarDoor, *pExit;
cJrPuzzlePiece* pPiece;
cJrSwitch *pPieceLever, *pHallLever;

// Another name for a counter that is not this level's own: level 53 uses the same one as its
// timer. Build therefore has to reset it, or the level would start with a leftover count.
S32& nLevel52Count = nJrScriptCounter; // pulls of the hall's lever

void Build()
{
    pGold = AddBonus(JR_Gold21, 36, 63);
    pScroll = AddBonus(JR_Scroll, 26, 63);
    pHallDoor = AddDoor(JR_Door16, 37, 63, JR_Open);
    pCellarDoor = AddDoor(JR_Door16, 33, 68, JR_Shut);
    pExit = AddDoor(JR_Door17, 27, 63, JR_Open);
    AddLight(JR_Light1, 30, 62);
    AddLight(JR_Light1, 28, 62);
    AddLight(JR_Light1, 33, 62);
    AddLight(JR_Light1, 35, 62);
    AddLight(JR_Light2, 36, 66);
    AddLight(JR_Light2, 27, 66);
    pPiece = AddPiece(31, 65);
    pPieceLever = AddSwitch(JR_Lever4, 31, 68, JR_Off);
    pHallLever = AddSwitch(JR_Lever4, 34, 63, JR_Off);

    Hide(pGold, 1);
    Hide(pScroll, 1);
    Pair(pHallDoor, pCellarDoor);
    MakeExit(pExit);
    Link(pPieceLever, pCellarDoor);
    nLevel52Count = 0;
}

} // namespace

void JrLevelScript52(bool bStart)
{
    if (bStart)
        Build();

    if (TurnedOn(pPieceLever))
        Take(pPiece);

    // Both directions count: on, off and on again make 3.
    if (HasChanged(pHallLever))
        ++nLevel52Count;
    // These tests ask for the count and not for the change, so a branch repeats on each call until
    // the next pull, and whatever is added here must bear that. The fourth pull has no branch of
    // its own.
    if (nLevel52Count == 1)
        LeadTo(pCellarDoor, pExit);
    if (nLevel52Count == 2)
        LeadTo(pHallDoor, pExit);
    if (nLevel52Count == 3)
        Reveal(pGold);
    if (nLevel52Count == 5)
        Reveal(pScroll);
}
