/*
 * Checks the layer's threads, events, locks and random numbers. The test is itself one of the
 * threads and gives the others their turn by waiting, through Sleep, Settle, AdvanceClock or a
 * wait function. As threads change over only at waits, the locals that they share, such as sTrace
 * and aResults, need no lock.
 */
#include "platform/threads.h"
#include "support/machine.h"

#include <gtest/gtest.h>

namespace {

TEST(Threads, ChangeOverOnlyAtWaitsAndInTheOrderOfTheirDeadlines)
{
    const U32 nStart = GetTickCount();
    std::string sTrace;
    const auto Beat = [&](char cName, U32 nPeriod) {
        // The name and the period are copied because Beat has returned long before the thread
        // runs, while the trace and the start time live as long as the test.
        return CreateThread({cName}, [&, cName, nPeriod] {
            for (int nBeat = 0; nBeat < 3; ++nBeat) {
                Sleep(nPeriod);
                // Notes the whole minutes since the start: periods of 3 and 2 minutes give 3, 6, 9
                // and 2, 4, 6.
                sTrace += cName + std::to_string((GetTickCount() - nStart) / 60'000) + " ";
            }
        });
    };
    const HANDLE hSlow = Beat('s', 180'000);
    const HANDLE hFast = Beat('f', 120'000);
    Settle();
    EXPECT_FALSE(HasEnded(hSlow)) << "a suspended thread has not ended";

    ResumeThread(hSlow);
    ResumeThread(hFast);
    EXPECT_EQ(WaitForSingleObject(hSlow, INFINITE), WAIT_OBJECT_0);
    EXPECT_EQ(sTrace, "f2 s3 f4 s6 f6 s9 "); // at 6, the one that has waited longer
}

TEST(Threads, AnEventLetsOneWaiterThrough)
{
    const HANDLE hEvent = CreateEventA(false);
    std::vector<WaitResult> aResults;
    for (int nWaiter = 0; nWaiter < 2; ++nWaiter)
        StartThread("Waiter", [&] { aResults.push_back(WaitForSingleObject(hEvent, 500)); });
    // One SetEvent serves one of the two waiters. The other is still waiting at 499 ms and gives
    // up at 500.
    SetEvent(hEvent);
    AdvanceClock(499);
    EXPECT_EQ(aResults, std::vector{WAIT_OBJECT_0});
    AdvanceClock(1);
    EXPECT_EQ(aResults, (std::vector{WAIT_OBJECT_0, WAIT_TIMEOUT}));

    EXPECT_TRUE(CloseHandle(hEvent));
    // A closed handle fails at once, even with an endless timeout.
    EXPECT_EQ(WaitForSingleObject(hEvent, INFINITE), WAIT_FAILED);
}

TEST(Threads, ASectionIsRecursiveAndOnlyItsHolderLeavesIt)
{
    CRITICAL_SECTION section;
    EnterCriticalSection(&section);
    EnterCriticalSection(&section);
    const HANDLE hOther = StartThread("Other", [&] {
        // Other does not hold the section, so this must change nothing. The test has entered
        // twice, so after its first leave Other is still kept waiting.
        LeaveCriticalSection(&section);
        EnterCriticalSection(&section);
    });
    LeaveCriticalSection(&section);
    Settle();
    EXPECT_FALSE(HasEnded(hOther));
    LeaveCriticalSection(&section);
    Settle();
    EXPECT_TRUE(HasEnded(hOther));
    EXPECT_FALSE(HoldsCriticalSection(&section));
}

TEST(Threads, LocksComeFreeHoweverTheirHolderEnds)
{
    struct ExitsInDestructor {
        ~ExitsInDestructor() { ExitThread(); }
    };
    // The holder returns, calls ExitThread from within a destructor, or sleeps on until it is
    // terminated from outside.
    const std::function<void()> aEndings[] = {[] {}, [] { ExitsInDestructor exits; },
                                              [] { Sleep(INFINITE); }};

    const HANDLE hMutex = CreateMutexA();
    CRITICAL_SECTION section;
    for (const auto& ending : aEndings) {
        const HANDLE hHolder = StartThread("Holder", [&] {
            // Its memory is freed only if the holder's stack is unwound, whichever way the thread
            // ends.
            const std::vector<int> aNoLeak(100);
            WaitForSingleObject(hMutex, INFINITE);
            EnterCriticalSection(&section);
            Sleep(10);
            ending();
        });
        // The holder keeps both locks for 10 ms: this wait uses up 5 of them and AdvanceClock the
        // rest.
        EXPECT_EQ(WaitForSingleObject(hMutex, 5), WAIT_TIMEOUT);
        AdvanceClock(5);
        if (!HasEnded(hHolder))
            TerminateThread(hHolder);

        // With a timeout of 0 the mutex has to be free already.
        EXPECT_EQ(WaitForSingleObject(hMutex, 0), WAIT_OBJECT_0);
        ReleaseMutex(hMutex);
        EnterCriticalSection(&section);
        LeaveCriticalSection(&section);
    }
}

TEST(Threads, PollingLetsTimePass)
{
    const HANDLE hSleeper = StartThread("Sleeper", [] { Sleep(50); });
    // If Sleep(0) did not let the clock move on, the sleeper's 50 ms would never pass and this
    // loop would not end.
    while (!HasEnded(hSleeper))
        Sleep(0);
}

TEST(Threads, EachHasItsOwnGenerator)
{
    SeedThreadRandom(7);
    const int nFirst = ThreadRandom();
    const int nSecond = ThreadRandom();
    SeedThreadRandom(7);
    EXPECT_EQ(ThreadRandom(), nFirst);
    // Together the 64 draws must show each bit of THREAD_RANDOM_MAX. They must also leave this
    // thread's sequence alone, whose next number is still nSecond.
    RunsToItsEnd([] {
        int nAnyBits = 0;
        for (int nDraw = 0; nDraw < 64; ++nDraw)
            nAnyBits |= ThreadRandom();
        EXPECT_EQ(nAnyBits, THREAD_RANDOM_MAX);
    });
    EXPECT_EQ(ThreadRandom(), nSecond);
}

TEST(ThreadsDeathTest, ADeadlockIsReportedWithItsWaiters)
{
    const auto Deadlock = [] {
        CRITICAL_SECTION section;
        InitializeCriticalSection(&section, "the gate");
        EnterCriticalSection(&section);
        // The test holds the gate and waits for Porter, who waits for the gate. Neither wait has a
        // timeout, so nothing could ever wake them.
        WaitForSingleObject(StartThread("Porter", [&] { EnterCriticalSection(&section); }), INFINITE);
    };
    EXPECT_EXIT(Deadlock(), testing::ExitedWithCode(1), "Porter waits for the gate\n.*waits for Porter");
}

} // namespace
