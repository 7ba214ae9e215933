#include "game/start_up.h"

#include "colony/places/workplace.h"
#include "core/application.h"
#include "core/locks.h"
#include "core/modes.h"
#include "core/settings.h"
#include "core/splash.h"
#include "core/trace.h"
#include "game/modules.h"
#include "game/threads.h"
#include "gfx/fonts.h"
#include "gfx/screen.h"
#include "gfx/tiles.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/latin1.h"
#include "platform/mixer.h"
#include "platform/window.h"
#include "storage/data_disc.h"
#include "storage/library.h"
#include "ui/framework/bitmaps.h"
#include "ui/menu/menu_window.h"
#include "world/route.h"

#include <algorithm>
#include <memory>

namespace {

constexpr U16 LANGUAGE_German = 0x0407;

struct Option {
    std::string_view sName;
    bool* pbFlag; // null: accepted, without effect
};

constexpr Option aOptions[] = {
    {"/menu", nullptr}, {"/new", nullptr}, {"/nosound", &bNoSound}, {"/noload", &bNoLoad}};

std::string szOldDirectory;

// An option counts wherever it stands, even inside a word.
void ReadCommandLine(std::string_view sRest)
{
    bNoSound = bNoLoad = false;
    while (!sRest.empty()) {
        const Option* pOption = std::ranges::find_if(
            aOptions, [sRest](const Option& option) { return StartsWithNoCase(sRest, option.sName); });
        std::size_t nSkipped = 1;
        if (pOption != std::end(aOptions)) {
            nSkipped += pOption->sName.size();
            if (pOption->pbFlag)
                *pOption->pbFlag = true;
        }
        sRest.remove_prefix(std::min(nSkipped, sRest.size()));
    }
}

void SetupPaths()
{
    const std::string sProgram = GetModuleFileNameA();
    const std::size_t nName = sProgram.rfind('\\') + 1;
    const std::size_t nDot = sProgram.rfind('.');
    szInitFile = sProgram.substr(0, nDot > nName ? nDot : std::string::npos) + ".INI";
    szModulePath = sProgram.substr(0, std::max<std::size_t>(nName, 2) - 1); // the root keeps its backslash

    szOldDirectory = GetCurrentDirectoryA();
    SetCurrentDirectoryA(szModulePath);
    DebugTrace("szOldDirectory = \"%s\"\r\n", szOldDirectory.c_str());
    DebugTrace("szModulePath = \"%s\"\r\n", szModulePath.c_str());
    DebugTrace("szInitFile = \"%s\"\r\n", szInitFile.c_str());
}

void ReportBadInstallation()
{
    HideSplash();
    MessageBoxA(
        nullptr,
        "Bedaure, Delvmoor konnte nicht gestartet werden.\rBitte, überprüfen Sie die Installation."_l1,
        "DELVMOOR", MB_OK);
}

void ReportMissingLibraries()
{
    if (bDiscPromptCancelled) {
        ReportBadInstallation();
    } else {
        HideSplash();
        MessageBoxA(
            nullptr,
            "Bedaure, Delvmoor konnte wegen Speichermangel nicht gestartet werden.\rBitte, schliessen "
            "andere Applikationen oder überprüfen Sie ob genug Virtueller Speicher vorhanden ist."_l1,
            "DELVMOOR - Speicher", MB_OK);
    }
}

// Every game is started from here and comes back here.
int RunStartMenu()
{
    const auto pMenu = std::make_unique<cMenuWindow>("Delvmoor");
    pMenuWindow = pMenu.get();

    MSG message;
    while (GetMessageA(&message)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    DestroyWindow(pMenu->hWnd);
    pMenuWindow = nullptr;
    return int(message.wParam);
}

int Run()
{
    constexpr int EXIT_Failed = 1;
    if (!OpenLibraries()) {
        ReportMissingLibraries();
        return EXIT_Failed;
    }
    if (!InitModules()) {
        ReportBadInstallation();
        return EXIT_Failed;
    }

    StartSystemThreads();
    const int nExitCode = RunStartMenu();
    EndThread();
    return nExitCode;
}

void ShutDown()
{
    HideSplash();
    CloseLibraries();
    DeleteFonts();
    ExitModules();
    DeleteLocks();
    gfxFreeShadeTable();
    cWorkPlace::FreeTables();
    routFree();
    SetCurrentDirectoryA(szOldDirectory);
    FreeAllBitmaps();

    DebugTrace("\nAllocs:       %d\n", nAllocCount);
    DebugTrace("\nNULL Deletes: %d\n", nNullDeletes);
    DebugTrace("\nAllocated:    %d\n", nAllocated);
    DebugTrace("\n*** THE END ***\n");
    PlaySoundA("SystemAsterisk");
}

} // namespace

int WinMain(HINSTANCE hInstance, HINSTANCE hPrevious, const char* szCommandLine, int /*nShow*/)
{
    if (hPrevious)
        return 0;
    hAppInstance = hInstance;
    ReadCommandLine(szCommandLine);
    CreateLocks();
    SetupPaths();
    InitPalettes();
    ShowSplash();
    CreateFonts();
    WriteNumberSetting("Language", LANGUAGE_German, sizeof LANGUAGE_German);
    FindDataDisc();

    const int nExitCode = Run();
    ShutDown();
    return nExitCode;
}
