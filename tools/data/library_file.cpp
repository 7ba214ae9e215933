/*
 * Builds a library as one growing block of bytes: room for header and directory first, contents
 * behind it, and the front filled in by Finish. List must be called exactly nEntries times,
 * because the directory is copied over that room without a check and would otherwise spill into
 * the contents or fall short of its count.
 */
#include "data/library_file.h"

#include <algorithm>

cLibraryWriter::cLibraryWriter(std::size_t nEntries)
    : aFile(sizeof(LibraryHeader) + sizeof(U32) + nEntries * sizeof(LibraryEntry))
{
    AppendBytes(aDirectory, BytesOf(U32(nEntries)));
}

U32 cLibraryWriter::Store(std::span<const U8> aContents)
{
    const auto [known, bNew] = stored.try_emplace(std::string(aContents.begin(), aContents.end()), Length());
    if (bNew)
        Fill(Reserve(aContents.size()), aContents);
    return known->second;
}

U32 cLibraryWriter::Reserve(std::size_t nSize)
{
    const U32 nOffset = Length();
    // Rounds the end up to a multiple of 4: 5 bytes at offset 100 bring the length to 108.
    aFile.resize((nOffset + nSize + 3) / 4 * 4);
    return nOffset;
}

void cLibraryWriter::Fill(U32 nOffset, std::span<const U8> aContents)
{
    std::ranges::copy(aContents, aFile.begin() + nOffset);
}

void cLibraryWriter::List(U32 nId, U32 nOffset)
{
    AppendBytes(aDirectory, BytesOf(LibraryEntry{nId, nOffset}));
}

Bytes cLibraryWriter::Finish(LibraryHeader header)
{
    header.nFileLength = Length();
    Fill(0, BytesOf(header));
    Fill(sizeof header, aDirectory);
    return std::move(aFile);
}
