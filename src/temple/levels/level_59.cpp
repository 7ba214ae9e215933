// Temple 59: the portal to the lever opens when all seven mood bonuses are gone.
#include "temple/script.h"

#include <algorithm>
#include <array>

namespace {

cJrBonus *pWestMood, *pLoftMood, *pGalleryMood, *pPortalMood, *pCellarMood, *pNearHallMood, *pFarHallMood;
cJrDoor* pPortal;
cJrPuzzlePiece* pPiece;
cJrSwitch* pPieceLever;
std::array<cJrBonus*, 3> apHiddenGold;

void Build()
{
    AddBonus(JR_Gold21, 73, 59);
    AddBonus(JR_Gold21, 77, 59);
    AddBonus(JR_Gold22, 78, 62);
    AddBonus(JR_Gold22, 81, 69);
    AddBonus(JR_Gold22, 77, 69);
    AddBonus(JR_Gold22, 66, 64);
    AddBonus(JR_Gold22, 67, 64);
    AddBonus(JR_Gold20, 65, 68);
    AddBonus(JR_Gold21, 57, 60);
    AddBonus(JR_Crystal24, 58, 63);
    AddBonus(JR_Crystal24, 58, 68);
    pWestMood = AddBonus(JR_MoodBonus, 59, 60);
    pLoftMood = AddBonus(JR_MoodBonus, 66, 60);
    AddBonus(JR_Crystal24, 71, 59);
    pGalleryMood = AddBonus(JR_MoodBonus, 74, 62);
    pPortalMood = AddBonus(JR_MoodBonus, 75, 59);
    pCellarMood = AddBonus(JR_MoodBonus, 67, 68);
    pNearHallMood = AddBonus(JR_MoodBonus, 79, 66);
    pFarHallMood = AddBonus(JR_MoodBonus, 77, 66);
    AddBonus(JR_Scroll, 52, 68);
    apHiddenGold[0] = AddHiddenGold(70, 64, 1);
    apHiddenGold[1] = AddHiddenGold(71, 68, 1);
    apHiddenGold[2] = AddHiddenGold(58, 60, 1);
    auto* pEntrance = AddDoor(JR_Door17, 81, 66, JR_Open);
    auto* pChamberExit = AddDoor(JR_Door17, 51, 68, JR_Open);
    pPortal = AddDoor(JR_Portal, 69, 59, JR_Shut);
    AddLight(JR_Light1, 75, 66);
    AddLight(JR_Light1, 73, 66);
    AddLight(JR_Light1, 72, 61);
    AddLight(JR_Light1, 79, 69);
    AddLight(JR_Light1, 70, 59);
    AddLight(JR_Light1, 78, 59);
    AddLight(JR_Light1, 70, 68);
    AddLight(JR_Light1, 71, 64);
    AddLight(JR_Light1, 60, 60);
    AddLight(JR_Light1, 64, 60);
    AddLight(JR_Light1, 62, 60);
    pPiece = AddPiece(48, 66);
    pPieceLever = AddSwitch(JR_Lever4, 48, 68, JR_Off);

    MakeExit(pEntrance);
    MakeExit(pChamberExit);
    // The portal gets its goal while it is still shut. It leads one way only, as the door at the
    // other end is itself made an exit.
    LeadTo(pPortal, pChamberExit);
}

} // namespace

void JrLevelScript59(bool bStart)
{
    if (bStart)
        Build();

    // Being taken is a lasting state and not an event, so Reveal is asked for again on every call
    // from then on. The same bonus also counts towards the portal below.
    if (IsTaken(pGalleryMood))
        for (cJrBonus* pGold : apHiddenGold)
            Reveal(pGold);

    // The list is put together on each call from the pointers as they are now. A static one would
    // keep those from the first time the level was built.
    const std::array apMoodBonuses{pWestMood,   pLoftMood,     pGalleryMood, pPortalMood,
                                   pCellarMood, pNearHallMood, pFarHallMood};
    // The search stops at the first bonus still there, so with six gone the portal stays shut, and
    // the seventh opens it. Crystals, gold and the scroll do not count. IsTaken is passed by its
    // bare name, which compiles only while that name is not a set of overloads or a template.
    if (std::ranges::all_of(apMoodBonuses, IsTaken))
        Open(pPortal);

    if (TurnedOn(pPieceLever))
        Take(pPiece);
}
