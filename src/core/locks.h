// The program's named locks. They are recursive, and only one game thread runs at a time, so a lock is
// needed only where its holder may wait (docs/architecture.md).
#pragma once

#include "platform/threads.h"

extern HANDLE GameMutex;               // the Main thread's, for a whole game
extern CRITICAL_SECTION GameStateLock; // the world; whoever holds it halts the game
extern CRITICAL_SECTION LoadSaveLock;
extern CRITICAL_SECTION HeapLock;
extern CRITICAL_SECTION SlotsLock;
extern CRITICAL_SECTION ListLock;
extern CRITICAL_SECTION InfoTabLock;

void CreateLocks();
void DeleteLocks();

// Holds a lock for a scope.
class [[nodiscard]] cLockGuard {
public:
    explicit cLockGuard(CRITICAL_SECTION& section) : pSection(&section) { EnterCriticalSection(pSection); }
    ~cLockGuard() { LeaveCriticalSection(pSection); }
    cLockGuard(const cLockGuard&) = delete;
    cLockGuard& operator=(const cLockGuard&) = delete;

private:
    CRITICAL_SECTION* pSection;
};
