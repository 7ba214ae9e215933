#include "core/crc.h"

#include <array>

namespace {

// Belongs to the file format: with another value no saved game can be read.
constexpr U32 CRC_BlockStart = 0x44454C56;

constexpr auto aCrcTable = [] {
    std::array<U32, 256> aTable{};
    for (U32 nByte = 0; nByte < aTable.size(); ++nByte)
        aTable[nByte] = crcShiftByte(nByte);
    return aTable;
}();

} // namespace

U32 crcBlock(std::span<const U8> aBytes)
{
    return crcContinue(CRC_BlockStart, aBytes);
}

U32 crcContinue(U32 nCrc, std::span<const U8> aBytes)
{
    for (const U8 nByte : aBytes)
        nCrc = aCrcTable[(nCrc ^ nByte) & 0xFF] ^ nCrc >> 8;
    return nCrc;
}
