// How a block is framed and checked; shared by the stream's writer and its reader.
#pragma once

#include "storage/map_format.h"

// The long form, the only one that the game writes. The length includes the header.
struct SaveBlockHeader {
    S32 nType = BLOCK_None;
    S32 nLength = 0;
    U32 nCheck = 0;
};

// The short form has no check; its mark lies where a long block's length could never reach.
struct ShortBlockHeader {
    S32 nType = BLOCK_None;
    U16 nLength = 0;
    std::array<char, 2> acMark{};
};
constexpr std::array<char, 2> SHORT_BLOCK_MARK = {'#', '#'};

// Stands in the check field while the check is computed.
constexpr U32 BLOCK_CHECK_PLACEHOLDER = 0x4D4F4F52;

// A field is a varint tag, a varint length and the data. Length 0 marks a reference: an object's id.
constexpr U32 FIELD_Reference = 0;
constexpr U8 VARINT_More = 0x80;
constexpr int VARINT_Bits = 7;
