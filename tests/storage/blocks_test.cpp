/*
 * Pins the block format of saved streams down to the byte, both in writing and in reading.
 * StreamOf writes blocks through the io functions, and FieldBytes cuts header and end mark off to
 * leave the bare fields. ShortBlock builds a stream by hand, which lets the tests give wrong
 * lengths and broken fields. The reading tests open such a stream, step through it with
 * ioNextBlock and fetch fields by tag. The io functions keep the open stream between calls, so a
 * field is read from the block that ioNextBlock returned last.
 */
#include "platform/bytes.h"
#include "storage/blocks.h"
#include "support/machine.h"

#include <gmock/gmock.h>

using Bytes = std::vector<U8>;

namespace {

constexpr std::size_t LONG_HEADER = 12;

// Writes the same fields into each block, with block types counting up from BLOCK_Dwarf, so two
// blocks can be told apart by type alone.
Bytes StreamOf(const std::function<void()>& WriteFields, int nBlocks = 1)
{
    ioBeginStream();
    for (int nBlock = 0; nBlock < nBlocks; ++nBlock) {
        ioBeginBlock();
        WriteFields();
        ioWriteBlock(BlockType(BLOCK_Dwarf + nBlock));
    }
    return ioEndStream().aBytes;
}

Bytes FieldBytes(const std::function<void()>& WriteFields)
{
    const Bytes aStream = StreamOf(WriteFields);
    // The end mark is a single S32 after the last block.
    return {aStream.begin() + LONG_HEADER, aStream.end() - sizeof(S32)};
}

Bytes Written(U32 nTag, U16 nValue)
{
    return FieldBytes([&] { ioField(true, nTag, nValue); });
}

// One block in the short form, and the end mark.
Bytes ShortBlock(const Bytes& aFields, std::optional<U8> nLength = {})
{
    Bytes aStream = {BLOCK_Dwarf, 0, 0, 0, nLength.value_or(8 + aFields.size()), 0, '#', '#'};
    AppendBytes(aStream, aFields);
    AppendBytes(aStream, BytesOf(BLOCK_None));
    return aStream;
}

U32 Read(U32 nTag)
{
    // The start value shows whether the field was written: a missing tag must give 0 and not leave
    // 0xDEAD.
    U32 nValue = 0xDEAD;
    ioField(false, nTag, nValue);
    return nValue;
}

} // namespace

TEST(Blocks, FieldsAreWrittenToTheByte)
{
    // Low bytes come first and zero bytes at the top are dropped: 0x0100 takes two bytes, 1 takes
    // one, and 0 writes no field at all.
    EXPECT_EQ(Written(5, 0x0100), (Bytes{5, 2, 0, 1}));
    EXPECT_EQ(Written(5, 0x0001), (Bytes{5, 1, 1}));
    EXPECT_EQ(Written(5, 0), Bytes{});
    // Tags hold 7 bits a byte, lowest first, with the top bit set while more follow: 300 = 2 * 128
    // + 44 gives 0x80 + 44 = 0xAC, then 2.
    EXPECT_EQ(Written(300, 1), (Bytes{0xAC, 0x02, 1, 1}));
    EXPECT_EQ(Written(4096, 1), (Bytes{0x80, 0x20, 1, 1}));
    // A reference has the length 0 and then four fixed bytes. That 0 is what tells it from data.
    EXPECT_EQ(FieldBytes([] { ioWriteId(7, 0x0102); }), (Bytes{7, 0, 2, 1, 0, 0}));
    EXPECT_EQ(FieldBytes([] { ioWriteString(7, "ab"); }), (Bytes{7, 3, 'a', 'b', 0}));
}

TEST(Blocks, FieldsAreFoundByTagInAnyOrder)
{
    const Bytes aStream = ShortBlock({1, 1, 11, 2, 1, 21, 2, 1, 22, 3, 6, 1, 0, 0, 0, 9, 9, 4, 2, 'a', 'b'});
    ioOpenStream(aStream);
    ASSERT_EQ(ioNextBlock(), BLOCK_Dwarf);
    // Field 3 has six bytes, and a U32 takes the first four: 1, 0, 0, 0. It is also read before
    // fields that stand ahead of it, so the search has to start over.
    EXPECT_EQ(Read(3), 1U) << "a field that is too long gives its first bytes";
    EXPECT_EQ(Read(2), 21U);
    EXPECT_EQ(Read(2), 22U) << "a tag that occurs twice is read in order";
    EXPECT_EQ(Read(9), 0U);
    EXPECT_EQ(Read(1), 11U);
    EXPECT_EQ(ioReadId(1), 0U) << "data is no reference";

    std::string sText;
    ioField(false, 4, sText);
    EXPECT_EQ(sText, "ab") << "a string without its zero ends with its field";
    EXPECT_EQ(ioNextBlock(), BLOCK_None);
}

TEST(Blocks, ABlockWithAWrongCheckIsSkipped)
{
    Bytes aStream = StreamOf([] { ioWriteString(1, "text"); }, 2);
    // Flips one bit of the text's second letter, behind the tag, the length and the first letter.
    // The lengths stay intact, so the reader can still find the second block.
    aStream[LONG_HEADER + 3] ^= 1;
    ioOpenStream(aStream);
    EXPECT_EQ(ioNextBlock(), BLOCK_WorkPlace);
    EXPECT_EQ(ioNextBlock(), BLOCK_None);
}

TEST(Blocks, BrokenBlocksYieldNothing)
{
    const struct {
        const char* szWhat;
        Bytes aStream;
        // Whether the stream's blocks fit together from start to end. The last four cases pass
        // that test, because their damage lies inside the block, but the block must be refused all
        // the same.
        bool bFramed;
    } aCases[] = {
        {"length 0", ShortBlock({}, 0), false},
        {"shorter than its header", ShortBlock({}, 4), false},
        {"past the end", ShortBlock({}, 200), false},
        {"cut inside a long header", {1, 0, 0, 0, 12, 0, 0, 0}, false},
        {"a negative length", {1, 0, 0, 0, 0xF4, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0}, false},
        {"a varint past the block", ShortBlock({0x81, 0x81}), true},
        {"an endless varint", ShortBlock({0x81, 0x81, 0x81, 0x81, 0x81, 0x81, 1, 1, 1}), true},
        {"a field past the block", ShortBlock({1, 3, 0}), true},
        {"half a reference", ShortBlock({1, 0, 5, 0}), true},
    };
    for (const auto& [szWhat, aStream, bFramed] : aCases) {
        EXPECT_EQ(ioIsWholeStream(aStream), bFramed) << szWhat;
        ioOpenStream(aStream);
        EXPECT_EQ(ioNextBlock(), BLOCK_None) << szWhat;
    }
}

TEST(Blocks, AnOverfullBlockIsFatal)
{
    // Header, tag, a length of three bytes and the text with its zero fill the buffer to the byte.
    constexpr std::size_t FULL = 102400 - LONG_HEADER - 4;
    const std::size_t nBoxes = ShownBoxes().size();
    // 12 bytes of header, 1 of tag, 3 of length and 102384 of text with its zero make 102400. The
    // end mark comes on top.
    EXPECT_EQ(StreamOf([] { ioWriteString(1, std::string(FULL - 1, 'x')); }).size(), 102400U + sizeof(S32));
    EXPECT_EQ(ShownBoxes().size(), nBoxes);

    // The answer must be waiting before the write, because the box comes up in the middle of it.
    AnswerNextBox(IDCANCEL);
    EXPECT_LT(StreamOf([] { ioWriteString(1, std::string(102400, 'x')); }).size(), 102400U);
    EXPECT_THAT(ShownBoxes().back().sText, testing::HasSubstr("nSaveCache < 102400"));
}
