// Where dwarfs come from: births in dwellings, and the start house's release of the first ones.
#include "colony/census.h"
#include "colony/creatures/dwarf.h"
#include "colony/events.h"
#include "colony/history.h"
#include "colony/places/house.h"
#include "colony/places/start.h"
#include "core/modes.h"
#include "core/random.h"
#include "world/grid.h"

#include <algorithm>
#include <numeric>

namespace {

// Between two tries for a birth in a dwelling that has room.
constexpr U8 BIRTH_TICKS = 60;

// The start house's release count.
constexpr int COUNT_FirstFarmer = 12; // up to here a dwarf comes with every step
// From this count on the pool is drawn by lot. Below it the choice is fixed: a farmer at 12,
// diggers at the others.
constexpr int COUNT_FirstDrawn = 14;
constexpr int COUNT_Last = 60;

// Indexed by StartPool, so the order has to follow that enum.
constexpr std::array aPoolProfessions = {PROFESSION_Farmer, PROFESSION_Digger, PROFESSION_None};

constexpr std::array aGifts = {
    MATERIAL_Mystrium, MATERIAL_Crystals,       MATERIAL_Gold,
    MATERIAL_Boards,   MATERIAL_WorkedStones,   MATERIAL_SteelGirders,
    MATERIAL_Gears,    MATERIAL_EnergyCrystals, MATERIAL_Dynamite,
};

Profession DrawTalent()
{
    // The harder the game, the fewer talents: at difficulty 35, 36 of the 70 draws give none, and
    // from 69 on all of them do.
    if (nDifficulty >= Random(70))
        return PROFESSION_None;
    return Random(5) < 2 ? PROFESSION_Farmer : PROFESSION_Digger;
}

StartPool ChoosePool(int nCount)
{
    if (nCount < COUNT_FirstDrawn)
        return nCount == COUNT_FirstFarmer ? POOL_Farmers : POOL_Diggers;
    // A draw weighted by what is left in the pools. With 3 farmers, 5 diggers and 2 plain dwarfs,
    // 0 to 2 means a farmer, 3 to 7 a digger, 8 and 9 a plain one.
    const int nDraw = Random(std::reduce(nStartDwarfPool.begin(), nStartDwarfPool.end(), 0));
    if (nDraw < nStartDwarfPool[POOL_Farmers])
        return POOL_Farmers;
    return nDraw < nStartDwarfPool[POOL_Farmers] + nStartDwarfPool[POOL_Diggers] ? POOL_Diggers : POOL_Plain;
}

} // namespace

void cHousePlace::StepDwelling()
{
    if (nBooked >= nCapacity) {
        nStepTime = HOUSE_STEP_Rest;
        return;
    }
    // The chance sinks as the house fills: with a capacity of 10 it is 11 in 60 for 4 residents
    // and 6 in 60 for 9.
    if (nInside >= 2 && nBooked >= 2 && Random(nCapacity + 50) >= nBooked + 45)
        GiveBirth();
    nStepTime = BIRTH_TICKS;
}

void cHousePlace::GiveBirth()
{
    cDwarf* pChild = MakeDwarfInside(DrawTalent(), 90 - nDifficulty);
    // Above the easy level the mean mood replaces the child's own; up to it, the mean is just a
    // lower limit.
    if (nDifficulty > DIFFICULTY_Easy || pChild->nMood < nMeanMood)
        pChild->nMood = S8(std::clamp(nMeanMood, 0, MOOD_Max));
    pChild->nTimer = STAY_TIMER_Shower;
    pChild->pHome = this;
    ++nBooked;
}

void cHousePlace::StepStartHouse()
{
    U16& nCount = xSite;
    if (nCount >= COUNT_Last) {
        nStepTime = HOUSE_STEP_Rest;
    } else {
        // After the twelfth dwarf both the wait and the odds grow with the count: at 20 there is
        // one try in 20 ticks, with a chance of 1 in 20.
        if (nCount < COUNT_FirstFarmer || Random(nCount) == 0)
            ReleaseStartDwarf(++nCount);
        nStepTime = U8(nCount);
    }
    // At difficulty 60 gifts begin above a count of 40. They go on after the last release, as this
    // line is reached in both cases.
    if (nCount > nDifficulty / 3 + 20 && Random(5) == 0 && nDifficulty < Random(100))
        GrantMissingMaterial();
}

void cHousePlace::ReleaseStartDwarf(int nCount)
{
    const StartPool nPool = ChoosePool(nCount);
    // The fixed choices for the first dwarfs do not look at the pool, which may be empty already.
    if (nStartDwarfPool[nPool] > 0)
        --nStartDwarfPool[nPool];
    cDwarf* pDwarf = MakeDwarfInside(aPoolProfessions[nPool], 100 - nDifficulty);
    // Close to the end of the stay, and spread over ten ticks.
    pDwarf->nTimer = STAY_TIMER_End - 1 - Random(10);
}

// Keeps a colony that has run out of something from being stuck for good.
void cHousePlace::GrantMissingMaterial()
{
    const Material nGift = aGifts[Random(aGifts.size())];
    if (GetColonyStock(nGift) > 0)
        return;
    // At difficulty 20 this gives 10 to 59.
    Store.Put(nGift, Random(120 - nDifficulty) / 2 + 10);
    nStepTime = HOUSE_STEP_Rest;
}

// In the middle of a stay, whose end the caller sets.
cDwarf* cHousePlace::MakeDwarfInside(int nProfession, int nMoodRange)
{
    auto* pDwarf = new cDwarf(nProfession, xDoor, y2);
    pDwarf->ChangeMood(Random(nMoodRange) / 2, EVENT_Birth);
    pDwarf->nAction = ACTION_House;
    pDwarf->nStayKind = STAY_DoorLeft;
    pDwarf->nFacing = DIR_Up;
    pDwarf->bBusy = true;
    pDwarf->pInside = this;
    // Counted by hand, as this dwarf has not come in through the door.
    ++nInside;
    return pDwarf;
}
