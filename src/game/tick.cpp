#include "game/tick.h"

#include "core/modes.h"
#include "core/pace.h"
#include "core/random.h"
#include "core/trace.h"
#include "game/save_load.h"
#include "game/threads.h"
#include "platform/messages.h"
#include "platform/threads.h"

#include <algorithm>

namespace {

constexpr S32 TICK_WAIT_LIMIT = 5000; // ms

U32 nTickSum = 0; // hundredths of a tick since the rate was last worked out
U32 tWorkStart = 0;
U32 tLastWaitEnd = 0;

// The Main thread would not wait for a longer one, and the handshakes would run out.
U32 TickPeriod()
{
    return nTickPeriod > 0 ? std::min(nTickPeriod, TICK_WAIT_LIMIT) : TICK_PERIOD_Normal;
}

bool IsAskedToQuit()
{
    MSG message;
    return PeekMessageA(&message) && message.message == WM_USER;
}

// The wait for a request is the period's timer as well.
void ServeRequestWithin(U32 nPeriod, bool bSave)
{
    if (WaitForSingleObject(bSave ? hSave_RequestEvent : hLoad_RequestEvent, nPeriod) != WAIT_OBJECT_0)
        return;
    if (bSave)
        SaveGame();
    else
        LoadGame();
}

void Smooth(U32& nPercent, U64 nShare, U64 nTotal)
{
    nPercent = nTotal == 0 ? 0 : U32(nShare * 100 / nTotal + nPercent) / 2;
}

} // namespace

void SyncLoop()
{
    DebugTrace("Sync: Started\r\n");
    int nRateCountdown = 8;
    bool bSaveTurn = false;

    for (SeedRandomFromClock(); !IsAskedToQuit(); SeedRandomFromClock()) {
        const U32 nPeriod = TickPeriod();
        bSaveTurn = !bSaveTurn;
        if (bNoLoad)
            Sleep(nPeriod);
        else
            ServeRequestWithin(nPeriod, bSaveTurn);

        if (--nRateCountdown <= 0) {
            nRateCountdown = int(1000 / nPeriod);
            nTickRate = (nTickRate + 2 * nTickSum) / 3;
            nTickSum = 0;
        }
        bTickDue = true;
        SetEvent(hSync_TickEvent);
    }
    DebugTrace("Sync: Ended\r\n");
}

void WaitTick()
{
    const U32 tWaitStart = GetTickCount();
    const U32 nPresent = tWorkStart - tLastWaitEnd;
    const U32 nWork = tWaitStart - tWorkStart;

    if (bFastMode)
        Sleep(0); // the windows' only chance to run
    else
        WaitForSingleObject(hSync_TickEvent, TICK_WAIT_LIMIT);
    bTickDue = false;
    nTickSum += 100;

    tLastWaitEnd = GetTickCount();
    const U32 nWait = tLastWaitEnd - tWaitStart;
    const U64 nTotal = U64(nWait) + nWork + nPresent;
    Smooth(nLoadWait, nWait, nTotal);
    Smooth(nLoadWork, nWork, nTotal);
    Smooth(nLoadPresent, nPresent, nTotal);

    if (nHistoryCountdown != 0)
        --nHistoryCountdown;
}

void StampWorkStart()
{
    tWorkStart = GetTickCount();
}
