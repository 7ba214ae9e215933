// The chunks of which WAVE and AVI files are made.
#pragma once

#include "platform/bytes.h"

constexpr U32 FourCC(const char (&szCode)[5])
{
    return U32(szCode[0]) | U32(szCode[1]) << 8 | U32(szCode[2]) << 16 | U32(szCode[3]) << 24;
}

// For a "RIFF" or "LIST" chunk, nId is its type and aData what follows that.
struct RiffChunk {
    U32 nId;
    std::span<const U8> aData;
};

// The chunks that stand side by side in aBytes; none if one of them reaches past the end.
std::vector<RiffChunk> SplitChunks(std::span<const U8> aBytes);

// The data of the first chunk with that id; empty if there is none.
std::span<const U8> FindChunk(std::span<const U8> aBytes, U32 nId);

void AppendChunk(std::vector<U8>& aBytes, U32 nId, std::span<const U8> aData);
void AppendList(std::vector<U8>& aBytes, U32 nType, std::span<const U8> aChunks);
std::vector<U8> ComposeRiffFile(U32 nType, std::span<const U8> aChunks);
