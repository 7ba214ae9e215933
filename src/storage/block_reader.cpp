#include "core/crc.h"
#include "platform/bytes.h"
#include "storage/block_format.h"
#include "storage/blocks.h"

#include <algorithm>

namespace {

struct Frame {
    BlockType nType = BLOCK_None;
    std::span<const U8> aBytes; // the whole block
    std::optional<U32> nCheck;  // the long form's

    std::span<const U8> Fields() const
    {
        return aBytes.subspan(nCheck ? sizeof(SaveBlockHeader) : sizeof(ShortBlockHeader));
    }
};

struct TaggedField {
    U32 nTag;
    Field field;
};

std::span<const U8> aRest;        // the stream behind the current block
std::vector<TaggedField> aFields; // the current block's
std::size_t nNextField = 0;
bool bRejected = false;

// The block at the start of aStream; nothing at the end mark, or where the framing is broken.
std::optional<Frame> FrameAt(std::span<const U8> aStream)
{
    const auto start = ReadRecord<ShortBlockHeader>(aStream, 0);
    if (!start || start->nType == BLOCK_None)
        return std::nullopt;

    const auto Framed = [&](S64 nLength, S64 nHeaderSize, std::optional<U32> nCheck) -> std::optional<Frame> {
        if (nLength < nHeaderSize || !Fits(aStream, 0, nLength))
            return std::nullopt;
        return Frame{BlockType(start->nType), aStream.first(nLength), nCheck};
    };
    if (start->acMark == SHORT_BLOCK_MARK)
        return Framed(start->nLength, sizeof(ShortBlockHeader), std::nullopt);
    const auto header = ReadRecord<SaveBlockHeader>(aStream, 0);
    return header ? Framed(header->nLength, sizeof(SaveBlockHeader), header->nCheck) : std::nullopt;
}

bool PassesCheck(const Frame& frame)
{
    if (!frame.nCheck)
        return true;
    const SaveBlockHeader header{frame.nType, S32(frame.aBytes.size()), BLOCK_CHECK_PLACEHOLDER};
    return crcContinue(crcBlock(BytesOf(header)), frame.Fields()) == *frame.nCheck;
}

// Both take from the front of aBytes.
std::optional<U32> TakeVarint(std::span<const U8>& aBytes)
{
    U32 nValue = 0;
    for (int nShift = 0; nShift < 32 && !aBytes.empty(); nShift += VARINT_Bits) {
        const U8 nByte = aBytes.front();
        aBytes = aBytes.subspan(1);
        nValue |= U32(nByte & ~VARINT_More) << nShift;
        if (!(nByte & VARINT_More))
            return nValue;
    }
    return std::nullopt;
}

std::optional<TaggedField> TakeField(std::span<const U8>& aBytes)
{
    const auto nTag = TakeVarint(aBytes);
    const auto nLength = TakeVarint(aBytes);
    if (!nTag || !nLength)
        return std::nullopt;
    const bool bReference = *nLength == FIELD_Reference;
    const std::size_t nSize = bReference ? sizeof(U32) : *nLength;
    if (!Fits(aBytes, 0, nSize))
        return std::nullopt;
    const std::span<const U8> aData = aBytes.first(nSize);
    aBytes = aBytes.subspan(nSize);
    return TaggedField{*nTag, {aData, bReference}};
}

// Makes the block current if its last field ends where the block does. The fields are parted once, here,
// since the search for each that was left out as zero passes all the others.
bool EnterBlock(const Frame& frame)
{
    aFields.clear();
    nNextField = 0;
    bRejected = false;
    for (std::span<const U8> aBytes = frame.Fields(); !aBytes.empty();) {
        const auto field = TakeField(aBytes);
        if (!field)
            return false;
        aFields.push_back(*field);
    }
    return true;
}

// A field that holds data; a reference in its place has none.
std::span<const U8> FindData(U32 nTag)
{
    const auto field = ioFindField(nTag);
    return field && !field->bReference ? field->aData : std::span<const U8>();
}

} // namespace

bool ioIsWholeStream(std::span<const U8> aStream)
{
    while (const auto frame = FrameAt(aStream))
        aStream = aStream.subspan(frame->aBytes.size());
    return ReadRecord<S32>(aStream, 0) == S32(BLOCK_None);
}

void ioOpenStream(std::span<const U8> aStream)
{
    aRest = aStream;
    aFields.clear();
}

BlockType ioNextBlock()
{
    while (const auto frame = FrameAt(aRest)) {
        aRest = aRest.subspan(frame->aBytes.size());
        if (PassesCheck(*frame) && EnterBlock(*frame))
            return frame->nType;
    }
    ioOpenStream({});
    return BLOCK_None;
}

// The search starts where the last one stopped and goes round once. So fields read in the order written
// cost one step each, and a tag that occurs twice yields first the one and then the other.
std::optional<Field> ioFindField(U32 nTag)
{
    for (std::size_t nTried = 0; nTried < aFields.size(); ++nTried) {
        const TaggedField& next = aFields[nNextField];
        if (++nNextField == aFields.size())
            nNextField = 0;
        if (next.nTag == nTag)
            return next.field;
    }
    return std::nullopt;
}

void ioReadData(U32 nTag, void* pData, std::size_t nSize)
{
    if (!pData)
        return;
    const auto aSaved = FindData(nTag);
    const std::size_t nCopied = std::min(nSize, aSaved.size());
    std::fill_n(std::copy_n(aSaved.data(), nCopied, static_cast<U8*>(pData)), nSize - nCopied, 0);
}

void ioReadString(U32 nTag, std::string& sText)
{
    const auto aSaved = FindData(nTag);
    sText.assign(aSaved.begin(), std::ranges::find(aSaved, 0));
}

U32 ioReadId(U32 nTag)
{
    const auto field = ioFindField(nTag);
    return field && field->bReference ? *ReadRecord<U32>(field->aData, 0) : 0;
}

bool ioExpect(bool bCondition)
{
    bRejected |= !bCondition;
    return bCondition;
}

bool ioBlockRejected()
{
    return bRejected;
}

void ioField(bool bSave, U32 nTag, bool& bValue)
{
    U32 nValue = bSave && bValue;
    ioField(bSave, nTag, nValue);
    bValue = nValue != 0;
}

void ioField(bool bSave, U32 nTag, std::string& sText)
{
    if (bSave)
        ioWriteString(nTag, sText);
    else
        ioReadString(nTag, sText);
}
