#include "game/save_load.h"

#include "core/application.h"
#include "core/fatal.h"
#include "core/locks.h"
#include "core/modes.h"
#include "core/settings.h"
#include "core/splash.h"
#include "core/text.h"
#include "core/trace.h"
#include "game/save_blocks.h"
#include "game/threads.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/latin1.h"
#include "storage/map_file.h"

std::string sSaveName;

namespace {

constexpr char SETTING_SaveDirectory[] = "Save-Directory";
constexpr std::string_view EXTENSION = ".dms";
constexpr U32 ACKNOWLEDGE_TIMEOUT = 30000; // ms

void RequestJob(const char* szJob, HANDLE hRequest, HANDLE hAcknowlege, int nLine, const char* szCheck)
{
    DebugTrace("%s: Enter\r\n", szJob);
    DebugTrace("%s: Send Request\r\n", szJob);
    SetEvent(hRequest);
    Verify(WaitForSingleObject(hAcknowlege, ACKNOWLEDGE_TIMEOUT) == WAIT_OBJECT_0, {"SOURCES\\MAP", nLine},
           szCheck);
    DebugTrace("%s: Got Acknowlege\r\n", szJob);

    // The job took the lock before it acknowledged, so this waits for its end.
    const cLockGuard lock(LoadSaveLock);
}

void SetSaveName(std::string_view sPath)
{
    sPath.remove_prefix(sPath.find_last_of("\\/") + 1);
    if (EndsWithNoCase(sPath, EXTENSION))
        sPath.remove_suffix(EXTENSION.size());
    sSaveName = sPath;
}

// Shows one of the two file dialogs and remembers the folder for the next. The dialog itself completes a
// name that lacks the extension, so that its question about overwriting concerns the real file.
std::optional<std::string> AskForFile(std::optional<ChosenFile> (*ShowDialog)(const OPENFILENAMEA&),
                                      const std::string& sOffered)
{
    const auto chosen = ShowDialog({.hwndOwner = hMainWnd,
                                    .sFilterName = "Delvmoor Game Files (*.DMS)",
                                    .sPattern = "*.DMS",
                                    .sInitialDir = ReadTextSetting(SETTING_SaveDirectory).value_or(""),
                                    .sFile = sOffered});
    if (!chosen)
        return std::nullopt;
    ShowSplash();
    WriteTextSetting(SETTING_SaveDirectory, chosen->sPath.substr(0, chosen->nFileOffset));
    return EndsWithNoCase(chosen->sPath, EXTENSION) ? chosen->sPath : chosen->sPath + std::string(EXTENSION);
}

bool QueryLoadGame()
{
    HideSplash();
    const auto sPath = AskForFile(GetOpenFileNameA, "");
    if (!sPath || !ReadMapFile(*sPath))
        return false;
    SetSaveName(*sPath);
    return true;
}

// The difficulty's own map, or else an easier one.
bool ReadMapForDifficulty()
{
    for (int nNumber = DifficultyGrade() + 1; nNumber >= 1; --nNumber) {
        if (ReadNumberedMap(nNumber))
            return true;
    }
    return false;
}

bool ReportSaveFailure(const char* szText)
{
    HideSplash();
    MessageBoxA(hMainWnd, szText, "DELVMOOR - Spielstand Speichern", MB_OK | MB_ICONERROR);
    return false;
}

} // namespace

void mapLoad()
{
    RequestJob("mapLoad", hLoad_RequestEvent, hLoad_AcknowlegeEvent, 49,
               "(HANDLE) WaitForSingleObject(hLoad_AcknowlegeEvent, 30000) == WAIT_OBJECT_0");
    DebugTrace("mapLoad: Leave\r\n");
}

void mapSave()
{
    RequestJob("mapSave", hSave_RequestEvent, hSave_AcknowlegeEvent, 69,
               "(HANDLE) WaitForSingleObject(hSave_AcknowlegeEvent, 30000) == WAIT_OBJECT_0");
    DebugTrace("mapSave: Leaver\r\n");
}

bool ReadNumberedMap(int nNumber)
{
    const std::string sName = Format("MAP-%03d.DM", nNumber);
    DebugTrace("LoadGame: Load Map %s\r\n", sName.c_str());
    if (!ReadMapFile(sName))
        return false;
    sSaveName.clear();
    return true;
}

bool LoadGame()
{
    const cLockGuard lock(LoadSaveLock);
    SetEvent(hLoad_AcknowlegeEvent);
    DebugTrace("LoadGame\r\n");

    if (bReloadRequest || bLoadRequested) {
        if (bLoadRequested)
            Sleep(100); // the main window comes up first
        bLoadRequested = false;
        DebugTrace("LoadGame: Query Map\r\n");
        QueryLoadGame();
    }
    ShowSplash();

    const bool bLoaded = HasMainMap() || ReadMapForDifficulty();
    DebugTrace(bLoaded ? "LoadGame: Done\r\n" : "LoadGame: Failed\r\n");
    return bLoaded;
}

bool SaveGame()
{
    const cLockGuard lock(LoadSaveLock);
    SetEvent(hSave_AcknowlegeEvent);

    const auto sPath = AskForFile(GetSaveFileNameA, sSaveName);
    const bool bSaved = sPath && WriteSaveFile(*sPath);
    HideSplash();
    return bSaved;
}

bool WriteSaveFile(const std::string& sPath)
{
    const cLockGuard lock(LoadSaveLock);
    const std::string sDraft = sPath + ".tmp";
    const HANDLE hFile = CreateFileA(sDraft, CREATE_ALWAYS);
    if (!hFile) {
        return ReportSaveFailure("Der Spielstand konnte nicht unter dem angegeben Namen gespeichert werden.\r"
                                 "Bitte Versuchen Sie es mit einem anderen Namen oder Datenträger."_l1);
    }

    const std::vector<U8> aFile = ComposeSavedGame();
    const bool bWritten = WriteFile(hFile, aFile.data(), aFile.size()) && FlushFileBuffers(hFile);
    if (!CloseHandle(hFile) || !bWritten || !MoveFileExA(sDraft, sPath)) {
        DeleteFileA(sDraft);
        return ReportSaveFailure("Beim Speichern des Spielstandes wurde ein Fehler Festgestellt.\r"
                                 "Bitte Versuchen Sie es gegebenenfalls auf einem anderen Datenträger."_l1);
    }
    SetSaveName(sPath);
    return true;
}
