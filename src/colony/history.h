// The colony's statistics over time: samples of the census in three rings of growing time scale.
#pragma once

#include "core/memory.h"
#include "storage/map_format.h"

#include <array>
#include <memory>

// Where a sample keeps which value.
enum HistoryValue : U8 {
    HISTORY_Dwarfs,
    HISTORY_OnDuty,
    HISTORY_GoingHome,
    HISTORY_MeanMood,
    HISTORY_Places,       // ten values: the workplace sub-kinds from 1 on
    HISTORY_Stored = 14,  // 32 values, by material
    HISTORY_Carried = 46, // the same
    HISTORY_Walkers = 78,
    HISTORY_Sites,
    HISTORY_LargestStock,
    HISTORY_NumOfValues,
};
using HistoryEntry = std::array<U16, HISTORY_NumOfValues>;

constexpr int HISTORY_RING_SIZE = 100;
constexpr int HISTORY_CURVES = 16;
constexpr int HISTORY_SOURCES = 41;
constexpr int HISTORY_PENS = 32;

// Empty when start and next are equal. The entry at nNext is the one being filled.
struct HistoryRing {
    S32 nStart = 0;
    S32 nNext = 0;
    std::array<HistoryEntry, HISTORY_RING_SIZE> aEntries{};

    void Blend(const HistoryEntry& entry);
    void Advance();
};

class cHistory : public cManaged {
public:
    // What the player has chosen for each curve; -1 for none. A curve that is on has a source.
    std::array<U8, HISTORY_CURVES> abCurveOn{};
    std::array<S8, HISTORY_CURVES> aCurveSource{};
    std::array<S8, HISTORY_CURVES> aCurvePen{};
    std::array<S8, HISTORY_CURVES> aCurvePen2{};

    std::array<HistoryRing, 3> aRing; // an entry for every sample, for every 6 and for every 60
    S32 nRing1Count = 0;
    S32 nRing2Count = 0;
    HistoryEntry aMax{};
    const HistoryEntry* pNewest = nullptr; // null until the first sample, also after a load

    cHistory();

    BlockType Serialize(bool bSave);
    void File(const HistoryEntry& entry);

private:
    void RaiseMaxima(const HistoryEntry& entry);
    void CheckLoaded();
};

extern std::unique_ptr<cHistory> pHistory;

void SampleHistory();

// Reads the current block into the store, which is made if need be. A bad block leaves no store.
void LoadHistory();

// Stored and carried, by the newest sample; 0 when there is none.
int GetColonyStock(int nMaterial);
