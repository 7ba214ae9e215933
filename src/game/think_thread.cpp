// The Think thread takes the census at a slow, fixed pace, and decides when the history gets a sample.

#include "colony/census.h"
#include "colony/creatures/dwarf.h"
#include "colony/history.h"
#include "core/pace.h"
#include "game/threads.h"
#include "platform/threads.h"

namespace {

constexpr U32 DWARF_POLL_PERIOD = 50; // ms
constexpr U32 FIRST_CENSUS_DELAY = 1000;
constexpr U32 CENSUS_PERIOD = 10000;
constexpr U32 FAST_CENSUS_PERIOD = 100;
constexpr int TICKS_BETWEEN_SAMPLES = 28;

// False when the thread is asked to end.
bool Pause(U32 nMilliseconds)
{
    return WaitForSingleObject(hThink_RequestQuit, nMilliseconds) == WAIT_TIMEOUT;
}

void Think()
{
    TakeCensus();
    if (nHistoryCountdown == 0) {
        nHistoryCountdown = TICKS_BETWEEN_SAMPLES;
        SampleHistory();
    }
    if (nBreakCountdown > 0 && --nBreakCountdown == 0)
        DebugBreak();
}

} // namespace

void ThinkLoop()
{
    while (!cDwarf::pFirst) {
        if (!Pause(DWARF_POLL_PERIOD))
            return;
    }
    if (!Pause(FIRST_CENSUS_DELAY))
        return;

    TakeCensus();
    while (Pause(bFastMode ? FAST_CENSUS_PERIOD : CENSUS_PERIOD))
        Think();
}
