#include "platform/files.h"

#include "platform/system/kernel_object.h"
#include "platform/system/paths.h"
#include "platform/test_control.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace {

std::optional<std::size_t> nBytesUntilFull;

class cFile : public cKernelObject {
public:
    explicit cFile(int nOpenDescriptor) : nDescriptor(nOpenDescriptor) {}
    bool Close() override { return close(nDescriptor) == 0; }

    const int nDescriptor;
};

// -1, on which every call of the system fails, for a handle that is no file.
int DescriptorOf(HANDLE hFile)
{
    const auto pFile = FindKernelObjectOf<cFile>(hFile);
    return pFile ? pFile->nDescriptor : -1;
}

// Repeats a read or write that the system has cut short; returns how far it came.
template <class Step>
std::size_t Transfer(std::size_t nBytes, Step step)
{
    std::size_t nDone = 0;
    while (nDone < nBytes) {
        const ssize_t nStep = step(nDone);
        if (nStep > 0)
            nDone += nStep;
        else if (nStep == 0 || errno != EINTR)
            break;
    }
    return nDone;
}

} // namespace

HANDLE CreateFileA(const std::string& sPath, FileDisposition nDisposition)
{
    // Without O_NONBLOCK, a pipe of that name would hold the caller for ever.
    const int nAccess = nDisposition == CREATE_ALWAYS ? O_RDWR | O_CREAT | O_TRUNC : O_RDONLY;
    const int nDescriptor = open(ToHostPath(sPath).c_str(), nAccess | O_CLOEXEC | O_NONBLOCK, 0666);
    if (nDescriptor < 0)
        return nullptr;
    if (struct stat status; fstat(nDescriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(nDescriptor);
        return nullptr;
    }
    return AddKernelObject(std::make_shared<cFile>(nDescriptor));
}

std::size_t ReadFile(HANDLE hFile, void* pBuffer, std::size_t nBytes)
{
    return Transfer(nBytes, [&](std::size_t nDone) {
        return read(DescriptorOf(hFile), static_cast<U8*>(pBuffer) + nDone, nBytes - nDone);
    });
}

bool WriteFile(HANDLE hFile, const void* pData, std::size_t nBytes)
{
    const std::size_t nFitting = std::min(nBytes, nBytesUntilFull.value_or(nBytes));
    if (nBytesUntilFull)
        *nBytesUntilFull -= nFitting;
    return nBytes == Transfer(nFitting, [&](std::size_t nDone) {
               return write(DescriptorOf(hFile), static_cast<const U8*>(pData) + nDone, nFitting - nDone);
           });
}

bool SetFilePointer(HANDLE hFile, std::size_t nPosition)
{
    return lseek(DescriptorOf(hFile), static_cast<off_t>(nPosition), SEEK_SET) >= 0;
}

std::size_t GetFileSize(HANDLE hFile)
{
    struct stat status;
    return fstat(DescriptorOf(hFile), &status) == 0 ? status.st_size : 0;
}

bool FlushFileBuffers(HANDLE hFile)
{
    return fsync(DescriptorOf(hFile)) == 0;
}

bool DeleteFileA(const std::string& sPath)
{
    return unlink(ToHostPath(sPath).c_str()) == 0;
}

bool MoveFileExA(const std::string& sFrom, const std::string& sTo)
{
    return rename(ToHostPath(sFrom).c_str(), ToHostPath(sTo).c_str()) == 0;
}

std::span<const U8> MapViewOfFile(HANDLE hFile)
{
    const std::size_t nSize = GetFileSize(hFile);
    const void* pView = mmap(nullptr, nSize, PROT_READ, MAP_PRIVATE, DescriptorOf(hFile), 0);
    return pView != MAP_FAILED ? std::span(static_cast<const U8*>(pView), nSize) : std::span<const U8>();
}

void UnmapViewOfFile(std::span<const U8> view)
{
    if (!view.empty())
        munmap(const_cast<U8*>(view.data()), view.size());
}

std::vector<std::string> FindFiles(const std::string& sPattern)
{
    const std::size_t nNameStart = sPattern.find_last_of("\\/") + 1;
    std::vector<std::string> aNames;
    for (const FolderEntry& entry : ListFolder(ToHostPath(sPattern.substr(0, nNameStart)))) {
        if (!entry.bFolder && MatchesPattern(entry.sName, sPattern.substr(nNameStart)))
            aNames.push_back(entry.sName);
    }
    return aNames;
}

void FailWritesAfter(std::optional<std::size_t> nBytes)
{
    nBytesUntilFull = nBytes;
}
