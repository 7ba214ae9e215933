/*
 * Damages saved games in their contents while keeping their framing whole. Split takes a file
 * apart into header, map and blocks of tagged fields, one to eight mutations change these, and
 * Compose writes them out with lengths that fit again. The mutations draw blocks and fields by
 * dice, which cannot choose from nothing, so a game needs at least one block and a block at least
 * one field.
 */
#include "fuzz/save_mutations.h"

#include "platform/bytes.h"
#include "storage/block_format.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int MAX_STEPS = 8; // a game takes long to try, and most damage only drops an object
constexpr U32 TAG_Id = 1;
constexpr U32 TAG_Limit = 128;

struct SavedField {
    U8 nTag = 0;
    Bytes aData;
    bool bReference = false;

    S32 Number() const
    {
        // Missing high bytes count as zero and bytes after the fourth are ignored. On a
        // little-endian machine the bytes 0x2C, 1 give 300, and a lone 0xFF gives 255, not -1.
        S32 nValue = 0;
        std::memcpy(&nValue, aData.data(), std::min(aData.size(), sizeof nValue));
        return nValue;
    }
    // Leaves the field four bytes long, whatever its length was, which is also the size that a
    // reference needs.
    void SetNumber(S32 nValue) { aData.assign(BytesOf(nValue).begin(), BytesOf(nValue).end()); }
};

struct SavedBlock {
    BlockType nType = BLOCK_None;
    std::vector<SavedField> aFields; // at least one

    // Adds a field of one zero byte if the tag is not there. That may move the other fields, so a
    // reference from an earlier call must not be used afterwards.
    SavedField& FieldOf(U8 nTag)
    {
        const auto found = std::ranges::find(aFields, nTag, &SavedField::nTag);
        return found != aFields.end() ? *found : aFields.emplace_back(SavedField{nTag, Bytes(1)});
    }
};

struct SavedGame {
    MapFileHeader header;
    Bytes aMap; // grid and tile types
    std::vector<SavedBlock> aBlocks;
};

// Taking apart and putting together

U32 TakeVarint(std::span<const U8>& aRest)
{
    // The lowest bits come first. A byte of VARINT_More or above says that another follows, whose
    // value is shifted up by VARINT_Bits.
    const U8 nByte = aRest.front();
    aRest = aRest.subspan(1);
    return nByte < VARINT_More ? nByte : nByte - VARINT_More + (TakeVarint(aRest) << VARINT_Bits);
}

void AppendVarint(Bytes& aBytes, std::size_t nValue)
{
    for (; nValue >= VARINT_More; nValue >>= VARINT_Bits)
        aBytes.push_back(U8(nValue | VARINT_More));
    aBytes.push_back(U8(nValue));
}

std::vector<SavedField> SplitFields(std::span<const U8> aRest)
{
    std::vector<SavedField> aFields;
    while (!aRest.empty()) {
        const U8 nTag = U8(TakeVarint(aRest));
        // FIELD_Reference in place of a length marks a reference, and four bytes of id follow.
        // Otherwise 3, 2, 9, 9 is tag 3 with two bytes of data.
        const U32 nLength = TakeVarint(aRest);
        const auto aData = aRest.first(nLength == FIELD_Reference ? sizeof(U32) : nLength);
        aFields.push_back({nTag, {aData.begin(), aData.end()}, nLength == FIELD_Reference});
        aRest = aRest.subspan(aData.size());
    }
    return aFields;
}

// The file is a seed or has come from Compose, so its framing is sound.
SavedGame Split(std::span<const U8> aFile)
{
    SavedGame game{*ReadRecord<MapFileHeader>(aFile, 0)};
    game.aMap.assign(aFile.begin() + sizeof game.header, aFile.begin() + game.header.nStreamOffset);
    auto aRest = aFile.subspan(game.header.nStreamOffset);
    while (const auto start = ReadRecord<ShortBlockHeader>(aRest, 0)) {
        // The block's length includes its header, so a short block of length 12 with a header of 8
        // has four bytes of fields. Blocks with no fields are left out, as PickField needs one to
        // choose.
        const std::size_t nFirst =
            start->acMark == SHORT_BLOCK_MARK ? sizeof *start : sizeof(SaveBlockHeader);
        if (start->nLength > nFirst)
            game.aBlocks.push_back(
                {BlockType(start->nType), SplitFields(aRest.first(start->nLength).subspan(nFirst))});
        aRest = aRest.subspan(start->nLength);
    }
    return game;
}

void AppendShortBlock(Bytes& aStream, const SavedBlock& block)
{
    Bytes aFields;
    for (const SavedField& field : block.aFields) {
        AppendVarint(aFields, field.nTag);
        AppendVarint(aFields, field.bReference ? FIELD_Reference : field.aData.size());
        AppendBytes(aFields, field.aData);
    }
    const std::size_t nLength = sizeof(ShortBlockHeader) + aFields.size();
    // The length has to fit in 16 bits with the header included, and a block that has grown beyond
    // that is left out of the file.
    if (!std::in_range<U16>(nLength))
        return;
    AppendBytes(aStream, BytesOf(ShortBlockHeader{block.nType, U16(nLength), SHORT_BLOCK_MARK}));
    AppendBytes(aStream, aFields);
}

Bytes Compose(const SavedGame& game)
{
    // Leaves room for the header, which is copied in at the end, when the size of the file is
    // known.
    Bytes aFile(sizeof game.header);
    AppendBytes(aFile, game.aMap);
    for (const SavedBlock& block : game.aBlocks)
        AppendShortBlock(aFile, block);
    AppendBytes(aFile, BytesOf(BLOCK_None));

    MapFileHeader header = game.header;
    header.nFileSize = S32(aFile.size());
    std::memcpy(aFile.data(), &header, sizeof header);
    return aFile;
}

// The mutations

// Each type is as likely as any other, however many dwarfs there are.
SavedBlock& PickBlock(SavedGame& game, cDice& dice)
{
    for (;;) {
        SavedBlock& block = dice.OneOf(game.aBlocks);
        // Takes a block with a chance of one in the number of its type, or else draws again. With
        // 30 dwarfs and one history, all the dwarfs together are as likely as the history.
        if (dice.Below(std::ranges::count(game.aBlocks, block.nType, &SavedBlock::nType)) == 0)
            return block;
    }
}

// A field that is zero is not in the file, but mostly has a tag close to one that is.
SavedField& PickField(SavedBlock& block, cDice& dice)
{
    SavedField& field = dice.OneOf(block.aFields);
    // Half the time a tag from one below to six above the field's own: 33 to 40 for tag 34. Below
    // tag 0 the unsigned sum wraps around to 127.
    return dice.Below(2) ? field : block.FieldOf(U8((field.nTag + dice.Below(8) - 1) % TAG_Limit));
}

void SetField(SavedGame& game, cDice& dice)
{
    SavedField& field = PickField(PickBlock(game, dice), dice);
    // Three times in four a boundary, otherwise the old number moved by up to two. The sum is
    // unsigned, so an extreme of S32 wraps around instead of overflowing.
    field.SetNumber(dice.Below(4) ? dice.Boundary() : S32(field.Number() + dice.Below(5) - 2));
}

// For the arrays and records, of which the file has left out the zeros at the end.
void ChangeFieldBytes(SavedGame& game, cDice& dice)
{
    SavedField& field = PickField(PickBlock(game, dice), dice);
    // Half the time up to 63 zero bytes are added first, so that the damage can also fall on
    // elements that the file had left out.
    field.aData.resize(field.aData.size() + dice.Below(2) * dice.Below(64));
    MutateBytes(field.aData, dice);
    // A reference must keep its four bytes, because its length is not written. Other fields keep
    // at least one, since DropOrRepeatBlock changes the first byte of an id.
    field.aData.resize(field.bReference ? sizeof(U32) : std::max<std::size_t>(field.aData.size(), 1));
}

// A place's corners and its work cell have to move together, or it is only dropped.
void MovePlaceToAnEdge(SavedGame& game, cDice& dice)
{
    constexpr std::array<U8, 3> aanAxisTags[] = {{34, 36, 38}, {35, 37, 39}};
    const S32 anEdges[] = {
        0, 1, game.header.nWidth - 2, game.header.nWidth - 1, MAP_HEIGHT - 2, MAP_HEIGHT - 1};
    SavedBlock& block = PickBlock(game, dice);
    const auto& anTags = dice.OneOf(aanAxisTags);
    // Reckoned in 64 bits, as the difference of two damaged numbers may not fit in 32. If the tags
    // hold 20, 23 and 21 and the second is to go to edge 0, the shift is -23 and they become -3, 0
    // and -2.
    const S64 nFrom = block.FieldOf(dice.OneOf(anTags)).Number();
    const S64 nShift = dice.OneOf(anEdges) - nFrom;
    for (const U8 nTag : anTags)
        block.FieldOf(nTag).SetNumber(S32(block.FieldOf(nTag).Number() + nShift));
}

void Redirect(SavedGame& game, cDice& dice)
{
    const S32 nId = PickBlock(game, dice).FieldOf(TAG_Id).Number();
    SavedBlock& block = dice.OneOf(game.aBlocks);
    // Looks for a reference from a random field onwards, without starting over at the front. If
    // there is none, a field from PickField is made into one.
    const auto reference = std::ranges::find(block.aFields.begin() + dice.Below(block.aFields.size()),
                                             block.aFields.end(), true, &SavedField::bReference);
    SavedField& field = reference != block.aFields.end() ? *reference : PickField(block, dice);
    field.bReference = true;
    field.SetNumber(nId);
}

void BorrowField(SavedGame& game, cDice& dice)
{
    // A copy, because FieldOf may enlarge the very list that the field stands in.
    const SavedField field = dice.OneOf(dice.OneOf(game.aBlocks).aFields);
    dice.OneOf(game.aBlocks).FieldOf(field.nTag) = field;
}

void DropOrRepeatBlock(SavedGame& game, cDice& dice)
{
    SavedBlock& block = PickBlock(game, dice);
    // The last block stays, so that later steps still have one to pick.
    if (game.aBlocks.size() > 1 && dice.Below(2)) {
        game.aBlocks.erase(game.aBlocks.begin() + (&block - game.aBlocks.data()));
        return;
    }
    SavedBlock twin = block;
    // Half the twins keep their id and so clash with the first. The others get 100 added to its
    // lowest byte, which wraps around: 200 becomes 44.
    twin.FieldOf(TAG_Id).aData[0] += dice.Below(2) * 100;
    game.aBlocks.insert(game.aBlocks.begin() + dice.Below(game.aBlocks.size()), twin);
}

// Also to the types that only maps and temple levels have.
void RetypeBlock(SavedGame& game, cDice& dice)
{
    constexpr BlockType anFirst[] = {BLOCK_Dwarf, BLOCK_BridgePlace, BLOCK_ViewScroll, BLOCK_StartPoints};
    const BlockType nFirst = dice.OneOf(anFirst);
    // The fields stay as they were, so they are read as those of one of the nine types from nFirst
    // on.
    PickBlock(game, dice).nType = BlockType(nFirst + dice.Below(9));
}

// A cell, a row, a column or all of one plane.
void ChangeCells(SavedGame& game, cDice& dice)
{
    constexpr MapPlane anPlanes[] = {MAP_PLANE_Open, MAP_PLANE_Light, MAP_PLANE_Pass, MAP_PLANE_Pass,
                                     MAP_PLANE_Wall, MAP_PLANE_Pass2, MAP_PLANE_Flags};
    const MapPlane nPlane = dice.OneOf(anPlanes);
    const U8 nValue = U8(dice.Below(2) ? dice.Below(256) : dice.Boundary());
    const int xHit = int(dice.Below(game.header.nWidth));
    // The mask brings any number, even a negative one, into the rows of the map.
    const int yHit = dice.Boundary() & (MAP_HEIGHT - 1);
    // On average a third of the changes hit one cell, a third a row, a sixth a column and a sixth
    // the whole plane.
    const bool bAllColumns = dice.Below(2);
    const bool bAllRows = dice.Below(3) == 0;
    for (int x = 0; x < game.header.nWidth; ++x) {
        for (int y = 0; y < MAP_HEIGHT; ++y) {
            if ((bAllColumns || x == xHit) && (bAllRows || y == yHit))
                game.aMap[MapCellOffset(x, y, nPlane)] = nValue;
        }
    }
}

void ChangeHeader(SavedGame& game, cDice& dice)
{
    // The width and the stream offset are left alone, as ChangeCells and the next Split rely on
    // them. Compose sets the file size itself.
    game.header.nNextInfoId = dice.Boundary();
    game.header.nReferences = U16(dice.Boundary());
}

} // namespace

void MutateSavedGame(Bytes& aFile, cDice& dice)
{
    // The more often a mutation is listed, the likelier it is: SetField has 5 chances in 14. About
    // one step in 40 takes a rare one instead.
    constexpr void (*aMutations[])(SavedGame&, cDice&) = {
        SetField,         SetField,          SetField,          SetField,   SetField,
        ChangeFieldBytes, ChangeFieldBytes,  MovePlaceToAnEdge, Redirect,   Redirect,
        BorrowField,      DropOrRepeatBlock, ChangeCells,       ChangeCells};

    SavedGame game = Split(aFile);
    for (std::size_t nSteps = 1 + dice.Below(MAX_STEPS); nSteps > 0; --nSteps) {
        const auto Rare = dice.Below(2) ? RetypeBlock : ChangeHeader;
        (dice.Below(40) == 0 ? Rare : dice.OneOf(aMutations))(game, dice);
    }
    aFile = Compose(game);
}
