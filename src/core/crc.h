// CRC-32 with the common reflected table, but without the inversions at start and end.
#pragma once

#include "platform/types.h"

#include <span>
#include <string_view>

constexpr U32 crcShiftByte(U32 nCrc)
{
    for (int nBit = 0; nBit < 8; ++nBit)
        nCrc = nCrc >> 1 ^ (nCrc & 1 ? 0xEDB88320 : 0);
    return nCrc;
}

// Starts from 0. For short texts, also at compile time.
constexpr U32 crcCompute(std::string_view sText)
{
    U32 nCrc = 0;
    for (const char cByte : sText)
        nCrc = crcShiftByte(nCrc ^ static_cast<U8>(cByte));
    return nCrc;
}

// Starts from the file format's own start value.
U32 crcBlock(std::span<const U8> aBytes);
U32 crcContinue(U32 nCrc, std::span<const U8> aBytes);
