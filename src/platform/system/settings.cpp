// INI files, and the registry, which is one of them.

#include "platform/files.h"
#include "platform/latin1.h"
#include "platform/registry.h"
#include "platform/system/paths.h"
#include "platform/test_control.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>

namespace {

// When set, every profile is sought here by its bare file name, whatever folder the caller gave.
// The registry is not affected.
HostPath profileFolder;

std::string_view Trimmed(std::string_view sText)
{
    constexpr char BLANKS[] = " \t\r";
    // In a text of nothing but blanks the search gives npos, which min turns into the full length.
    // On an empty text the search below gives npos as well, and npos + 1 wraps round to 0, so the
    // result is empty.
    sText.remove_prefix(std::min(sText.find_first_not_of(BLANKS), sText.size()));
    return sText.substr(0, sText.find_last_not_of(BLANKS) + 1);
}

// Keeps the lines that it doesn't change, and those that it doesn't understand, as they are.
class cIniFile {
public:
    explicit cIniFile(HostPath filePath) : path(std::move(filePath))
    {
        // A file that can't be opened yields no lines and so counts as empty.
        std::ifstream file(path);
        for (std::string sLine; std::getline(file, sLine);)
            aLines.push_back(Utf8ToLatin1(sLine));
    }

    std::string Get(std::string_view sSection, std::string_view sKey)
    {
        const Line line = FindKey(FindSection(sSection), sKey);
        // The value begins after the first equals sign, so "a=b=c" gives "b=c". A missing section,
        // a missing key and an empty value all give an empty text.
        return IsKey(line) ? std::string(Trimmed(std::string_view(*line).substr(line->find('=') + 1))) : "";
    }

    bool Put(const std::string& sSection, const std::string& sKey, const std::string& sValue)
    {
        Line section = FindSection(sSection);
        // Inserting may invalidate iterators, so the one that is returned replaces the old one,
        // here and below.
        if (section == aLines.end())
            section = aLines.insert(section, "[" + sSection + "]");
        Line line = FindKey(section, sKey);
        // FindKey stopped at the next heading or at the end of the file, so the new line becomes
        // the last of its section.
        if (!IsKey(line))
            line = aLines.emplace(line);
        *line = sKey + "=" + sValue;
        return Save();
    }

private:
    using Line = std::vector<std::string>::iterator;

    // True of any line that isn't a heading, blank ones and remarks included; it serves to find
    // where a section ends.
    bool IsKey(Line line) { return line != aLines.end() && !Trimmed(*line).starts_with('['); }

    Line FindSection(std::string_view sSection)
    {
        const std::string sHeading = "[" + std::string(sSection) + "]";
        // If a heading occurs twice, only the first section is ever read or changed.
        return std::ranges::find_if(aLines,
                                    [&](auto& sLine) { return EqualsNoCase(Trimmed(sLine), sHeading); });
    }

    // The key's line, or else the end of the section.
    Line FindKey(Line section, std::string_view sKey)
    {
        // For a missing section this is the end of the file, where IsKey is false and the loop
        // doesn't start.
        Line line = section == aLines.end() ? section : section + 1;
        for (; IsKey(line); ++line) {
            const std::size_t nEquals = line->find('=');
            if (nEquals != std::string::npos && EqualsNoCase(Trimmed(line->substr(0, nEquals)), sKey))
                break;
        }
        return line;
    }

    // The text goes into a draft beside the file, which takes the file's place only after it has
    // been written, flushed and closed. A failure before that leaves the old file as it was. The
    // process id in the name keeps two processes from sharing a draft.
    bool Save() const
    {
        std::string sText;
        for (const std::string& sLine : aLines)
            sText += Latin1ToUtf8(sLine) + '\n';

        const std::string sPath = ToProgramPath(path);
        const std::string sDraft = sPath + "." + std::to_string(getpid());
        const HANDLE hFile = CreateFileA(sDraft, CREATE_ALWAYS);
        const bool bWritten = WriteFile(hFile, sText.data(), sText.size()) && FlushFileBuffers(hFile);
        // CloseHandle stands first so that the handle is closed even when writing failed.
        if (CloseHandle(hFile) && bWritten && MoveFileExA(sDraft, sPath))
            return true;
        DeleteFileA(sDraft);
        return false;
    }

    HostPath path;
    std::vector<std::string> aLines;
};

cIniFile OpenProfile(const std::string& sFile)
{
    const HostPath path = ToHostPath(sFile);
    return cIniFile(profileFolder.empty() ? path : profileFolder / path.filename());
}

// A value is written as text:"..." or bytes:"...". In both, %XX stands for a byte.
constexpr std::string_view TEXT_OPENING = "text:\"";
constexpr std::string_view BYTES_OPENING = "bytes:\"";

// The text 5% becomes text:"5%25", while the bytes 0A FF become bytes:"%0A%FF".
std::string Spell(const RegistryValue& value)
{
    std::string sSpelled(value.nType == REG_SZ ? TEXT_OPENING : BYTES_OPENING);
    for (const char cByte : value.sData) {
        // Room for the percent sign, two digits and the closing zero.
        char szEscape[4];
        std::snprintf(szEscape, sizeof szEscape, "%%%02X", static_cast<U8>(cByte));
        // Control characters are escaped because a line break would split the entry in the file. A
        // quotation mark can stay, as Parse takes only the last one for the end.
        const bool bPlain = value.nType == REG_SZ && static_cast<U8>(cByte) >= ' ' && cByte != '%';
        sSpelled += bPlain ? std::string(1, cByte) : szEscape;
    }
    return sSpelled + '"';
}

std::optional<RegistryValue> Parse(std::string_view sSpelled)
{
    RegistryValue value = {sSpelled.starts_with(TEXT_OPENING) ? REG_SZ : REG_BINARY};
    // A value that doesn't exist arrives as an empty text and is turned away here.
    if (value.nType == REG_BINARY && !sSpelled.starts_with(BYTES_OPENING))
        return {};
    std::string_view sRest = sSpelled.substr(sSpelled.find('"') + 1);
    if (!sRest.ends_with('"'))
        return {};
    for (sRest.remove_suffix(1); !sRest.empty(); sRest.remove_prefix(1)) {
        U8 nByte = sRest[0];
        if (nByte == '%') {
            const std::string_view sDigits = sRest.substr(1, 2);
            // Both digits must be used up: "%4" is too short, and in "%4G" the conversion stops
            // before the G.
            if (sDigits.size() != 2 ||
                std::from_chars(sDigits.begin(), sDigits.end(), nByte, 16).ptr != sDigits.end())
                return {};
            // Drops the two digits; the loop's own step drops the percent sign. So "%41" adds the
            // single byte 0x41.
            sRest.remove_prefix(2);
        }
        value.sData += static_cast<char>(nByte);
    }
    return value;
}

cIniFile OpenRegistry()
{
    // The file is read afresh for each call, so changes made by another process are seen.
    return cIniFile(UserConfigFolder() / "registry.ini");
}

} // namespace

std::string GetPrivateProfileStringA(const char* szSection, const char* szKey, const std::string& sFile)
{
    return OpenProfile(sFile).Get(szSection, szKey);
}

bool WritePrivateProfileStringA(const char* szSection, const char* szKey, const std::string& sValue,
                                const std::string& sFile)
{
    return OpenProfile(sFile).Put(szSection, szKey, sValue);
}

void RedirectProfiles(const std::string& sHostFolder)
{
    profileFolder = sHostFolder;
}

HKEY RegCreateKeyExA(const char* szPath)
{
    // A key is no more than its path, which serves as the section name. Nothing is written until a
    // value is set.
    return {szPath};
}

std::optional<RegistryValue> RegQueryValueExA(const HKEY& hKey, const char* szName)
{
    return Parse(OpenRegistry().Get(hKey.sPath, szName));
}

bool RegSetValueExA(const HKEY& hKey, const char* szName, const RegistryValue& value)
{
    // An unchanged value spares rewriting the whole file.
    if (RegQueryValueExA(hKey, szName) == value)
        return true;
    std::error_code error;
    // The error is not looked at, because if the folder is still missing, Put fails and reports
    // it.
    std::filesystem::create_directories(UserConfigFolder(), error);
    return OpenRegistry().Put(hKey.sPath, szName, Spell(value));
}
