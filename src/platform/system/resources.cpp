/*
 * Finds strings, accelerators and icons in one resource file beside the program. The first lookup
 * maps it, and later ones share the view in resourceFile until SetProgramFolder clears it.
 */
#include "platform/resources.h"

#include "platform/files.h"
#include "platform/system/paths.h"
#include "platform/test_control.h"

#include <limits>

namespace {

std::span<const U8> resourceFile;

std::span<const U8> MappedResourceFile()
{
    // As long as the view is empty, each lookup tries to open the file again.
    if (resourceFile.empty()) {
        const HANDLE hFile =
            CreateFileA(ToProgramPath(ProgramFile().parent_path() / RESOURCE_FILE_NAME), OPEN_EXISTING);
        resourceFile = MapViewOfFile(hFile);
        CloseHandle(hFile);
    }
    return resourceFile;
}

} // namespace

std::span<const U8> FindResourceA(U16 nType, U16 nId)
{
    return FindInResourceFile(MappedResourceFile(), nType, nId);
}

std::string LoadStringA(U32 nId)
{
    // Cut to 16 bits, a larger number would find another string: 65537 would become 1.
    if (nId > std::numeric_limits<U16>::max())
        return {};
    const std::span<const U8> text = FindResourceA(RT_STRING, static_cast<U16>(nId));
    return {text.begin(), text.end()};
}

HACCEL LoadAcceleratorsA(U16 nId)
{
    // The handle is just the number; the lookup only settles whether it exists.
    return FindResourceA(RT_ACCELERATOR, nId).empty() ? nullptr : HACCEL(nId);
}

HICON LoadIconA(U16 nId)
{
    return FindResourceA(RT_ICON, nId).empty() ? nullptr : HICON(nId);
}

void SetProgramFolder(const std::string& sHostFolder)
{
    MoveProgramTo(sHostFolder);
    resourceFile = {}; // the old view stays mapped, since its bytes may be in use
}
