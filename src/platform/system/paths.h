// Between the program's paths (Latin-1, either slash, any letter case) and the host's.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

using HostPath = std::filesystem::path;

// Loses nothing: a byte that the program could not hold becomes PATH_ESCAPE and two hexadecimal digits.
constexpr char PATH_ESCAPE = '\x1A';
std::string ToProgramPath(const HostPath& path);
std::string ToProgramFolder(const HostPath& folder); // with a closing backslash

// Absolute. Each name takes the letter case of what exists; an exact match wins.
HostPath ToHostPath(std::string_view sPath);

// For the eye: what is escaped becomes '?'.
std::string DisplayName(std::string_view sPath);

// "*" stands for any run of characters and "?" for one; letter case doesn't count.
bool MatchesPattern(std::string_view sName, std::string_view sPattern);

struct FolderEntry {
    std::string sName; // as the program spells it
    bool bFolder;
};

// Folders first, then files, each in alphabetical order.
std::vector<FolderEntry> ListFolder(const HostPath& folder);
bool IsFolder(const HostPath& path);

HostPath ProgramFile();
void MoveProgramTo(const HostPath& folder); // and the current folder with it
// The program's own folders in the user's home. They may not exist yet.
HostPath UserConfigFolder();
HostPath UserDataFolder();
