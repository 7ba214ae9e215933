/*
 * Runs the game threads one at a time by passing a turn among them. A thread that must wait joins
 * the end of the line with a condition, a deadline or both; PassTurn then picks the first that can
 * go on, and AwaitTurn blocks the caller until its turn returns. When nobody can go on, PassTime
 * sleeps in real time or moves the virtual clock to the next deadline. The line, the living
 * threads and the clock need no lock, as only the holder of the turn touches them; the mutex
 * covers the handing over and the wake-ups from outside.
 */
#include "platform/system/scheduler.h"

#include "platform/system/lasting.h"
#include "platform/test_control.h"
#include "platform/threads.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr Instant VIRTUAL_START = 1'000'000;

struct GameThread {
    U32 nId = 0;
    std::string sName;
    std::condition_variable turnCame;

    // What it waits for while it stands in line.
    const Condition* pCondition = nullptr;
    // Zero has always passed already, so a newly launched thread can go on as soon as it is looked
    // at.
    Instant nDeadline = 0;
    std::string_view sWaitsFor;
    bool bSettling = false;
};

struct Scheduler {
    // These belong to whoever has the turn.
    std::map<U32, std::shared_ptr<GameThread>> living; // null until it is launched
    // These are bare pointers, so a thread must be out of the line before its entry in living
    // goes.
    std::vector<GameThread*> aLine;                    // longest wait first
    U32 nLastId = 0;
    bool bVirtual = false;
    Instant nVirtualNow = VIRTUAL_START;

    std::mutex mutex; // guards the rest
    GameThread* pRunning = nullptr;
    std::condition_variable idle;
    bool bWoken = false;
};

// Null on a host thread that the scheduler doesn't know yet.
thread_local GameThread* pThisThread = nullptr;

Scheduler& TheScheduler()
{
    return Lasting<Scheduler>();
}

std::shared_ptr<GameThread> Enrol(U32 nId, std::string sName)
{
    auto pThread = std::make_shared<GameThread>();
    pThread->nId = nId;
    pThread->sName = std::move(sName);
    return TheScheduler().living[nId] = pThread;
}

// The first thread to call the layer takes the turn without waiting, because nobody has it. Any
// other unknown thread would touch shared state out of turn, so the process is ended instead.
[[gnu::cold]] void AdoptThisThread()
{
    Scheduler& scheduler = TheScheduler();
    const std::lock_guard lock(scheduler.mutex);
    if (scheduler.pRunning) {
        std::fputs("A thread outside the scheduler has called the platform layer.\n", stderr);
        std::abort();
    }
    scheduler.pRunning = pThisThread = Enrol(NewThreadId(), "Starting thread").get();
}

GameThread& ThisThread()
{
    if (!pThisThread) [[unlikely]]
        AdoptThisThread();
    return *pThisThread;
}

[[noreturn]] void ReportDeadlock()
{
    std::fputs("Deadlock: every thread waits, and none with a time-out.\n", stderr);
    for (const GameThread* pThread : TheScheduler().aLine)
        std::fprintf(stderr, "  %s waits for %s\n", pThread->sName.c_str(),
                     std::string(pThread->sWaitsFor).c_str());
    ExitProcess(EXIT_FAILURE);
}

// Takes out of the line the first thread that can go on; one that is settling only if no other can.
GameThread* TakeReadyThread()
{
    std::vector<GameThread*>& aLine = TheScheduler().aLine;
    const Instant nNow = Now();
    // A passed deadline is enough, whether or not the condition holds; WaitUntil asks once more to
    // tell the two apart.
    auto found = std::ranges::find_if(aLine, [nNow](const GameThread* pThread) {
        return pThread->nDeadline <= nNow || (pThread->pCondition && (*pThread->pCondition)());
    });
    if (found == aLine.end())
        found = std::ranges::find_if(aLine, &GameThread::bSettling);
    if (found == aLine.end())
        return nullptr;
    GameThread* pThread = *found;
    aLine.erase(found);
    return pThread;
}

void PassTime()
{
    Scheduler& scheduler = TheScheduler();
    Instant nNext = NEVER;
    for (const GameThread* pThread : scheduler.aLine)
        nNext = std::min(nNext, pThread->nDeadline);

    if (scheduler.bVirtual) {
        // With real time an outside thread may still change something, but on the virtual clock
        // nothing can end this wait.
        if (nNext == NEVER)
            ReportDeadlock();
        // Nobody was ready, so every deadline lies ahead and the clock moves only forward. From
        // 1,000,000, with deadlines at 1,000,040 and 1,000,100, it jumps to 1,000,040.
        scheduler.nVirtualNow = nNext;
        return;
    }

    std::unique_lock lock(scheduler.mutex);
    // The flag keeps a wake-up that comes after the conditions were asked but before the wait
    // begins; a notification alone would be lost.
    const auto IsWoken = [&] { return scheduler.bWoken; };
    if (nNext == NEVER)
        scheduler.idle.wait(lock, IsWoken);
    else
        scheduler.idle.wait_until(
            lock, std::chrono::steady_clock::time_point(std::chrono::milliseconds(nNext)), IsWoken);
    scheduler.bWoken = false;
}

// A caller that wants the turn back must already stand in line. It may be picked itself, and then
// AwaitTurn returns at once. Otherwise another thread may be running when this returns, so the
// caller must not touch shared state any more.
void PassTurn()
{
    GameThread* pNext = nullptr;
    while (!(pNext = TakeReadyThread()))
        PassTime();

    Scheduler& scheduler = TheScheduler();
    // Woken under the lock, it would only wake to wait for that; woken after, it may be gone already.
    const std::shared_ptr<GameThread> pKept = scheduler.living.at(pNext->nId);
    {
        const std::lock_guard lock(scheduler.mutex);
        scheduler.pRunning = pNext;
    }
    pKept->turnCame.notify_one();
}

void AwaitTurn(GameThread& thread)
{
    Scheduler& scheduler = TheScheduler();
    std::unique_lock lock(scheduler.mutex);
    // Comparing pRunning covers both a false awakening and a turn that came before the wait began.
    thread.turnCame.wait(lock, [&] { return scheduler.pRunning == &thread; });
}

void StandInLine(const Condition* pCondition, Instant nDeadline, std::string_view sWhat,
                 bool bSettling = false)
{
    GameThread& thread = ThisThread();
    // The condition and the text belong to the caller, and stay valid because it is held here
    // until the turn comes back.
    thread.pCondition = pCondition;
    thread.nDeadline = nDeadline;
    thread.sWaitsFor = sWhat;
    thread.bSettling = bSettling;
    TheScheduler().aLine.push_back(&thread);
    PassTurn();
    AwaitTurn(thread);
}

void RunThread(std::shared_ptr<GameThread> pThread, std::unique_ptr<std::function<void()>> pBody)
{
    pThisThread = pThread.get();
    AwaitTurn(*pThread);
    (*pBody)();
    pBody.reset(); // what it captured must go while this thread has the turn
    // The entry goes before the turn is passed on, so that whoever waits for this thread's end
    // finds it ended. The parameter pThread keeps the object itself alive.
    TheScheduler().living.erase(pThread->nId);
    PassTurn();
}

} // namespace

Instant Now()
{
    if (TheScheduler().bVirtual)
        return TheScheduler().nVirtualNow;
    const auto sinceBoot = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceBoot).count();
}

Instant DeadlineIn(U32 nMilliseconds)
{
    // At the start of the virtual clock, 250 gives 1,000,250.
    return nMilliseconds == INFINITE ? NEVER : Now() + nMilliseconds;
}

bool WaitUntil(const Condition& condition, Instant nDeadline, std::string_view sWhat)
{
    if (condition())
        return true;
    StandInLine(&condition, nDeadline, sWhat);
    // No other game thread runs between the return of the turn and this question, so the answer
    // can be acted upon.
    return condition();
}

void YieldTurn()
{
    // In real time the caller is due at once, but behind all who stand in line already. On the
    // virtual clock it is due a millisecond later, so that a loop that does nothing but yield
    // still makes time pass.
    StandInLine(nullptr, DeadlineIn(TheScheduler().bVirtual ? 1 : 0), "its turn");
}

U32 NewThreadId()
{
    Scheduler& scheduler = TheScheduler();
    scheduler.living[++scheduler.nLastId] = nullptr;
    return scheduler.nLastId;
}

void LaunchThread(U32 nId, std::string sName, std::function<void()> body)
{
    ThisThread(); // somebody must have the turn, to pass it on
    const std::shared_ptr<GameThread> pThread = Enrol(nId, std::move(sName));
    TheScheduler().aLine.push_back(pThread.get());
    // The body travels by pointer so that RunThread can destroy it at a chosen moment.
    std::thread(RunThread, pThread, std::make_unique<std::function<void()>>(std::move(body))).detach();
}

U32 LaunchServiceThread(std::string sName, std::function<void()> body)
{
    const U32 nId = NewThreadId();
    LaunchThread(nId, std::move(sName), std::move(body));
    return nId;
}

bool IsThreadAlive(U32 nId)
{
    return TheScheduler().living.contains(nId);
}

void StopThread(U32 nId)
{
    if (nId == GetCurrentThreadId())
        ExitThread();
    // The host thread of a launched thread isn't ended: it stays blocked in AwaitTurn, and what
    // its body captured is not destroyed.
    std::erase_if(TheScheduler().aLine, [nId](const GameThread* pThread) { return pThread->nId == nId; });
    TheScheduler().living.erase(nId);
}

void WakeScheduler()
{
    // The caller doesn't have the turn, so only what the mutex guards may be touched here.
    Scheduler& scheduler = TheScheduler();
    const std::lock_guard lock(scheduler.mutex);
    scheduler.bWoken = true;
    scheduler.idle.notify_one();
}

void RetireFromScheduler()
{
    Scheduler& scheduler = TheScheduler();
    scheduler.aLine.clear();
    scheduler.living.clear();
    pThisThread = nullptr;
    const std::lock_guard lock(scheduler.mutex);
    // Comes last, since from here on AdoptThisThread accepts another thread.
    scheduler.pRunning = nullptr;
}

U32 GetCurrentThreadId()
{
    return ThisThread().nId;
}

// Unwinding would end the process inside any destructor, so the thread is left waiting for a turn that
// never comes.
void ExitThread()
{
    // This copy keeps the object alive after the erasure, as AwaitTurn goes on using it.
    const std::shared_ptr<GameThread> pThread = TheScheduler().living.at(GetCurrentThreadId());
    TheScheduler().living.erase(pThread->nId);
    PassTurn();
    for (;;)
        AwaitTurn(*pThread);
}

void Sleep(U32 nMilliseconds)
{
    if (nMilliseconds == 0)
        YieldTurn();
    else
        StandInLine(nullptr, DeadlineIn(nMilliseconds), "the end of its sleep");
}

void UseVirtualClock()
{
    // The caller needs the turn before it may change bVirtual.
    ThisThread();
    TheScheduler().bVirtual = true;
}

// Returns once all other threads wait for something that hasn't happened. No time passes for its
// sake, because TakeReadyThread falls back on a settling thread before PassTime is reached.
void Settle()
{
    StandInLine(nullptr, NEVER, "the others", true);
}

void AdvanceClock(U32 nMilliseconds)
{
    // Others run at their own times on the way: in an advance of 100, a thread due after 40 runs
    // at 40. Settle then lets those finish that are due at the same instant as the caller.
    StandInLine(nullptr, DeadlineIn(nMilliseconds), "the clock");
    Settle();
}

bool AdvanceUntil(const std::function<bool()>& condition, U32 nLimitMilliseconds)
{
    // Noted before Settle, during which other threads may undo the condition.
    const bool bReached = WaitUntil(condition, DeadlineIn(nLimitMilliseconds), "a condition");
    Settle();
    return bReached;
}

std::vector<std::string> OtherThreads()
{
    std::vector<std::string> asNames;
    // The caller is not among them, since whoever has the turn isn't in line.
    for (const GameThread* pThread : TheScheduler().aLine)
        asNames.push_back(pThread->sName);
    return asNames;
}
