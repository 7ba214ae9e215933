/*
 * Builds events, mutexes, threads and critical sections on the scheduler's turn, so that their
 * state needs no lock of its own. A handle leads through a table to a shared object;
 * WaitForSingleObject waits until that object's IsOpenTo holds and then calls Pass, which takes
 * what was waited for. Mutexes and critical sections follow the same rules of ownership. Besides
 * these there are the tick count, random numbers for each thread, and help for debugging.
 */
#include "platform/threads.h"

#include "platform/latin1.h"
#include "platform/system/handle_table.h"
#include "platform/system/kernel_object.h"
#include "platform/system/lasting.h"
#include "platform/system/scheduler.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

using KernelObjects = cHandleTable<HANDLE, std::shared_ptr<cKernelObject>>;

class cWaitable : public cKernelObject {
public:
    explicit cWaitable(std::string sOwnName) : sName(std::move(sOwnName)) {}

    // May be asked many times, and on another thread's turn, so it takes the waiting thread's id
    // and changes nothing.
    virtual bool IsOpenTo(U32 nThreadId) const = 0;
    // Called once for each successful wait, before the turn can go to anyone else.
    virtual void Pass(U32 /*nThreadId*/) {}

    const std::string sName;
};

bool IsFreeFor(const CRITICAL_SECTION& section, U32 nThreadId)
{
    // An owner that has ended can't leave the section any more, so it counts as free; otherwise a
    // stopped thread would block it for good.
    return section.nOwner == 0 || section.nOwner == nThreadId || !IsThreadAlive(section.nOwner);
}

// The section must be free for this thread. Entering again raises the depth from 1 to 2, while a
// new owner starts at 1, even after a dead owner who had gone deeper.
void Take(CRITICAL_SECTION& section, U32 nThreadId)
{
    section.nDepth = section.nOwner == nThreadId ? section.nDepth + 1 : 1;
    section.nOwner = nThreadId;
}

[[gnu::cold]] void AwaitSection(const CRITICAL_SECTION& section, U32 nThreadId)
{
    WaitUntil([&] { return IsFreeFor(section, nThreadId); }, NEVER, section.szName);
}

// The first waiter to get through clears the event, so one SetEvent lets one thread pass, and
// setting it twice before that counts once.
struct cEvent : cWaitable {
    using cWaitable::cWaitable;
    bool IsOpenTo(U32) const override { return bSet; }
    void Pass(U32) override { bSet = false; }

    bool bSet = false;
};

struct cMutex : cWaitable {
    using cWaitable::cWaitable;
    bool IsOpenTo(U32 nThreadId) const override { return IsFreeFor(section, nThreadId); }
    void Pass(U32 nThreadId) override { Take(section, nThreadId); }

    CRITICAL_SECTION section;
};

// Opens when the thread ends and stays open, since Pass does nothing here.
struct cThread : cWaitable {
    using cWaitable::cWaitable;
    bool IsOpenTo(U32) const override { return !IsThreadAlive(nId); }

    // Given out at creation, so the thread counts as alive while it is still suspended, and a wait
    // for it doesn't succeed until it has run and ended or been terminated.
    const U32 nId = NewThreadId();
    std::function<void()> suspendedBody;
};

bool IsDebuggerAttached()
{
    std::ifstream status("/proc/self/status");
    // The word after "TracerPid:" is the id of the tracing process, or 0 if there is none.
    for (std::string sWord; status >> sWord;) {
        if (int nTracer = 0; sWord == "TracerPid:" && status >> nTracer)
            return nTracer != 0;
    }
    return false;
}

thread_local U64 nRandomState = 1;

} // namespace

HANDLE AddKernelObject(std::shared_ptr<cKernelObject> pObject)
{
    return Lasting<KernelObjects>().Add(std::move(pObject));
}

std::shared_ptr<cKernelObject> FindKernelObject(HANDLE hObject)
{
    const auto* ppObject = Lasting<KernelObjects>().Find(hObject);
    // The copy shares ownership, so the object outlives a CloseHandle by another thread while it
    // is in use.
    return ppObject ? *ppObject : nullptr;
}

bool CloseHandle(HANDLE hObject)
{
    // Looked up before the removal, which may drop the last other reference, so that Close can
    // still be called.
    const auto pObject = FindKernelObject(hObject);
    Lasting<KernelObjects>().Remove(hObject);
    return pObject && pObject->Close();
}

void InitializeCriticalSection(CRITICAL_SECTION* pSection, const char* szName)
{
    *pSection = {.szName = szName};
}

void DeleteCriticalSection(CRITICAL_SECTION* pSection)
{
    *pSection = {};
}

void EnterCriticalSection(CRITICAL_SECTION* pSection)
{
    const U32 nThreadId = GetCurrentThreadId();
    // If the owner has ended, AwaitSection returns without giving up the turn, because WaitUntil
    // asks the condition first.
    if (pSection->nOwner != 0 && pSection->nOwner != nThreadId) [[unlikely]]
        AwaitSection(*pSection, nThreadId);
    Take(*pSection, nThreadId);
}

void LeaveCriticalSection(CRITICAL_SECTION* pSection)
{
    // A thread that isn't the owner changes nothing. Waiting threads needn't be told: their
    // conditions are asked when the turn is next passed on.
    if (HoldsCriticalSection(pSection) && --pSection->nDepth == 0)
        pSection->nOwner = 0;
}

bool HoldsCriticalSection(const CRITICAL_SECTION* pSection)
{
    return pSection->nOwner == GetCurrentThreadId();
}

HANDLE CreateEventA(bool bSet, const char* szName)
{
    const auto pEvent = std::make_shared<cEvent>(szName);
    pEvent->bSet = bSet;
    return AddKernelObject(pEvent);
}

void SetEvent(HANDLE hEvent)
{
    if (const auto pEvent = FindKernelObjectOf<cEvent>(hEvent))
        pEvent->bSet = true;
}

HANDLE CreateMutexA(const char* szName)
{
    return AddKernelObject(std::make_shared<cMutex>(szName));
}

void ReleaseMutex(HANDLE hMutex)
{
    if (const auto pMutex = FindKernelObjectOf<cMutex>(hMutex))
        LeaveCriticalSection(&pMutex->section);
}

WaitResult WaitForSingleObject(HANDLE hObject, U32 nMilliseconds)
{
    const auto pObject = FindKernelObjectOf<cWaitable>(hObject);
    if (!pObject)
        return WAIT_FAILED;
    const U32 nThreadId = GetCurrentThreadId();
    const auto IsOpen = [&object = *pObject, nThreadId] { return object.IsOpenTo(nThreadId); };
    // With a time of 0 the object is only asked, and the caller keeps its turn.
    if (!(nMilliseconds == 0 ? IsOpen() : WaitUntil(IsOpen, DeadlineIn(nMilliseconds), pObject->sName)))
        return WAIT_TIMEOUT;
    pObject->Pass(nThreadId);
    return WAIT_OBJECT_0;
}

HANDLE CreateThread(std::string sName, std::function<void()> body)
{
    const auto pThread = std::make_shared<cThread>(std::move(sName));
    pThread->suspendedBody = std::move(body);
    return AddKernelObject(pThread);
}

void ResumeThread(HANDLE hThread)
{
    // The exchange leaves the body empty, so resuming a second time does nothing.
    if (const auto pThread = FindKernelObjectOf<cThread>(hThread); pThread && pThread->suspendedBody)
        LaunchThread(pThread->nId, pThread->sName, std::exchange(pThread->suspendedBody, nullptr));
}

U32 GetThreadId(HANDLE hThread)
{
    const auto pThread = FindKernelObjectOf<cThread>(hThread);
    return pThread ? pThread->nId : 0;
}

void TerminateThread(HANDLE hThread)
{
    if (const auto pThread = FindKernelObjectOf<cThread>(hThread)) {
        // Otherwise a thread stopped before its start could still be resumed.
        pThread->suspendedBody = nullptr;
        StopThread(pThread->nId);
    }
}

void ExitProcess(int nExitCode)
{
    // _Exit need not write out buffered streams, so that is done first. It runs no destructors or
    // exit handlers, which could meet threads that are still blocked.
    std::fflush(nullptr);
    std::_Exit(nExitCode);
}

U32 GetTickCount()
{
    // Cut to 32 bits, the count starts again from 0 after 2^32 milliseconds, about 49.7 days.
    // Unsigned differences still come out right across that point.
    return static_cast<U32>(Now());
}

// A counter, scrambled. Every bit of a draw is as good as any other, and seeds that lie close together, as
// those from the clock do, give unrelated draws.
int ThreadRandom()
{
    // Only the counter is kept; the scrambling below works on a copy.
    U64 nBits = nRandomState += 0x9E3779B97F4A7C15;
    nBits = (nBits ^ nBits >> 30) * 0xBF58476D1CE4E5B9;
    nBits = (nBits ^ nBits >> 27) * 0x94D049BB133111EB;
    // The shift leaves 31 of the 64 bits, so the result is never negative.
    return static_cast<int>(nBits >> 33);
}

void SeedThreadRandom(U32 nSeed)
{
    // Affects the calling thread alone; the same seed gives the same draws again.
    nRandomState = nSeed;
}

void DebugBreak()
{
    // Without a debugger to catch it, the signal would by default end the process.
    if (IsDebuggerAttached())
        std::raise(SIGTRAP);
}

void OutputDebugStringA(const char* szText)
{
    // Found out once, as it means reading a file; a debugger attached after the first call gets no
    // output.
    static const bool bHeard = IsDebuggerAttached();
    if (bHeard)
        std::fputs(Latin1ToUtf8(szText).c_str(), stderr);
}
