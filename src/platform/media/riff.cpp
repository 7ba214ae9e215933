#include "platform/media/riff.h"

namespace {

constexpr U32 ID_Riff = FourCC("RIFF");
constexpr U32 ID_List = FourCC("LIST");

struct ChunkHeader {
    U32 nId;
    U32 nSize; // without this header, and without the byte that pads an odd size
};

void AppendGroup(std::vector<U8>& aBytes, U32 nId, U32 nType, std::span<const U8> aChunks)
{
    AppendBytes(aBytes, BytesOf(ChunkHeader{nId, U32(sizeof nType + aChunks.size())}));
    AppendBytes(aBytes, BytesOf(nType));
    AppendBytes(aBytes, aChunks);
}

} // namespace

std::vector<RiffChunk> SplitChunks(std::span<const U8> aBytes)
{
    std::vector<RiffChunk> aChunks;
    for (U64 nAt = 0; const auto header = ReadRecord<ChunkHeader>(aBytes, nAt);) {
        nAt += sizeof(ChunkHeader);
        if (!Fits(aBytes, nAt, header->nSize))
            return {};
        RiffChunk chunk{header->nId, aBytes.subspan(nAt, header->nSize)};
        if ((chunk.nId == ID_Riff || chunk.nId == ID_List) && chunk.aData.size() >= sizeof(U32))
            chunk = {*ReadRecord<U32>(chunk.aData, 0), chunk.aData.subspan(sizeof(U32))};
        aChunks.push_back(chunk);
        nAt += header->nSize + U64(header->nSize % 2);
    }
    return aChunks;
}

std::span<const U8> FindChunk(std::span<const U8> aBytes, U32 nId)
{
    for (const RiffChunk& chunk : SplitChunks(aBytes)) {
        if (chunk.nId == nId)
            return chunk.aData;
    }
    return {};
}

void AppendChunk(std::vector<U8>& aBytes, U32 nId, std::span<const U8> aData)
{
    AppendBytes(aBytes, BytesOf(ChunkHeader{nId, U32(aData.size())}));
    AppendBytes(aBytes, aData);
    if (aData.size() % 2 != 0)
        aBytes.push_back(0);
}

void AppendList(std::vector<U8>& aBytes, U32 nType, std::span<const U8> aChunks)
{
    AppendGroup(aBytes, ID_List, nType, aChunks);
}

std::vector<U8> ComposeRiffFile(U32 nType, std::span<const U8> aChunks)
{
    std::vector<U8> aFile;
    AppendGroup(aFile, ID_Riff, nType, aChunks);
    return aFile;
}
