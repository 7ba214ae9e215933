/*
 * Creates named threads and records the handle, id and name of each in a fixed table, which the
 * other functions search by handle or by the calling thread's id. A thread's number is its
 * position in the table, so a new thread under an old name also takes over the old number.
 */
#include "core/game_threads.h"

#include "core/random.h"
#include "core/trace.h"
#include "platform/latin1.h"
#include "platform/threads.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace {

struct ThreadEntry {
    HANDLE hThread;
    U32 nId = 0; // 0: the entry is free
    std::string sName;
};

std::array<ThreadEntry, 32> ThreadTable;

// The program has fewer names than entries, so there always is one.
ThreadEntry& EntryFor(const char* szName)
{
    // Names are compared without regard to case; only an unknown name takes the first free entry.
    const auto named = std::ranges::find_if(
        ThreadTable, [szName](const ThreadEntry& entry) { return EqualsNoCase(entry.sName, szName); });
    return named != ThreadTable.end() ? *named : *std::ranges::find(ThreadTable, 0U, &ThreadEntry::nId);
}

} // namespace

HANDLE CreateGameThread(std::function<void()> body, U32& nThreadId, const char* szName)
{
    // The seeding has to run inside the new thread, since each thread draws from a generator of
    // its own.
    const HANDLE hThread = CreateThread(szName, [body = std::move(body)] {
        SeedRandomFromClock();
        body();
    });
    // The thread is still suspended, so its entry is complete before its body can ask for its
    // number.
    nThreadId = GetThreadId(hThread);

    ThreadEntry& entry = EntryFor(szName);
    entry = {hThread, nThreadId, szName};
    DebugTrace("THREADS: %d Create thread %u #%u <%s>\r\n", int(&entry - ThreadTable.data()), hThread.nValue,
               nThreadId, szName);
    return hThread;
}

U32 FindThreadId(HANDLE hThread)
{
    const auto found = std::ranges::find(ThreadTable, hThread, &ThreadEntry::hThread);
    return found != ThreadTable.end() ? found->nId : 0;
}

int CurrentThreadNumber()
{
    constexpr int THREAD_Unknown = 31;
    const auto found = std::ranges::find(ThreadTable, GetCurrentThreadId(), &ThreadEntry::nId);
    return found != ThreadTable.end() ? int(found - ThreadTable.begin()) + 1 : THREAD_Unknown;
}

void ClearThreadTable()
{
    // All entries are free again, so the next names are numbered from the start.
    ThreadTable.fill({});
}
