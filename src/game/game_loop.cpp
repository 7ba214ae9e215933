// The Main thread: one game from its first load to its end. Other threads steer it only by the request
// flags of core/modes.h.

#include "colony/hooks.h"
#include "colony/places/entry.h"
#include "core/application.h"
#include "core/locks.h"
#include "core/modes.h"
#include "core/splash.h"
#include "core/text.h"
#include "core/trace.h"
#include "game/save_blocks.h"
#include "game/save_load.h"
#include "game/temple_visit.h"
#include "game/threads.h"
#include "game/tick.h"
#include "game/world.h"
#include "gfx/tiles.h"
#include "platform/dialogs.h"
#include "platform/latin1.h"
#include "platform/window.h"
#include "scene/render.h"
#include "storage/map_file.h"
#include "ui/framework/window.h"
#include "ui/view/view_window.h"
#include "world/orders.h"

#include <utility>

namespace {

void SetGameTitle()
{
    constexpr const char* aszGrades[] = {"Leicht", "Mittel", "Schwer", "Extrem"};
    constexpr std::size_t MAX_TITLE = 511;

    std::string sTitle = Format("Delvmoor - %s", aszGrades[DifficultyGrade()]);
    if (!sSaveName.empty())
        sTitle += " - " + sSaveName;
    SetWindowTextA(hMainWnd, sTitle.substr(0, MAX_TITLE));
}

void ShowTitle()
{
    if (bJrMode)
        SetWindowTextA(hMainWnd, Format("Delvmoor (Tempel #%d)", nTempleNumber));
    else
        SetGameTitle();
}

void ForgetLastGame()
{
    bGameRunning = bReloadRequest = bSaveRequest = bJrModeRequest = bLeaveJrMode = bCloseGame = false;
    bMapChanged = false;
    nJrScriptNumber = 0;
    ptJrStart = {};
    pEnteredTemple = nullptr;
}

// The blocks of a file scroll the main view and move windows, so the Window thread must be that far.
void WaitForMainView()
{
    while (!pViewWindow && !bCloseGame)
        Sleep(1);
}

bool IsWorldChangeRequested()
{
    return bReloadRequest || bJrModeRequest || bLeaveJrMode;
}

void LoadColonyMap()
{
    if (bNoLoad)
        ReadNumberedMap(1);
    else
        mapLoad();
    bReloadRequest = false;
    if (pMapCells)
        return;

    HideSplash();
    MessageBoxA(hMainWnd,
                "Keine der Spielstände oder Karten konnte geladen werden.\rDelvmoor wird jetzt beendet.\r"
                "Bitte überprüfen Sie ihre Dateien oder instalieren Sie Delvmoor neu."_l1,
                "DELVMOOR - Fataler Fehler", MB_OK | MB_ICONERROR);
    ExitProcess(0);
}

// Makes the wanted file current: a temple level, the colony that was set aside, or a loaded one.
void ChangeMap()
{
    bMapChanged = false;
    if (bJrModeRequest) {
        bLeaveJrMode = false;
        if (!bJrMode)
            EnterTemple();
    }

    if (bLeaveJrMode && bJrMode)
        LeaveTemple();
    else if (!bLeaveJrMode && !bJrMode)
        LoadColonyMap();
}

// A colony that comes back from a temple still has its objects, and so has one whose load was cancelled.
void PopulateMap()
{
    const cLockGuard lock(GameStateLock);
    if (bMapChanged && !bLeaveJrMode) {
        BuildWorld(bJrMode);
        if (bJrModeRequest)
            StartTempleLevel();
    }
    bJrModeRequest = false;
    bLeaveJrMode = bJrMode && bReloadRequest; // a load needs the colony back first
    bMapChanged = false;
}

void ServeSaveRequest()
{
    LeaveCriticalSection(&LoadSaveLock);
    if (!bJrMode && !bNoLoad)
        mapSave();
    bSaveRequest = false;
    ShowTitle();
    EnterCriticalSection(&LoadSaveLock);
}

void ServeCloseRequest()
{
    if (bJrMode) {
        DebugTrace("bCloseGame:  Leave JrMode\r\n");
        bLeaveJrMode = true;
    } else {
        DebugTrace("bCloseGame:  Shutdown Engine\r\n");
        bGameRunning = false;
    }
}

void WithWorldLocked(void (*Pass)())
{
    const cLockGuard lock(GameStateLock);
    Pass();
}

void TickUntilRequest()
{
    ClearOrders();
    const cLockGuard lock(LoadSaveLock);
    bInGameLoop = true;
    while (bGameRunning && !IsWorldChangeRequested()) {
        WithWorldLocked(viewRenderAll);
        WaitTick();
        WithWorldLocked(viewPresentAll);
        StampWorkStart();
        TickObjects();

        if (bSaveRequest)
            ServeSaveRequest();
        if (bCloseGame)
            ServeCloseRequest();
    }
    bInGameLoop = false;
}

void PlayWorlds()
{
    bool bFirstStart = true;
    do {
        SetCrashSite(0, 0);
        ChangeMap();
        PopulateMap();
        ShowTitle();
        DebugTrace("\n## START ##\n");
        HideSplash();
        if (bCloseGame)
            return;

        bGameRunning = true;
        if (std::exchange(bFirstStart, false))
            AllLeaveJrMode();
        TickUntilRequest();
    } while (bGameRunning && IsWorldChangeRequested());
}

void ShutDownEngine()
{
    if (bJrMode)
        LeaveTemple();
    ClearOrders();
    DeleteWorld();
    DebugTrace("mapCleanup\r\n");
    WithWorldLocked(mapCleanup);
}

} // namespace

void GameLoop()
{
    WaitForSingleObject(GameMutex, INFINITE);
    gfxLoadShadeTable();
    ForgetLastGame();
    WaitForMainView();

    PlayWorlds();

    ShutDownEngine();
    PostMessageA(hMainWnd, WM_CLOSE);
    ReleaseMutex(GameMutex);
}
