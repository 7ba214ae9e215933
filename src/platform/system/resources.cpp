#include "platform/resources.h"

#include "platform/files.h"
#include "platform/system/lasting.h"
#include "platform/system/paths.h"

#include <limits>

namespace {

struct ResourceFile {
    HostPath program; // beside which it was found
    std::span<const U8> view;
};

// An earlier view stays mapped when a test moves the program, since its bytes may be in use.
std::span<const U8> MappedResourceFile()
{
    ResourceFile& file = Lasting<ResourceFile>();
    if (file.view.empty() || file.program != ProgramFile()) {
        file.program = ProgramFile();
        const HANDLE hFile =
            CreateFileA(ToProgramPath(file.program.parent_path() / RESOURCE_FILE_NAME), OPEN_EXISTING);
        file.view = MapViewOfFile(hFile, FILE_MAP_READ);
        CloseHandle(hFile);
    }
    return file.view;
}

} // namespace

std::span<const U8> FindResourceA(U16 nType, U16 nId)
{
    return FindInResourceFile(MappedResourceFile(), nType, nId);
}

std::string LoadStringA(U32 nId)
{
    if (nId > std::numeric_limits<U16>::max())
        return {};
    const std::span<const U8> text = FindResourceA(RT_STRING, static_cast<U16>(nId));
    return {text.begin(), text.end()};
}

HACCEL LoadAcceleratorsA(U16 nId)
{
    return FindResourceA(RT_ACCELERATOR, nId).empty() ? nullptr : HACCEL(nId);
}

HICON LoadIconA(U16 nId)
{
    return FindResourceA(RT_ICON, nId).empty() ? nullptr : HICON(nId);
}
