// A complete way: how it ages, is repaired, breaks and collapses.
#include "colony/places/way.h"

#include "audio/sound.h"
#include "colony/creatures/dwarf.h"
#include "colony/places/heap.h"
#include "colony/places/place_sprites.h"
#include "colony/places/routine.h"
#include "colony/places/sign.h"
#include "colony/places/site_draw.h"
#include "core/modes.h"
#include "core/random.h"
#include "gfx/view.h"

namespace {

constexpr U8 WEAR_PERIOD = 100;                                // ticks
constexpr int aWearIntervals[WAY_NumOfMaterials] = {5, 9, 25}; // periods for one step of age
constexpr int WEAR_INTERVAL_Rusty = 5;
constexpr int AGE_MaxWhenEasy = 75;

// Of WearAt.
constexpr int AGE_PerWear = 10; // also the steps of age from one break of an old way to the next
constexpr int WEAR_PerLook = 5;
constexpr int WEAR_Broken = 10;

// The moments of a collapse, by nCountdown.
constexpr U8 COLLAPSE_Start = 30;
constexpr U8 COLLAPSE_Dust = 24; // also the frames of each variant of dust
constexpr U8 COLLAPSE_Crash = 22;
constexpr U8 COLLAPSE_Gone = 14;

constexpr int SOUND_Crash = 11015; // and the next

// The ages at which WearAt reaches WEAR_PerLook for some cells: with a pattern value of 2 at age
// 30, with 1 at 40 and with 0 at 50.
bool StartsNewLook(int nAge)
{
    return nAge == 30 || nAge == 40 || nAge == 50;
}

// The same for WEAR_Broken: cells with a pattern value of 2 break at age 80, with 1 at 90 and with
// 0 at 100.
bool BreaksMore(int nAge)
{
    return nAge >= WAY_AGE_Breaking && nAge % AGE_PerWear == 0;
}

void TellSigns(const CellBox& box, SignState nNews)
{
    for (cWorkPlace* pSign : cWorkPlace::AllOfType(WORKPLACE_Sign))
        if (box.Contains(pSign->x1, pSign->y1))
            static_cast<cSign*>(pSign)->SetState(nNews);
}

void SpillHeaps(const CellBox& box)
{
    for (cWorkPlace* pHeap : cWorkPlace::AllOfType(WORKPLACE_Haufen))
        if (box.Contains(pHeap->x1, pHeap->y1) && MapPass(pHeap->x1, pHeap->y1) & PASS_NoFloor)
            static_cast<cHaufenPlace*>(pHeap)->Contents.Clear();
}

} // namespace

// The pattern is read one cell to the side, so that wear does not go with the cell's picture.
int cWayPlace::WearAt(int x, int y) const
{
    return nAge / AGE_PerWear + (IsLadder() ? TilePattern(x + 1, y) : TilePattern(x, y + 1));
}

// A wooden way of age 42 has, where the pattern gives 1, a wear of 4 + 1 = 5 and so look 3 * 1 + 1
// = 4, worn wood.
int cWayPlace::LookAt(int x, int y) const
{
    return WAY_NumOfLooks * nMaterialKind + WearAt(x, y) / WEAR_PerLook;
}

void cWayPlace::Age()
{
    // Passes once in WEAR_PERIOD ticks. The interval in nProgress runs down to 0 and the step of
    // age follows in the next period, so an interval of 9 means a step every 1000 ticks.
    if (nCountdown > 0 && --nCountdown > 0)
        return;
    nCountdown = WEAR_PERIOD;
    if (nProgress > 0) {
        --nProgress;
    } else {
        AgeOneStep();
        nProgress = WearInterval();
    }
    if (nMaterialKind != WAY_Bamboo && nAge < WAY_AGE_Breaking)
        CallRepairers();
}

void cWayPlace::AgeOneStep()
{
    // In the easiest game ageing stops at 75, short of WAY_AGE_Breaking, so wear makes no holes
    // there.
    if (nIdleState == IDLE_Resting ||
        nAge >= (nDifficulty <= DIFFICULTY_Easiest ? AGE_MaxWhenEasy : WAY_AGE_Max))
        return;
    ++nAge;
    if (BreaksMore(nAge))
        Break(true);
    if (BreaksMore(nAge) || StartsNewLook(nAge))
        MarkDirty();
}

int cWayPlace::WearInterval() const
{
    // Steel rusts sooner in harder games: at difficulty 60 from age 41 on. The shortest interval
    // is 5 - 4 = 1, so nProgress never gets a negative value.
    const bool bRusty = nMaterialKind == WAY_Steel && nAge > 60 - nDifficulty / 3;
    const int nInterval = bRusty ? WEAR_INTERVAL_Rusty : aWearIntervals[nMaterialKind];
    return nInterval - (nDifficulty >= DIFFICULTY_Hardest ? 4 : nDifficulty >= DIFFICULTY_Hard ? 2 : 0);
}

void cWayPlace::CallRepairers()
{
    const int nWantedPerAttempt = IsLadder() ? 4 : 3;
    const POINT ptStart = StartCell();
    // One attempt stands for four wanted workers on a ladder and three on a bridge: with 10 wanted
    // and 2 called, a ladder makes at most two attempts. The fewer are missing, the more often an
    // attempt is skipped.
    for (int n = nWorkersCalled; n < nWorkersWanted; n += nWantedPerAttempt) {
        if (nWorkersWanted - nWorkersCalled < Random(20))
            continue;
        if (!CallWorker(CALL_AnyProfession, ptStart.x, ptStart.y, COMMAND_GoTo))
            return;
        ++nWorkersCalled;
    }
}

// A repairer passes along the whole way, and has done its work when it reaches the far end.
void cWayPlace::ReceiveRepairer(cDwarf* pDwarf)
{
    const POINT ptFar = FarCell();
    const int nSteps = (x2 - x1) + (y2 - y1);
    // If the way needs no repair by now, or can no longer have it, the dwarf is let go at once and
    // Repair changes nothing.
    if (IsRepairable() && !pDwarf->IsAt(ptFar.x, ptFar.y)) {
        pDwarf->SetCommand(this, COMMAND_GoTo, ptFar.x, ptFar.y);
        pDwarf->PushAction(IsLadder() ? ACTION_Climb : ACTION_Walk, MoveParameter(Heading(), nSteps - 1));
        return;
    }
    Repair();
    Dismiss(pDwarf, Random(4 * nSteps + 4));
    ForgetCalledWorker();
}

void cWayPlace::Repair()
{
    while (IsRepairable()) {
        // Tests the age before it drops, since going from 30 to 29 brings the earlier look back.
        // AgeOneStep tests it after the rise.
        if (StartsNewLook(nAge--))
            MarkDirty();
        // The chance to stop grows with the difficulty: at 50 a repair takes off about two steps
        // on average, at 25 about four, as long as there is age left.
        if (RandomPercent(nDifficulty))
            return;
    }
}

void cWayPlace::Break(bool bAgeing)
{
    const CellBox way = BuiltPart();
    TellSigns(way, bAgeing ? SIGN_Reapply : SIGN_Removed);
    for (const auto [x, y] : way) {
        if (bAgeing && WearAt(x, y) < WEAR_Broken)
            continue;
        // A cell with a wall on its lower side keeps its floor without the way.
        if (!(MapWall(x, y) & SIDE_Down))
            MapPass(x, y) |= PASS_NoFloor;
        if (!bAgeing)
            MapPass(x, y) &= ~PassagesLostAt(x, y);
    }
    // A crossing way may have supplied the same floor or passages, so the others set theirs again
    // over this box.
    for (const WorkPlaceType nWayType : {WORKPLACE_Ladder, WORKPLACE_Bridge})
        for (const cWorkPlace* pOther : AllOfType(nWayType))
            if (pOther != this)
                static_cast<const cWayPlace*>(pOther)->ApplyPassages(way);
    // Last, because a heap loses its contents only where there is still no floor after the other
    // ways have had their turn.
    SpillHeaps(way);
}

void cWayPlace::ApplyPassages(const CellBox& box) const
{
    const CellBox built = BuiltPart();
    if (!IsStanding() || !built.Overlaps(box))
        return;
    for (const auto [x, y] : built) {
        // Without the test of wear, a hole in this way would get its floor back whenever a
        // neighbour broke.
        if (!box.Contains(x, y) || WearAt(x, y) >= WEAR_Broken)
            continue;
        MapPass(x, y) &= ~PASS_NoFloor;
        MapPass(x, y) |= built.SidesInward(x, y);
    }
}

bool cWayPlace::IsStanding() const
{
    // Turns false at the very count at which Collapse calls Break, so from then on no other way's
    // break restores these passages.
    return !IsGone() && (nState != WORKPLACE_STATE_Collapsing || nCountdown > COLLAPSE_Gone);
}

void cWayPlace::StartCollapse()
{
    // Calls the base by name, as StartCollapse is itself one outcome of the virtual Remove.
    cWorkPlace::Remove();
    nState = WORKPLACE_STATE_Collapsing;
    nCountdown = COLLAPSE_Start;
}

void cWayPlace::Collapse()
{
    if (nWorkersCalled > 0)
        return;
    CountDown();
    // The count drops before this test, so it holds in one tick only and the way is taken away
    // once.
    if (nCountdown == COLLAPSE_Gone)
        Break(false);
    if (nCountdown == 0)
        nState = WORKPLACE_STATE_Removed;
}

void cWayPlace::DrawCollapse(int nLayer) const
{
    const bool bDusty = nState == WORKPLACE_STATE_Collapsing && nCountdown <= COLLAPSE_Dust;
    if (nLayer == PLACE_LAYER_Erase && (bDusty || nState == WORKPLACE_STATE_Removed))
        EraseCells(BoxOf(*this));
    if (nLayer != PLACE_LAYER_Front || !bDusty || nCountdown == 0)
        return;

    for (const auto [x, y] : BoxOf(*this)) {
        const int nVariant = IsLadder() ? TilePattern(x - 1, y) : TilePattern(x, y - 1);
        // The frames run forward as the count falls: variant 1 at count 22 shows image 24 + 2 =
        // 26. A count of 0 would run into the next variant, so it has returned above.
        DrawInCell(x, y, DustSprites.Image(COLLAPSE_Dust * nVariant + COLLAPSE_Dust - nCountdown), true);
    }
    // Limited to the primary view, or each view that draws the collapse would post the sound.
    if (nCountdown == COLLAPSE_Crash && pCurView->bPrimary)
        PostSound(SOUND_Crash + Random(2), SOUND_CAT_Events);
}
