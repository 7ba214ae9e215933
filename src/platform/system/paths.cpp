#include "platform/system/paths.h"

#include "platform/files.h"
#include "platform/latin1.h"
#include "platform/system/lasting.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace fs = std::filesystem;

namespace {

constexpr char PROGRAM_NAME[] = "delvmoor";
constexpr std::size_t ESCAPE_LENGTH = 3;

struct Places {
    std::error_code error;
    HostPath program = fs::read_symlink("/proc/self/exe", error);
    HostPath current = fs::current_path(error);
};

bool StartsWithLatin1Sequence(std::string_view sUtf8)
{
    return sUtf8.size() >= 2 && (static_cast<U8>(sUtf8[0]) & 0xFE) == 0xC2 &&
           (static_cast<U8>(sUtf8[1]) & 0xC0) == 0x80;
}

std::string Escaped(U8 nByte)
{
    constexpr char DIGITS[] = "0123456789ABCDEF";
    return {PATH_ESCAPE, DIGITS[nByte >> 4], DIGITS[nByte & 15]};
}

std::string ToHostName(std::string_view sName)
{
    std::string sHost;
    for (std::size_t nAt = 0; nAt < sName.size(); ++nAt) {
        if (sName[nAt] == PATH_ESCAPE && nAt + ESCAPE_LENGTH <= sName.size()) {
            U8 nByte = '?';
            std::from_chars(&sName[nAt + 1], sName.data() + nAt + ESCAPE_LENGTH, nByte, 16);
            sHost += static_cast<char>(nByte);
            nAt += ESCAPE_LENGTH - 1;
        } else {
            sHost += Latin1ToUtf8(sName.substr(nAt, 1));
        }
    }
    return sHost;
}

HostPath Descend(const HostPath& folder, std::string_view sName)
{
    if (sName.empty() || sName == ".")
        return folder;
    if (sName == "..")
        return folder.parent_path();

    const HostPath exact = folder / ToHostName(sName);
    if (std::error_code error; fs::exists(exact, error))
        return exact;
    for (const FolderEntry& entry : ListFolder(folder)) {
        if (EqualsNoCase(entry.sName, sName))
            return folder / ToHostName(entry.sName);
    }
    return exact;
}

bool ComesBefore(const FolderEntry& one, const FolderEntry& other)
{
    if (one.bFolder != other.bFolder)
        return one.bFolder;
    if (EqualsNoCase(one.sName, other.sName))
        return one.sName < other.sName;
    const auto Rank = [](char cLetter) { return static_cast<U8>(Latin1ToUpper(cLetter)); };
    return std::ranges::lexicographical_compare(one.sName, other.sName, {}, Rank, Rank);
}

HostPath UserFolder(const char* szVariable, const char* szBelowHome)
{
    if (const char* szFolder = std::getenv(szVariable); szFolder && szFolder[0] == '/')
        return HostPath(szFolder) / PROGRAM_NAME;
    const char* szHome = std::getenv("HOME");
    return (szHome && szHome[0] == '/' ? HostPath(szHome) : ProgramFile().parent_path()) / szBelowHome /
           PROGRAM_NAME;
}

} // namespace

std::string ToProgramPath(const HostPath& path)
{
    std::string sPath;
    for (std::string_view sRest = path.native(); !sRest.empty(); sRest.remove_prefix(1)) {
        const auto nByte = static_cast<U8>(sRest[0]);
        if (StartsWithLatin1Sequence(sRest)) {
            sPath += Utf8ToLatin1(sRest.substr(0, 2));
            sRest.remove_prefix(1);
        } else if (nByte < ' ' || nByte >= 0x80 || nByte == '\\') {
            sPath += Escaped(nByte);
        } else {
            sPath += nByte == '/' ? '\\' : sRest[0];
        }
    }
    return sPath;
}

std::string ToProgramFolder(const HostPath& folder)
{
    return ToProgramPath(folder / "");
}

HostPath ToHostPath(std::string_view sPath)
{
    HostPath path = sPath.find_first_of("\\/") == 0 ? "/" : Lasting<Places>().current;
    while (!sPath.empty()) {
        const std::size_t nLength = std::min(sPath.find_first_of("\\/"), sPath.size());
        path = Descend(path, sPath.substr(0, nLength));
        sPath.remove_prefix(std::min(nLength + 1, sPath.size()));
    }
    return path;
}

std::string DisplayName(std::string_view sPath)
{
    std::string sShown;
    for (std::size_t nAt = 0; nAt < sPath.size(); nAt += sPath[nAt] == PATH_ESCAPE ? ESCAPE_LENGTH : 1)
        sShown += sPath[nAt] == PATH_ESCAPE ? '?' : sPath[nAt] == '\\' ? '/' : sPath[nAt];
    return sShown;
}

bool MatchesPattern(std::string_view sName, std::string_view sPattern)
{
    if (sPattern.starts_with('*'))
        return MatchesPattern(sName, sPattern.substr(1)) ||
               (!sName.empty() && MatchesPattern(sName.substr(1), sPattern));
    if (sName.empty() || sPattern.empty())
        return sName.empty() && sPattern.empty();
    return (sPattern[0] == '?' || Latin1ToUpper(sName[0]) == Latin1ToUpper(sPattern[0])) &&
           MatchesPattern(sName.substr(1), sPattern.substr(1));
}

std::vector<FolderEntry> ListFolder(const HostPath& folder)
{
    std::vector<FolderEntry> aEntries;
    std::error_code error;
    for (fs::directory_iterator at(folder, error), end; !error && at != end; at.increment(error))
        aEntries.push_back({ToProgramPath(at->path().filename()), IsFolder(at->path())});
    std::ranges::sort(aEntries, ComesBefore);
    return aEntries;
}

bool IsFolder(const HostPath& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

HostPath ProgramFile()
{
    return Lasting<Places>().program;
}

HostPath UserConfigFolder()
{
    return UserFolder("XDG_CONFIG_HOME", ".config");
}

HostPath UserDataFolder()
{
    return UserFolder("XDG_DATA_HOME", ".local/share");
}

std::string GetModuleFileNameA()
{
    return ToProgramPath(ProgramFile());
}

std::string GetCurrentDirectoryA()
{
    return ToProgramPath(Lasting<Places>().current);
}

bool SetCurrentDirectoryA(const std::string& sFolder)
{
    const HostPath folder = ToHostPath(sFolder);
    if (!IsFolder(folder))
        return false;
    Lasting<Places>().current = folder;
    return true;
}

void MoveProgramTo(const HostPath& folder)
{
    Places& places = Lasting<Places>();
    places.program = folder / PROGRAM_NAME;
    places.current = places.program.parent_path();
}
