// Threads, locks, events and time. Only one game thread runs at a time, and the turn passes on only where
// it waits (docs/platform.md). A program's first caller becomes a game thread by itself.
#pragma once

#include "platform/types.h"

#include <functional>
#include <string>

constexpr U32 INFINITE = 0xFFFFFFFF;

enum WaitResult : U8 { WAIT_OBJECT_0, WAIT_TIMEOUT, WAIT_FAILED };

// A recursive lock. It works without being initialised, and comes free when its holder ends.
struct CRITICAL_SECTION {
    U32 nOwner = 0;
    U32 nDepth = 0;
    const char* szName = "a critical section"; // for the report of a deadlock
};

void InitializeCriticalSection(CRITICAL_SECTION* pSection, const char* szName = "a critical section");
void DeleteCriticalSection(CRITICAL_SECTION* pSection);
void EnterCriticalSection(CRITICAL_SECTION* pSection);
void LeaveCriticalSection(CRITICAL_SECTION* pSection); // ignored unless the caller holds it
bool HoldsCriticalSection(const CRITICAL_SECTION* pSection);

// An event resets itself when it lets one waiter through.
HANDLE CreateEventA(bool bSet, const char* szName = "an event");
void SetEvent(HANDLE hEvent);

// A mutex is recursive, is taken by WaitForSingleObject, and comes free when its owner ends.
HANDLE CreateMutexA(const char* szName = "a mutex");
void ReleaseMutex(HANDLE hMutex);

// Waits for an event, a mutex or the end of a thread.
WaitResult WaitForSingleObject(HANDLE hObject, U32 nMilliseconds);

// Closes a handle of any kind; a thread runs on. False if it is stale or a file's data was lost.
bool CloseHandle(HANDLE hObject);

// The thread starts suspended, and ends by returning from its body.
HANDLE CreateThread(std::string sName, std::function<void()> body);
void ResumeThread(HANDLE hThread);
U32 GetThreadId(HANDLE hThread); // never 0 for an open handle, and never used again
U32 GetCurrentThreadId();

// For emergencies: the thread stops where it is, no destructor runs and its stack is never given back.
// Its locks come free. The program ends with its first thread.
[[noreturn]] void ExitThread();
void TerminateThread(HANDLE hThread);

// Ends the process at once, without destructors.
[[noreturn]] void ExitProcess(int nExitCode);

// 0 lets the others run; on the virtual clock that takes a millisecond, so that polling lets time pass.
void Sleep(U32 nMilliseconds);
U32 GetTickCount();

// The calling thread's own generator: 0..THREAD_RANDOM_MAX. A new thread starts with the seed 1.
constexpr int THREAD_RANDOM_MAX = 0x7FFFFFFF;
int ThreadRandom();
void SeedThreadRandom(U32 nSeed);

// Both do nothing unless a debugger is attached.
void DebugBreak();
void OutputDebugStringA(const char* szText);
