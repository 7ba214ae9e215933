/*
 * Picks the disc drive and opens data files from it when they are not found by their plain name.
 * FindDataDisc sets szDiscDir, which OpenDataFile then uses for each try without scanning the
 * drives again.
 */
#include "storage/data_disc.h"

#include "core/splash.h"
#include "core/text.h"
#include "core/trace.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/latin1.h"

std::string szDiscDir;
bool bDiscFound = false;
bool bDiscPromptCancelled = false;

namespace {

constexpr char DISC_LABEL[] = "XVD4826";

HANDLE OpenOnDisc(const std::string& sName)
{
    // The language folder comes first; a hit in the disc folder itself leaves bDiscFound as it
    // was.
    if (const HANDLE hFile = CreateFileA(szDiscDir + "DEUTSCH\\" + sName, OPEN_EXISTING)) {
        bDiscFound = true;
        return hFile;
    }
    return CreateFileA(szDiscDir + sName, OPEN_EXISTING);
}

bool AskForDisc(const std::string& sLastPath)
{
    const std::string sText =
        Format("Bitte legen Sie die \"DELVMOOR\" CD in Laufwerk %c: ein.", sLastPath[0]);
    return MessageBoxA(nullptr, sText, "DELVMOOR", MB_OKCANCEL | MB_ICONERROR) == IDOK;
}

} // namespace

void FindDataDisc()
{
    szDiscDir.clear();
    bDiscFound = false;
    for (const Drive& drive : GetLogicalDrives()) {
        DebugTrace("%s: %d\r\n", drive.sRoot.c_str(), drive.nType);
        if (drive.nType != DRIVE_CDROM)
            continue;

        const std::string sFolder = drive.sRoot + "DELVMOOR\\";
        DebugTrace("Search for %sWINDELV1.EXE\r\n", sFolder.c_str());
        bDiscFound = EqualsNoCase(drive.sVolumeLabel, DISC_LABEL);
        // The first disc drive serves as fallback until a label matches: if only E: matches, D:'s
        // folder is replaced by E:'s; if none does, D:'s stays.
        if (bDiscFound || szDiscDir.empty())
            szDiscDir = sFolder;
        if (bDiscFound) {
            DebugTrace("Delvmoor found on: %s, %s\r\n", drive.sRoot.c_str(), szDiscDir.c_str());
            return;
        }
    }
}

HANDLE OpenDataFile(const std::string& sName)
{
    if (const HANDLE hFile = CreateFileA(sName, OPEN_EXISTING))
        return hFile;
    do {
        ShowSplash();
        if (const HANDLE hFile = OpenOnDisc(sName))
            return hFile;
        // The splash is taken down while the box asks, and the next try shows it again.
        HideSplash();
    } while (AskForDisc(szDiscDir + sName));
    bDiscPromptCancelled = true;
    return nullptr;
}
