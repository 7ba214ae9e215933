// Puts a library together.
#pragma once

#include "data/sources.h"
#include "storage/library_format.h"

#include <unordered_map>

class cLibraryWriter {
public:
    explicit cLibraryWriter(std::size_t nEntries);

    // Returns the offset. Equal contents are stored once.
    U32 Store(std::span<const U8> aContents);
    // Room for something that is known only later.
    U32 Reserve(std::size_t nSize);
    void Fill(U32 nOffset, std::span<const U8> aContents);

    void List(U32 nId, U32 nOffset);
    U32 Length() const { return U32(aFile.size()); }
    Bytes Finish(LibraryHeader header = {});

private:
    Bytes aFile;
    Bytes aDirectory;
    std::unordered_map<std::string, U32> stored;
};
