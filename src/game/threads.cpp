/*
 * Starts and ends the program's threads and owns the events through which they meet.
 * StartSystemThreads comes first, because it creates the events that the game's threads wait on as
 * well; StartGame and EndGame may then alternate, and EndThread closes everything at the end. A
 * thread is asked to quit in the way it can notice: a flag for Main, an event for Think, a posted
 * WM_USER for Sync and Sound. Think, Sync and Sound answer with an acknowledge event, while the
 * end of Main is seen through GameMutex.
 */
#include "game/threads.h"

#include "audio/sound.h"
#include "core/fatal.h"
#include "core/game_threads.h"
#include "core/locks.h"
#include "core/modes.h"
#include "core/trace.h"
#include "platform/dialogs.h"
#include "platform/messages.h"
#include "ui/hooks.h"

HANDLE hSync_TickEvent;
HANDLE hLoad_RequestEvent;
HANDLE hLoad_AcknowlegeEvent;
HANDLE hSave_RequestEvent;
HANDLE hSave_AcknowlegeEvent;
HANDLE hThink_RequestQuit;

namespace {

constexpr char MODULE[] = "WINDOWS\\THREADS";
constexpr U32 GAME_QUIT_TIMEOUT = 10000; // ms
constexpr U32 SYSTEM_QUIT_TIMEOUT = 20000;

HANDLE hSound_AcknowlegeQuit;
HANDLE hSync_AcknowlegeQuit;
HANDLE hThink_AcknowlegeQuit;

struct NamedEvent {
    HANDLE* phEvent;
    const char* szName;
    // A set event lets the first wait on it through at once.
    bool bSetAtFirst = false;
};

constexpr NamedEvent aEvents[] = {
    {&hSync_TickEvent, "hSync_TickEvent", true},       {&hLoad_RequestEvent, "hLoad_RequestEvent"},
    {&hLoad_AcknowlegeEvent, "hLoad_AcknowlegeEvent"}, {&hSave_RequestEvent, "hSave_RequestEvent"},
    {&hSave_AcknowlegeEvent, "hSave_AcknowlegeEvent"}, {&hSound_AcknowlegeQuit, "hSound_AcknowlegeQuit"},
    {&hSync_AcknowlegeQuit, "hSync_AcknowlegeQuit"},   {&hThink_RequestQuit, "hThink_RequestQuit"},
    {&hThink_AcknowlegeQuit, "hThink_AcknowlegeQuit"},
};

struct GameThread {
    HANDLE hThread;
    U32 nId = 0;

    // A thread with an acknowledge event sets it as its last act.
    void Create(const char* szName, void (*Body)(), HANDLE hAcknowlegeQuit = nullptr)
    {
        CloseHandle(hThread); // the last game's
        // Captured by value, because the new thread runs this after Create has returned.
        const auto Run = [Body, hAcknowlegeQuit] {
            Body();
            SetEvent(hAcknowlegeQuit);
        };
        hThread = CreateGameThread(Run, nId, szName);
    }
};

GameThread syncThread;
GameThread soundThread;
GameThread thinkThread;
GameThread windowThread;
GameThread mainThread;

} // namespace

void StartSystemThreads()
{
    ClearThreadTable();
    // The events must exist before any thread is created, since Create copies the acknowledge
    // handle into the thread's body.
    for (const NamedEvent& event : aEvents)
        *event.phEvent = CreateEventA(event.bSetAtFirst, event.szName);

    syncThread.Create("Sync thread", SyncLoop, hSync_AcknowlegeQuit);
    ResumeThread(syncThread.hThread);
    if (!bNoSound) {
        soundThread.Create("Sound thread", WaveSystem, hSound_AcknowlegeQuit);
        nSoundThreadId = soundThread.nId;
        ResumeThread(soundThread.hThread);
    }
}

void StartGame()
{
    DebugTrace("Start Game\r\n");
    // Gives each game a fresh lock, even if the last Main thread was terminated while holding it.
    // No thread may be using the lock at this point.
    DeleteCriticalSection(&GameStateLock);
    InitializeCriticalSection(&GameStateLock, "GameStateLock");
    {
        // If the Main thread asks for this lock, it waits until the block ends, when all three
        // thread handles are set.
        const cLockGuard lock(GameStateLock);
        thinkThread.Create("Think thread", ThinkLoop, hThink_AcknowlegeQuit);
        windowThread.Create("Window thread", WindowThread);
        mainThread.Create("Main thread", GameLoop);
        ResumeThread(mainThread.hThread);
    }
    ResumeThread(windowThread.hThread);
    ResumeThread(thinkThread.hThread);
}

void EndGame()
{
    DebugTrace("End Game\r\n");
    bGameRunning = false;

    // The mutex comes free again when this thread ends.
    if (WaitForSingleObject(GameMutex, GAME_QUIT_TIMEOUT) == WAIT_TIMEOUT) {
        MessageBoxA(nullptr, "Mutex Timeout", "EndGame", MB_OK);
        // Runs none of the thread's cleanup, so a lock it held stays held until StartGame makes a
        // new one.
        TerminateThread(mainThread.hThread);
    }

    DebugTrace("EndThread: Request Think Quit\r\n");
    // ThinkLoop's pauses are waits on this event, so even the 10000 ms census pause ends at once.
    SetEvent(hThink_RequestQuit);
    Verify(WaitForSingleObject(hThink_AcknowlegeQuit, GAME_QUIT_TIMEOUT) == WAIT_OBJECT_0, {MODULE, 368},
           "(HANDLE) WaitForSingleObject(hThink_AcknowlegeQuit, 10000) == WAIT_OBJECT_0");
    DebugTrace("EndThread: Request Think was Acknowledged\r\n");
}

void EndThread()
{
    if (!bNoSound) {
        DebugTrace("EndThread: Request SoundSys Quit\r\n");
        PostThreadMessageA(soundThread.nId, WM_USER);
        Verify(WaitForSingleObject(hSound_AcknowlegeQuit, SYSTEM_QUIT_TIMEOUT) == WAIT_OBJECT_0,
               {MODULE, 312}, "(HANDLE) WaitForSingleObject(hSound_AcknowlegeQuit, 20000) == WAIT_OBJECT_0");
        DebugTrace("EndThread: Request SoundSys was Acknowledged\r\n");
    }

    DebugTrace("EndThread: Request Sync Quit\r\n");
    // SyncLoop looks for the message once per round. A round may wait up to 5000 ms for its tick,
    // which the limit of 20000 ms leaves room for.
    PostThreadMessageA(syncThread.nId, WM_USER);
    Verify(WaitForSingleObject(hSync_AcknowlegeQuit, SYSTEM_QUIT_TIMEOUT) == WAIT_OBJECT_0, {MODULE, 317},
           "(HANDLE) WaitForSingleObject(hSync_AcknowlegeQuit, 20000) == WAIT_OBJECT_0");
    DebugTrace("EndThread: Request Sync was Acknowledged\r\n");

    // The last game's handles are still open here, since Create closes them only when the next
    // game starts.
    for (const GameThread* pThread : {&syncThread, &soundThread, &thinkThread, &windowThread, &mainThread})
        CloseHandle(pThread->hThread);
    for (const NamedEvent& event : aEvents)
        CloseHandle(*event.phEvent);
    ClearThreadTable();
}
