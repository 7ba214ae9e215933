/*
 * Keeps the colony's census over time in three rings of growing step. SampleHistory() reads the
 * counters into an entry, and File() writes it to the fine ring as it is, while the medium and
 * coarse rings hold running means: a medium entry covers 6 samples, a coarse one 60. The history
 * is made when first sampled or loaded, and dropped again if its block is rejected.
 * GetColonyStock() answers from the newest sample, not from the live counters.
 */
#include "colony/history.h"

#include "colony/census.h"
#include "storage/blocks.h"
#include "world/info.h"

#include <algorithm>
#include <span>

std::unique_ptr<cHistory> pHistory;

namespace {

constexpr int FIRST_CURVES = 4; // shown until the player chooses others

constexpr int RING1_STEP = 10; // a sample
constexpr int RING1_FULL = 60;
constexpr int RING2_FULL = 10;

constexpr U32 TAG_Maxima = 4096;
constexpr U32 TAG_FirstRing = 8192;
constexpr U32 TAGS_PER_RING = 4096;

U16 Saturate(S32 nValue)
{
    // A count of 70000 is kept as 65535 and a negative one as 0.
    return U16(std::clamp(nValue, 0, 0xFFFF));
}

std::span<U16> Values(HistoryEntry& entry, HistoryValue nFrom, HistoryValue nBefore)
{
    return {entry.begin() + nFrom, entry.begin() + nBefore};
}

HistoryEntry ReadCensus()
{
    HistoryEntry entry{};
    entry[HISTORY_Dwarfs] = Saturate(nDwarfCount);
    entry[HISTORY_OnDuty] = Saturate(nDwarfsOnDuty);
    entry[HISTORY_GoingHome] = Saturate(nDwarfsGoingHome);
    entry[HISTORY_MeanMood] = Saturate(nMeanMood);
    // The first of these values comes from index 1; index 0 is left out.
    for (int i = HISTORY_Places; i < HISTORY_Stored; ++i)
        entry[i] = Saturate(nInfoCount[INFO_WorkPlace][i - HISTORY_Places + 1]);
    std::ranges::transform(aStoredTotals, &entry[HISTORY_Stored], Saturate);
    std::ranges::transform(aCarriedTotals, &entry[HISTORY_Carried], Saturate);
    entry[HISTORY_Walkers] = Saturate(nCensusWalkers);
    entry[HISTORY_Sites] = Saturate(nSitesUnderConstruction);
    // Has to come after both groups are filled, as it spans the stored and the carried amounts.
    entry[HISTORY_LargestStock] = std::ranges::max(Values(entry, HISTORY_Stored, HISTORY_Walkers));
    return entry;
}

bool IsWithin(int nValue, int nLowest, int nLimit)
{
    return nValue >= nLowest && nValue < nLimit;
}

cHistory& GetHistory()
{
    if (!pHistory)
        pHistory = std::make_unique<cHistory>();
    return *pHistory;
}

} // namespace

// The entry being filled is not cleared first: it starts from what it held a whole round ago.
void HistoryRing::Blend(const HistoryEntry& entry)
{
    // The latest entry weighs half: 100 and then 200 on a value of 0 give 50 and then 125.
    HistoryEntry& mean = aEntries[nNext];
    for (std::size_t i = 0; i < mean.size(); ++i)
        mean[i] = U16((mean[i] + entry[i]) / 2);
}

void HistoryRing::Advance()
{
    nNext = (nNext + 1) % HISTORY_RING_SIZE;
    // When the writer catches up with the oldest entry, that one is given up, so a ring that has
    // advanced never has nStart equal to nNext.
    if (nNext == nStart)
        nStart = (nStart + 1) % HISTORY_RING_SIZE;
}

cHistory::cHistory()
{
    aCurveSource.fill(-1);
    aCurvePen.fill(-1);
    aCurvePen2.fill(-1);
    for (S8 nCurve = 0; nCurve < FIRST_CURVES; ++nCurve) {
        abCurveOn[nCurve] = true;
        aCurveSource[nCurve] = nCurve;
        aCurvePen[nCurve] = S8(2 * nCurve);
    }
}

void cHistory::File(const HistoryEntry& entry)
{
    auto& [fine, medium, coarse] = aRing;
    RaiseMaxima(entry);
    // Stays valid after Advance(), which moves only the indices; the entry is overwritten a whole
    // round later.
    pNewest = &(fine.aEntries[fine.nNext] = entry);
    fine.Advance();

    medium.Blend(entry);
    nRing1Count += RING1_STEP;
    if (nRing1Count < RING1_FULL)
        return;
    nRing1Count = 0;
    // Must come before medium.Advance(), or nNext would name the entry to be filled next instead
    // of the finished mean.
    coarse.Blend(medium.aEntries[medium.nNext]);
    medium.Advance();

    if (++nRing2Count < RING2_FULL)
        return;
    nRing2Count = 0;
    coarse.Advance();
}

// All carried amounts share one scale.
void cHistory::RaiseMaxima(const HistoryEntry& entry)
{
    for (std::size_t i = 0; i < aMax.size(); ++i)
        aMax[i] = std::max(aMax[i], entry[i]);
    const std::span<U16> aCarried = Values(aMax, HISTORY_Carried, HISTORY_Walkers);
    std::ranges::fill(aCarried, std::ranges::max(aCarried));
}

BlockType cHistory::Serialize(bool bSave)
{
    ioField(bSave, 64, aRing[0].nStart);
    ioField(bSave, 65, aRing[0].nNext);
    ioField(bSave, 66, aRing[1].nStart);
    ioField(bSave, 67, aRing[1].nNext);
    ioField(bSave, 68, nRing1Count);
    ioField(bSave, 69, aRing[2].nStart);
    ioField(bSave, 70, aRing[2].nNext);
    ioField(bSave, 71, nRing2Count);
    ioField(bSave, 72, aCurveSource);
    ioField(bSave, 73, aCurvePen);
    ioField(bSave, 74, aCurvePen2);
    ioField(bSave, 75, abCurveOn);
    ioField(bSave, TAG_Maxima, aMax);
    for (U32 nEntry = 0; nEntry < HISTORY_RING_SIZE; ++nEntry) {
        // The tags of two rings must not overlap, so a ring may hold at most 4096 entries. Entry 5
        // of the last ring gets 8192 + 2 * 4096 + 5 = 16389.
        for (U32 nRing = 0; nRing < aRing.size(); ++nRing)
            ioField(bSave, TAG_FirstRing + nRing * TAGS_PER_RING + nEntry, aRing[nRing].aEntries[nEntry]);
    }
    if (!bSave)
        CheckLoaded();
    return BLOCK_History;
}

void cHistory::CheckLoaded()
{
    for (const HistoryRing& ring : aRing)
        ioExpect(IsWithin(ring.nStart, 0, HISTORY_RING_SIZE) && IsWithin(ring.nNext, 0, HISTORY_RING_SIZE));
    ioExpect(IsWithin(nRing1Count, 0, RING1_FULL) && IsWithin(nRing2Count, 0, RING2_FULL));
    for (int nCurve = 0; nCurve < HISTORY_CURVES; ++nCurve) {
        // A curve that is shown needs a source; -1 is accepted only while it is off.
        ioExpect(IsWithin(aCurveSource[nCurve], abCurveOn[nCurve] ? 0 : -1, HISTORY_SOURCES));
        ioExpect(IsWithin(aCurvePen[nCurve], -1, HISTORY_PENS) &&
                 IsWithin(aCurvePen2[nCurve], -1, HISTORY_PENS));
    }
}

void SampleHistory()
{
    cHistory& history = GetHistory();
    history.File(ReadCensus());
}

void LoadHistory()
{
    cHistory& history = GetHistory();
    history.Serialize(false);
    if (ioBlockRejected())
        pHistory.reset();
}

int GetColonyStock(int nMaterial)
{
    if (!pHistory || !pHistory->pNewest)
        return 0;
    const HistoryEntry& newest = *pHistory->pNewest;
    return newest[HISTORY_Stored + nMaterial] + newest[HISTORY_Carried + nMaterial];
}
