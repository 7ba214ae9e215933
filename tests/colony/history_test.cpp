/*
 * Checks that colony samples pass through three ring buffers of growing time scale, that their
 * maxima are kept, and that a history with an index or choice out of range is discarded whole at
 * load.
 */
#include "colony/census.h"
#include "colony/history.h"
#include "game/save_blocks.h"
#include "support/colony.h"

namespace {

using cHistoryTest = cColonyTest;

TEST_F(cHistoryTest, SamplesRunThroughThreeTimeScales)
{
    Build({"#.#"});
    EXPECT_EQ(GetColonyStock(MATERIAL_Gold), 0);
    nDwarfCount = 64;
    aStoredTotals[MATERIAL_Gold] = 70;
    aCarriedTotals[MATERIAL_Gold] = 7;
    for (int nSample = 0; nSample < 125; ++nSample)
        SampleHistory();

    const auto& [fine, medium, coarse] = pHistory->aRing;
    EXPECT_EQ(GetColonyStock(MATERIAL_Gold), 77);
    EXPECT_EQ(std::pair(fine.nStart, fine.nNext), std::pair(26, 25));
    EXPECT_EQ(std::pair(medium.nNext, coarse.nNext), std::pair(20, 2));
    // Six fine samples fold into one medium entry, each halving the distance to 64, so 125 samples
    // give 20 medium entries.
    EXPECT_EQ(medium.aEntries[0][HISTORY_Dwarfs], 63); // 32, 48, 56, 60, 62, 63
    EXPECT_EQ(pHistory->aMax[HISTORY_Walkers - 1], 7);
    EXPECT_EQ(pHistory->aMax[HISTORY_LargestStock], 70);

    SaveAndReload();
    EXPECT_EQ(pHistory->aRing[1].aEntries[19][HISTORY_Dwarfs], 63);
}

TEST_F(cHistoryTest, ADamagedHistoryIsDroppedAtLoad)
{
    void (*const aDamages[])(cHistory&) = {
        [](cHistory& history) { history.aRing[2].nNext = HISTORY_RING_SIZE; },
        [](cHistory& history) { history.aCurveSource[0] = -1; },
        [](cHistory& history) { history.aCurvePen2[9] = HISTORY_PENS; },
    };
    for (const auto damage : aDamages) {
        Build({"#.#"});
        // The damage writes through pHistory, so a history must exist first.
        SampleHistory();
        damage(*pHistory);
        Load(ComposeSavedGame());
        EXPECT_EQ(pHistory, nullptr);
    }
}

} // namespace
