// The block stream and its tagged fields. A field that is all zero is left out and a missing one reads
// as zero, so classes can gain and lose fields. A Serialize lists each field once, for both directions:
//
//     ioField(bSave, 64, nDigSide);
//     ioRef(bSave, 66, pMyWorker);       // world/info_refs.h
//     ioExpect(nDigSide <= DIR_Down);
#pragma once

#include "storage/map_format.h"

#include <optional>
#include <string>
#include <type_traits>

// Writing, into memory.

struct BlockStream {
    std::vector<U8> aBytes; // with the end mark
    std::size_t nReferences = 0;
};

void ioBeginStream();
void ioBeginBlock();
void ioWriteData(U32 nTag, const void* pData, std::size_t nSize);
void ioWriteEvenZero(U32 nTag, const void* pData, std::size_t nSize);
void ioWriteString(U32 nTag, const std::string& sText);
void ioWriteId(U32 nTag, U32 nId);
void ioWriteBlock(BlockType nType); // BLOCK_None discards the block
BlockStream ioEndStream();

// Reading. The stream's bytes must outlive the reading.

struct Field {
    std::span<const U8> aData;
    bool bReference = false;
};

bool ioIsWholeStream(std::span<const U8> aStream); // block follows block up to an end mark
void ioOpenStream(std::span<const U8> aStream);
BlockType ioNextBlock(); // skips damaged blocks; BLOCK_None at the end
std::optional<Field> ioFindField(U32 nTag);
void ioReadData(U32 nTag, void* pData, std::size_t nSize);
void ioReadString(U32 nTag, std::string& sText);
U32 ioReadId(U32 nTag); // 0 when there is none

// States what a loaded value must satisfy, and returns it. If it does not, the block is rejected: the
// loader deletes the object made from it at once, so that object must be safe to delete. While saving,
// this has no effect.
bool ioExpect(bool bCondition);
bool ioBlockRejected();

// Both directions. A field is saved as it lies in memory, so its type fixes its width in the file.

template <class T>
requires(std::is_trivially_copyable_v<T> && !std::is_pointer_v<T>) void ioField(bool bSave, U32 nTag,
                                                                                T& value)
{
    if (bSave)
        ioWriteData(nTag, &value, sizeof value);
    else
        ioReadData(nTag, &value, sizeof value);
}

// For fields that share a tag. They are told apart by their order, so none may be left out.
template <class T>
requires std::is_integral_v<T>
void ioSharedTagField(bool bSave, U32 nTag, T& value)
{
    if (bSave)
        ioWriteEvenZero(nTag, &value, sizeof value);
    else
        ioReadData(nTag, &value, sizeof value);
}

// Any byte but 0 reads as true, also in a field that is wider than one byte.
void ioField(bool bSave, U32 nTag, bool& bValue);
void ioField(bool bSave, U32 nTag, std::string& sText);
