// The raw bytes of a map or saved game: header, tile types, and the framing of blocks and fields.

#include "fuzz/fuzzing.h"
#include "platform/bytes.h"
#include "storage/blocks.h"
#include "storage/library.h"
#include "storage/map_file.h"
#include "world/grid.h"

#include <gtest/gtest.h>

namespace {

constexpr U32 TAG_Last = 4;

// The narrowest that there can be, so that the mutations do not get lost in its grid.
Bytes SmallFile()
{
    const std::array<U8, 200> aLong{};
    ioBeginStream();
    for (const BlockType nType : {BLOCK_Dwarf, BLOCK_History}) {
        ioBeginBlock();
        ioWriteId(1, 7);
        ioWriteString(2, "text");
        ioWriteEvenZero(TAG_Last, aLong.data(), aLong.size());
        ioWriteBlock(nType);
    }
    Bytes aStream = {BLOCK_Sign, 0, 0, 0, 12, 0, '#', '#', 3, 2, 9, 9}; // a block in the short form
    AppendBytes(aStream, ioEndStream().aBytes);
    return ComposeMapFile({}, Bytes(MapGridBytes(MAP_GROUP_COLUMNS)), std::array{TileType()}, aStream);
}

int CountBlocks()
{
    int nBlocks = 0;
    ioOpenStream(CurrentMapImage().subspan(CurrentMapHeader().nStreamOffset));
    for (; ioNextBlock() != BLOCK_None; ++nBlocks) {
        for (U32 nTag = 0; nTag <= TAG_Last; ++nTag) {
            S32 nValue = 0;
            std::string sText;
            ioField(false, nTag, nValue);
            ioField(false, nTag, sText);
            ioReadId(nTag);
        }
    }
    return nBlocks;
}

void Read(std::span<const U8> aFile)
{
    const U8* pCellsBefore = pMapCells;
    if (!AdoptMapImage(aFile)) {
        EXPECT_EQ(pMapCells, pCellsBefore);
        return;
    }
    EXPECT_LT(MapTileType(nMapWidth - 1, MAP_HEIGHT - 1), nTileTypes);
    CountBlocks();
}

} // namespace

TEST(FileFuzz, Containers)
{
    ASSERT_TRUE(OpenLibraries() && AdoptMapImage(SmallFile()));
    ASSERT_EQ(CountBlocks(), 3);
    Fuzz({.aSeeds = {SmallFile()}, .Try = Read, .nFixedMutations = 5000});
    CloseLibraries();
}
