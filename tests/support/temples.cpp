/*
 * Takes the running game from the colony into a temple and back by setting the entrance's fields
 * and playing ticks until the game has followed. Each wait has a limit in ticks, so a visit that
 * gets stuck fails its test instead of hanging.
 */
#include "support/temples.h"

#include "colony/creatures/dwarf.h"
#include "colony/places/entry.h"
#include "core/modes.h"
#include "level/player.h"
#include "plans/plan.h"
#include "support/game.h"
#include "temple/driver.h"
#include "ui/popups/blueprint_window.h"

#include <utility>

namespace {

constexpr int GATHERING_TICKS = 3000;
constexpr int CHANGE_OVER_TICKS = 50;
constexpr U32 LONGEST_TICK = 1000; // milliseconds

// Exactly one tick of the level. A blueprint halts the game for as long as it is shown.
void PlayTickPastBlueprints()
{
    // Keeps the phase from before the wait; any other value means that a tick has passed.
    const auto HasTicked = [nPhase = nJrPhase8] { return nJrPhase8 != nPhase; };
    // Closing a blueprint isn't a tick, so the wait starts again. It gives up when neither event
    // comes within LONGEST_TICK.
    while (!HasTicked() && AdvanceUntil([&] { return HasTicked() || pBlauPausenWindow; }, LONGEST_TICK))
        if (pBlauPausenWindow)
            ClickControl(CMD_CLOSE);
}

} // namespace

cEntryPlace* SendPartyIn(int nLevel)
{
    const int nParty = ReadPlan(nLevel).nParty;
    auto* pTemple = static_cast<cEntryPlace*>(pKindFirst[WORKPLACE_Entry]);
    EXPECT_TRUE(PlayUntil([=] { return !pTemple->bDismiss; }, GATHERING_TICKS));
    // exchange stores the new level and returns the old one. What was taken is forgotten only if
    // the level changes, so a second visit to the same level keeps it.
    if (std::exchange(pTemple->nLevel, nLevel) != nLevel)
        pTemple->nTakenMask = 0;

    pTemple->bFound = true;
    pTemple->nWorkersWanted = U8(nParty);
    for (int i = 0; i < nParty; ++i)
        new cDwarf(PROFESSION_None, pTemple->x1, pTemple->y2);
    EXPECT_TRUE(PlayUntil([=] { return pTemple->nInside == nParty; }, GATHERING_TICKS));

    pEnteredTemple = pTemple;
    bJrModeRequest = true;
    EXPECT_TRUE(PlayUntil([=] { return JrLevelState.temple == pTemple; }, CHANGE_OVER_TICKS));
    return pTemple;
}

void PlaySteps(const Steps& aSteps)
{
    EXPECT_EQ(cPlayer(PlayTickPastBlueprints).Play(aSteps), "");
}

cEntryPlace* WinTemple(int nLevel)
{
    cEntryPlace* pTemple = SendPartyIn(nLevel);
    PlaySteps(ReadSolution(nLevel).aVisits.at(0));
    EXPECT_TRUE(PlayUntil([] { return !bJrMode; }, CHANGE_OVER_TICKS));
    return pTemple;
}
