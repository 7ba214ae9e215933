/*
 * Draws a random house plan for the player and remembers the finds of a visit. CollectBlauPausen()
 * must run first, as it copies the state of the build commands into the table; PickBlauPause()
 * then marks finds there only, and ApplyBlauPausen() writes the table back to the commands. If the
 * last step is left out, the finds of the visit are lost at the next collection.
 */
#include "ui/popups/blueprints.h"

#include "colony/places/house_sorts.h"
#include "core/application.h"
#include "core/modes.h"
#include "core/random.h"
#include "platform/messages.h"
#include "platform/threads.h"
#include "temple/pieces.h"
#include "ui/main/build_commands.h"
#include "ui/main/palette.h"

#include <bit>
#include <vector>

namespace {

constexpr U32 SHOW_DELAY = 2000; // ms, in which the scroll is seen to vanish

struct BlauPause {
    HouseSort nSort;
    int nNeeded; // blueprints that the player must have already
    int nMinDifficulty;
    int nMaxDifficulty;
    bool bFound = false;
};

BlauPause BlauPausenTable[] = {
    {HOUSE_TinyDwelling, 7, 30, 99},    {HOUSE_SmallStore, 7, 30, 99},
    {HOUSE_Drugstore, 10, 30, 99},      {HOUSE_Pub, 8, 30, 99},
    {HOUSE_GearMachine, 8, 30, 99},     {HOUSE_Stonemason, 5, 0, 99},
    {HOUSE_SnackBar, 5, 0, 60},         {HOUSE_SmallDwelling, 5, 0, 99},
    {HOUSE_Sawmill, 5, 0, 99},          {HOUSE_MediumStore, 6, 0, 99},
    {HOUSE_MediumDwelling, 7, 0, 99},   {HOUSE_Pizzeria, 8, 0, 99},
    {HOUSE_Steelworks, 9, 0, 99},       {HOUSE_FoodFactory, 10, 0, 99},
    {HOUSE_Supermarket, 11, 0, 99},     {HOUSE_Cinema, 11, 0, 60},
    {HOUSE_Factory, 13, 0, 99},         {HOUSE_LargeDwelling, 13, 0, 99},
    {HOUSE_Waterworks, 14, 30, 99},     {HOUSE_PowerStation, 14, 30, 99},
    {HOUSE_IceCreamParlour, 15, 0, 99}, {HOUSE_LargeStore, 15, 0, 99},
    {HOUSE_HugeDwelling, 15, 0, 99},    {HOUSE_Laboratory, 16, 30, 99},
    {HOUSE_CrystalCharger, 18, 30, 99}, {HOUSE_FunFair, 20, 30, 99},
};

int nUnlockedBlauPausen = 0; // when the visit began

bool IsCandidate(const BlauPause& plan)
{
    // The count is the one from the start of the visit, so a find does not make further plans
    // available until the next. With fewer than five unlocked, nothing qualifies.
    return plan.nNeeded <= nUnlockedBlauPausen && plan.nMinDifficulty <= nDifficulty &&
           nDifficulty <= plan.nMaxDifficulty;
}

// The first draw that is new to the player, else the last. Null if nothing can be found yet.
BlauPause* DrawBlauPause(U32 nSeed)
{
    std::vector<BlauPause*> apCandidates;
    for (BlauPause& plan : BlauPausenTable) {
        // One step for each entry, candidate or not, so that the number of steps before the draws
        // does not depend on the player's progress.
        StepSeed(nSeed, 100);
        if (IsCandidate(plan))
            apCandidates.push_back(&plan);
    }
    if (apCandidates.empty())
        return nullptr;

    BlauPause* pDrawn = nullptr;
    // An upper limit on draws: no pieces give (0 + 4) / 2 = 2, ten give 7. The same plan can come
    // up twice, and a plan already found may be the result.
    int nDraws = (std::popcount(qwPiecesFound & PIECES_All) + 4) / 2;
    do
        pDrawn = apCandidates[StepSeed(nSeed, int(apCandidates.size()))];
    while (pDrawn->bFound && --nDraws > 0);
    return pDrawn;
}

} // namespace

void CollectBlauPausen()
{
    nUnlockedBlauPausen = 0;
    for (BlauPause& plan : BlauPausenTable) {
        plan.bFound = IsCommandUnlocked(FindBuildPair(plan.nSort));
        nUnlockedBlauPausen += plan.bFound;
    }
}

void ApplyBlauPausen()
{
    // This locks as well as unlocks, so without an earlier CollectBlauPausen() it would take away
    // houses that the player already has.
    for (const BlauPause& plan : BlauPausenTable)
        (plan.bFound ? UnlockCommand : LockCommand)(FindBuildPair(plan.nSort));
}

void PostPickBlauPause(unsigned nSeed)
{
    PostMessageA(hMainWnd, MSG_PICK_BLAUPAUSE, nSeed);
}

void PickBlauPause(U32 nSeed)
{
    BlauPause* pPlan = DrawBlauPause(nSeed);
    if (!pPlan)
        return;
    pPlan->bFound = true; // before the delay, during which the party may leave
    Sleep(SHOW_DELAY);
    PostShowBlauPause(pPlan->nSort);
}

void PostShowBlauPause(int nSort)
{
    PostMessageA(hMainWnd, MSG_SHOW_BLAUPAUSE, nSort);
}
