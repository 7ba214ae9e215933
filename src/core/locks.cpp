/*
 * Creates and deletes the game mutex and the critical sections, the latter through one table.
 * CreateLocks must run before any of them is entered.
 */
#include "core/locks.h"

#include "core/memory.h"

HANDLE GameMutex;
CRITICAL_SECTION GameStateLock;
CRITICAL_SECTION LoadSaveLock;
CRITICAL_SECTION HeapLock;
CRITICAL_SECTION SlotsLock;
CRITICAL_SECTION ListLock;
CRITICAL_SECTION InfoTabLock;

namespace {

struct NamedLock {
    CRITICAL_SECTION* pSection;
    const char* szName;
};

// A further critical section must be listed here too, or it is neither initialised nor deleted.
constexpr NamedLock aLocks[] = {
    {&GameStateLock, "GameStateLock"}, {&LoadSaveLock, "LoadSaveLock"}, {&HeapLock, "HeapLock"},
    {&SlotsLock, "SlotsLock"},         {&ListLock, "ListLock"},         {&InfoTabLock, "InfoTabLock"},
};

} // namespace

void CreateLocks()
{
    GameMutex = CreateMutexA("GameMutex");
    for (const NamedLock& lock : aLocks)
        InitializeCriticalSection(lock.pSection, lock.szName);
    // Set last here and cleared first in DeleteLocks, so the heap never uses HeapLock while it
    // does not exist.
    bLockHeap = true;
}

void DeleteLocks()
{
    bLockHeap = false;
    for (const NamedLock& lock : aLocks)
        DeleteCriticalSection(lock.pSection);
    CloseHandle(GameMutex);
}
