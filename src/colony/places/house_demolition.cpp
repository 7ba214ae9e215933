// Demolishing a house: a carrier brings dynamite, except at the easiest difficulty, and the house fades
// into dust and a heap of leftovers.
#include "colony/creatures/dwarf.h"
#include "colony/places/heap.h"
#include "colony/places/house.h"
#include "colony/places/lift.h"
#include "core/modes.h"
#include "core/random.h"
#include "world/grid.h"

#include <algorithm>

namespace {

// Also the wait before looking again whether the house is empty.
constexpr U8 DYNAMITE_RETRY_TICKS = 24;

// The countdown of a fading house.
constexpr U8 FADE_WithDynamite = 54;
// Both starting values lie above FADE_BlockGround, so that Fade() passes through all of its steps.
constexpr U8 FADE_WithoutDynamite = 52;
constexpr U8 FADE_BlockGround = 48;

int GetCharge()
{
    return nDifficulty <= DIFFICULTY_Easy ? 5 : nDifficulty <= DIFFICULTY_Hard ? 10 : 20;
}

} // namespace

// Runs twice for a house that has got beyond its site. The first call starts the demolition; at
// the end of it Fade() sets the stage back to Site and calls again, and this time the ground is
// freed. A site that nobody has opened goes at once.
void cHousePlace::Remove()
{
    cWorkPlace::Remove();
    pBuilder = nullptr;
    nBooked = 0;
    if (nStage == HOUSE_STAGE_Site) {
        GetUpperRows().ResetPass(PASS_NoFloor);
        GetRow(y2).ResetPass(PASS_Floor);
        nState = WORKPLACE_STATE_Removed;
    } else {
        BeginDemolition();
    }
    if (SortOfHouse == HOUSE_PowerStation)
        cLiftPlace::DetachStation(this);
}

void cHousePlace::BeginDemolition()
{
    // The ground row stays open for now, as the carrier has to reach it. Fade() blocks it later.
    GetUpperRows().SetPass(PASS_Blocked);
    const bool bAtOnce = nDifficulty <= DIFFICULTY_Easiest;
    nRemovePhase = bAtOnce ? HOUSE_PHASE_Fading : HOUSE_PHASE_CallDynamite;
    nCountdown = bAtOnce ? FADE_WithoutDynamite : 0;
    if (IsRunning())
        Stop();
    cHaufenPlace::MakeStore(xSite, y2, 0, 0);
}

void cHousePlace::TickDemolition()
{
    // Nothing is done in AwaitDynamite: TakeDynamite() or OnGaveUp() ends that phase. The fading
    // stands still while somebody is inside.
    if (nRemovePhase == HOUSE_PHASE_CallDynamite)
        CallDynamite();
    else if (nRemovePhase == HOUSE_PHASE_Fading && nInside == 0)
        Fade();
}

void cHousePlace::CallDynamite()
{
    if (!CountDown())
        return;
    nCountdown = DYNAMITE_RETRY_TICKS;
    if (nInside > 0)
        return;
    // An even width has two middle cells, and the coin picks one: columns 10 to 13 give 11 or 12.
    // For 10 to 14 it is 12 either way.
    const int xMiddle = (x1 + x2 + RandomCoin()) / 2;
    if (CallWorkerWithMaterial(MaterialBit(MATERIAL_Dynamite), CALL_AnyProfession, xMiddle, y2))
        nRemovePhase = HOUSE_PHASE_AwaitDynamite;
}

void cHousePlace::TakeDynamite(cDwarf* pCarrier)
{
    S16& nCarried = pCarrier->matLoad[MATERIAL_Dynamite];
    // A carrier with less than the charge gives what it has: 7 at a charge of 10 leaves 0, not -3.
    nCarried -= std::min<int>(nCarried, GetCharge());
    nRemovePhase = HOUSE_PHASE_Fading;
    nCountdown = FADE_WithDynamite;
    pCarrier->Release();
    pCarrier->nEmotion = EMOTION_Dynamite;
    pCarrier->PushAction(ACTION_Emotion2);
}

void cHousePlace::Fade()
{
    CountDown();
    if (nCountdown == FADE_BlockGround) {
        GetRow(y2).SetPass(PASS_Blocked);
    } else if (nCountdown == HOUSE_FADE_Vanish) {
        DropLeftovers();
    } else if (nCountdown == 0) {
        // Without this Remove() would begin the demolition all over again.
        nStage = HOUSE_STAGE_Site;
        Remove();
    }
}

void cHousePlace::DropLeftovers() const
{
    // Nothing comes back from a house whose passes were not finished, nor at the hardest
    // difficulty.
    if (nStage < HOUSE_STAGE_Unscaffolding || nDifficulty >= DIFFICULTY_Hardest)
        return;
    cMaterial leftovers;
    for (const cStoreSlot& slot : Store.Slots()) {
        // Two thirds, rounded down: 10 become 6.
        if (IsComplete() && !slot.IsFree())
            leftovers.Add(slot.nMaterial, slot.nAmount * 2 / 3);
    }
    if (nDifficulty < DIFFICULTY_Hard) {
        const cMaterial cost = GetHouseCost(SortOfHouse);
        // The price is per row and pass. A house of 4 rows has 16 such portions and gives back 2 *
        // 3 = 6 of them; a single row gives nothing.
        for (int nMaterial = 0; nMaterial < MATERIAL_NumOfSorts; ++nMaterial)
            leftovers.Add(nMaterial, cost[nMaterial] * 2 * (y2 - y1));
    }
    cHaufenPlace::DropLoad((x1 + x2) / 2, y2, leftovers);
}
