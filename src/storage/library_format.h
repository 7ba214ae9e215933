// The layout of Library1.DM to Library4.DM, shared by the game and the data builder.
#pragma once

#include "platform/types.h"

#include <array>
#include <bit>

static_assert(std::endian::native == std::endian::little, "files are read and written as they lie in memory");

constexpr int TILE_SIZE = 48;
constexpr int TILE_BYTES = TILE_SIZE * TILE_SIZE; // an image: palette indices, top row first

// A library: this header, a U32 count, that many entries, then the items. Offsets count from the
// file's start and are multiples of 4.
struct LibraryHeader {
    U32 nFileLength = 0;
    U32 nRecordsLength = 0; // Library2: header, directory and all sprite-set records
    std::array<U8, 16> aUnused1{};
    S32 nStamp = 0; // Library1: what maps and saved games must carry
    std::array<U8, 100> aUnused2{};
};
static_assert(sizeof(LibraryHeader) == 128);

struct LibraryEntry {
    U32 nId = 0;
    U32 nOffset = 0;
};

// An item of Library2. One U32 image offset follows for each frame, row and column, in that order.
struct SpriteSetRecord {
    U16 nFrames = 0; // with SPRITE_RelativeOffsets
    U8 nCols = 0;
    U8 nRows = 0;
};
constexpr U16 SPRITE_RelativeOffsets = 0x8000;

// An item of Library3 is a whole 8-bit BMP file, but for the shade table, which is raw bytes.
constexpr std::size_t BMP_PIXEL_OFFSET_AT = 10;
constexpr std::size_t BMP_INFO_AT = 14;
constexpr std::size_t BMP_SIZE_AT = 18;
constexpr U32 BITMAP_ShadeTable = 10004;
constexpr std::size_t SHADE_TABLE_BYTES = 256 * 256;

// An item of Library4 is a RIFF WAVE file; its length stands in the U32 before it.
