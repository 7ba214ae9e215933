// Hours of random orders on the real maps, with no window. `./check soak` runs the full length.
#include "colony/census.h"
#include "colony/creatures/monster.h"
#include "colony/history.h"
#include "colony/places/house.h"
#include "colony/places/lift.h"
#include "colony/places/mine.h"
#include "core/modes.h"
#include "core/text.h"
#include "game/save_load.h"
#include "game/world.h"
#include "platform/threads.h"
#include "random_orders.h"
#include "support/colony.h"

#include <set>

namespace {

// At 70 ticks a round this makes 115 rounds, or 8050 ticks, with about 575 orders and 28 checks.
constexpr int SHORT_RUN = 8000;     // ticks
constexpr int ROUND = 70;           // ticks, as between two censuses
constexpr int TICKS_PER_ORDER = 14; // on average
constexpr int ROUNDS_PER_CHECK = 4; // of the invariants, which cost more than the ticks between them
constexpr int ROUNDS_PER_SAVE = 40; // on average

class cSoakTest : public cColonyTest, public testing::WithParamInterface<int> {
protected:
    // Must stand before orders, which keeps a reference to it. The difficulty is the seed, so each
    // one has its own repeatable run.
    cDice dice{GetParam()};
    cRandomOrders orders{dice};
    Tally tally;

    void StartGame()
    {
        // Must be set first, because the grade that picks the map below depends on it.
        nDifficulty = GetParam();
        // The program's own random numbers are seeded from the dice too, or the same orders would
        // not give the same run.
        SeedThreadRandom(dice.Below(INT32_MAX));
        ASSERT_TRUE(ReadNumberedMap(DifficultyGrade() + 1));
        BuildWorld(false);
    }

    void PlayRound()
    {
        for (int nTick = 0; nTick < ROUND; ++nTick) {
            // Orders fall between ticks, about five in a round.
            if (dice.OneIn(TICKS_PER_ORDER)) {
                orders.GiveOne();
                ++tally["orders"];
            }
            TickObjects();
        }
        TakeCensus();
        SampleHistory();
    }

    void NoteProgress()
    {
        // Keeps the highest count seen, not a sum.
        const auto NoteMost = [&](const char* szWhat, int nCount) {
            tally[szWhat] = std::max(tally[szWhat], nCount);
        };
        NoteMost("most dwarfs", Count<cDwarf>());
        NoteMost("most monsters", Count<cMonster>());
        NoteMost("most workplaces", Count<cWorkPlace>());
        // A sample at the end of each round: it adds the dwarfs who are in a lift at that moment.
        for (const cDwarf* pDwarf : cDwarf::All())
            tally["lift rides"] += pDwarf->nAction == ACTION_House && pDwarf->nStayKind == STAY_Lift;
        for (cWorkPlace* pPlace : cWorkPlace::All()) {
            // The id goes into the set only if somebody works there, and insert reports only the
            // first time, so a workplace counts once.
            if (pPlace->nCommanded > 0 && workedAt.insert(pPlace->nId).second)
                ++tally[Format("workplaces of type %02d with workers", pPlace->nType)];
            if (const cHousePlace* pHouse = AsHouse(pPlace); pHouse && pHouse->IsComplete())
                finishedSorts.insert(pHouse->SortOfHouse);
        }
        // A sort stays counted after its house is gone.
        tally["sorts of houses finished"] = int(finishedSorts.size());
    }

private:
    std::set<U32> workedAt;
    std::set<int> finishedSorts;
};

TEST_P(cSoakTest, RandomOrdersLeaveTheWorldSound)
{
    ASSERT_NO_FATAL_FAILURE(StartGame());
    const int nTicks = NumberFromEnvironment("DELVMOOR_SOAK_TICKS", SHORT_RUN);
    for (int nRound = 1; tally["ticks"] < nTicks && !HasFailure(); ++nRound) {
        // The message also moves the count of ticks forward, and the loop ends by that count.
        // Without this line it would run until a failure.
        SCOPED_TRACE(Format("before tick %d", tally["ticks"] += ROUND));
        PlayRound();
        NoteProgress();
        if (nRound % ROUNDS_PER_CHECK == 0)
            CheckInvariants();
        // Loading replaces the objects, so nothing here keeps a pointer from one round to the
        // next, only ids and sorts.
        if (dice.OneIn(ROUNDS_PER_SAVE)) {
            SaveAndReload();
            ++tally["saves and loads"];
        }
    }
    PrintTally(tally);

    // An idle colony would prove nothing.
    EXPECT_GE(tally["most dwarfs"], 15);
    EXPECT_GE(tally["sorts of houses finished"], 2);
}

INSTANTIATE_TEST_SUITE_P(Difficulty, cSoakTest,
                         testing::Values(DIFFICULTY_Easiest, DIFFICULTY_Easy, DIFFICULTY_Hard,
                                         DIFFICULTY_Hardest));

} // namespace
