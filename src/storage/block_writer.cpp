/*
 * Builds a block stream in memory. The field writers append tag, length and data to one shared
 * block buffer, and ioWriteBlock completes that buffer's header and copies the block to the
 * stream. The order is ioBeginStream, then ioBeginBlock, fields and ioWriteBlock for each block,
 * and ioEndStream last.
 */
#include "core/crc.h"
#include "core/fatal.h"
#include "platform/bytes.h"
#include "storage/block_format.h"
#include "storage/blocks.h"

#include <utility>

namespace {

constexpr std::size_t BUF_SIZE = 102400;

BlockStream stream;
std::vector<U8> aSaveCache; // the block being written

// A field's data may fill the buffer to its last byte; a varint must leave room behind it.
void Put(std::span<const U8> aBytes, std::size_t nLimit = BUF_SIZE)
{
    const std::size_t nSaveCache = aSaveCache.size() + aBytes.size();
    if (Verify(nSaveCache <= nLimit, {"WINDOWS\\SAVELOAD", 96}, "nSaveCache < 102400"))
        aSaveCache.insert(aSaveCache.end(), aBytes.begin(), aBytes.end());
}

void PutVarint(std::size_t nValue)
{
    do {
        U8 nByte = nValue % VARINT_More;
        nValue >>= VARINT_Bits;
        if (nValue != 0)
            nByte |= VARINT_More;
        Put(BytesOf(nByte), BUF_SIZE - 1);
    } while (nValue != 0);
}

void PutField(U32 nTag, std::size_t nLength, std::span<const U8> aData)
{
    PutVarint(nTag);
    PutVarint(nLength);
    Put(aData);
}

void SetHeader(const SaveBlockHeader& header)
{
    std::memcpy(aSaveCache.data(), &header, sizeof header);
}

} // namespace

void ioBeginStream()
{
    stream = {};
    aSaveCache.reserve(BUF_SIZE);
}

void ioBeginBlock()
{
    // Leaves zeroed room for the header, which SetHeader later overwrites in place.
    aSaveCache.assign(sizeof(SaveBlockHeader), 0);
}

void ioWriteData(U32 nTag, const void* pData, std::size_t nSize)
{
    if (!pData)
        return;
    const auto* pBytes = static_cast<const U8*>(pData);
    // Zero bytes at the end are cut: a 32-bit 300 lies in memory as 2C 01 00 00 and is saved as
    // two bytes with length 2.
    while (nSize > 0 && pBytes[nSize - 1] == 0)
        --nSize;
    if (nSize > 0)
        PutField(nTag, nSize, {pBytes, nSize});
}

void ioWriteEvenZero(U32 nTag, const void* pData, std::size_t nSize)
{
    PutField(nTag, nSize, {static_cast<const U8*>(pData), nSize});
}

void ioWriteString(U32 nTag, const std::string& sText)
{
    // Text ends at its first null byte, and the saved length counts the terminator: "abc" has
    // length 4.
    const std::size_t nLength = std::strlen(sText.c_str());
    if (nLength > 0)
        PutField(nTag, nLength + 1, {reinterpret_cast<const U8*>(sText.c_str()), nLength + 1});
}

void ioWriteId(U32 nTag, U32 nId)
{
    PutField(nTag, FIELD_Reference, BytesOf(nId));
    ++stream.nReferences;
}

void ioWriteBlock(BlockType nType)
{
    if (nType == BLOCK_None)
        return;
    SaveBlockHeader header{nType, S32(aSaveCache.size()), BLOCK_CHECK_PLACEHOLDER};
    SetHeader(header);
    // The check covers the header too, taken while nCheck still holds the placeholder, so a reader
    // must put that back before comparing.
    header.nCheck = crcBlock(aSaveCache);
    SetHeader(header);
    AppendBytes(stream.aBytes, aSaveCache);
}

BlockStream ioEndStream()
{
    AppendBytes(stream.aBytes, BytesOf(BLOCK_None));
    aSaveCache = std::vector<U8>();
    return std::exchange(stream, {});
}
