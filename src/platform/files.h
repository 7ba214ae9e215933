// Files, folders, drives and INI files. A path is Latin-1 and may use either slash and any letter case;
// paths that the layer hands out are absolute and use backslashes.
#pragma once

#include "platform/threads.h"
#include "platform/types.h"

#include <span>
#include <string>
#include <vector>

enum FileDisposition : U8 {
    OPEN_EXISTING, // to read
    CREATE_ALWAYS, // empty, to write and read
};

// Null on failure. CloseHandle closes the file.
HANDLE CreateFileA(const std::string& sPath, FileDisposition nDisposition);
std::size_t ReadFile(HANDLE hFile, void* pBuffer, std::size_t nBytes); // the number of bytes read
bool WriteFile(HANDLE hFile, const void* pData, std::size_t nBytes);   // false unless all were written
bool SetFilePointer(HANDLE hFile, std::size_t nPosition);
std::size_t GetFileSize(HANDLE hFile);
bool FlushFileBuffers(HANDLE hFile); // true once the data is on the disk

bool DeleteFileA(const std::string& sPath);
bool MoveFileExA(const std::string& sFrom, const std::string& sTo); // replaces the target in one step

// The whole file, to read; empty on failure. The view outlives the handle.
std::span<const U8> MapViewOfFile(HANDLE hFile);
void UnmapViewOfFile(std::span<const U8> view);

// The names, without their folder and sorted, of the files that match a pattern like "midi\*.mid".
std::vector<std::string> FindFiles(const std::string& sPattern);

// The program's own file. It has no extension, though a folder on the way may have a dot.
std::string GetModuleFileNameA();
std::string GetCurrentDirectoryA();
bool SetCurrentDirectoryA(const std::string& sFolder);

enum DriveType : U8 { DRIVE_FIXED = 3, DRIVE_CDROM = 5 };

struct Drive {
    std::string sRoot; // with its closing backslash
    DriveType nType;
    std::string sVolumeLabel;
};

// The root of the file system, and then every mounted disc.
std::vector<Drive> GetLogicalDrives();

// A missing key gives the empty text.
std::string GetPrivateProfileStringA(const char* szSection, const char* szKey, const std::string& sFile);
bool WritePrivateProfileStringA(const char* szSection, const char* szKey, const std::string& sValue,
                                const std::string& sFile);
