// Records in and out of raw bytes, without regard to alignment.
#pragma once

#include "platform/types.h"

#include <cstring>
#include <optional>
#include <span>
#include <vector>

// Whether nSize bytes from nOffset on lie inside aBytes, whatever the two numbers are.
constexpr bool Fits(std::span<const U8> aBytes, U64 nOffset, U64 nSize)
{
    return nOffset <= aBytes.size() && nSize <= aBytes.size() - nOffset;
}

// Nothing when the record reaches past the end.
template <class T>
std::optional<T> ReadRecord(std::span<const U8> aBytes, U64 nOffset)
{
    if (!Fits(aBytes, nOffset, sizeof(T)))
        return std::nullopt;
    T record;
    std::memcpy(&record, aBytes.data() + nOffset, sizeof record);
    return record;
}

template <class T>
std::span<const U8> BytesOf(const T& record)
{
    return {reinterpret_cast<const U8*>(&record), sizeof record};
}

inline void AppendBytes(std::vector<U8>& aBytes, std::span<const U8> aMore)
{
    const std::size_t nOldSize = aBytes.size();
    aBytes.resize(nOldSize + aMore.size());
    std::copy(aMore.begin(), aMore.end(), aBytes.data() + nOldSize);
}
