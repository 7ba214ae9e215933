/*
 * Gathers the items of one kind, has them painted and packs them into a library file held in
 * memory. The builders run the same course: items from PaintedItems, contents into a
 * cLibraryWriter, ids into its directory, then Finish. They differ in sharing: the tiles of
 * sprites and whole pictures go through Store, which keeps equal contents once, while the tile
 * library gives each tile its own room.
 */
#include "data/libraries.h"

#include "data/bitmap_file.h"
#include "data/ground.h"
#include "data/library_file.h"
#include "data/paint.h"
#include "data/tunnels.h"

#include <algorithm>

namespace {

// Computed items join after the painting, because PaintItems would resize their frames and render
// over them. They come first in the library.
std::vector<Item> PaintedItems(ItemKind nKind, std::vector<Item> aComputed = {})
{
    std::vector<Item> aItems = ReadCatalogues(nKind);
    PaintItems(aItems);
    aItems.insert(aItems.begin(), aComputed.begin(), aComputed.end());
    return aItems;
}

// Must match the length of the record that StoreSpriteSet builds. Fill does not check the room, so
// a longer record would run into the next one. Two frames of 3 x 2 tiles need 12 offsets, 48
// bytes, after the fixed part.
std::size_t RecordSize(const Item& set)
{
    return sizeof(SpriteSetRecord) +
           set.aFrames.size() * (set.size.cx * set.size.cy / TILE_BYTES) * sizeof(U32);
}

Bytes StoreSpriteSet(cLibraryWriter& library, const Item& set)
{
    Bytes aRecord;
    AppendBytes(aRecord, BytesOf(SpriteSetRecord{U16(set.aFrames.size() | SPRITE_RelativeOffsets),
                                                 U8(set.size.cx / TILE_SIZE), U8(set.size.cy / TILE_SIZE)}));
    for (const Image& frame : set.aFrames)
        for (int y = 0; y < frame.nHeight; y += TILE_SIZE)
            for (int x = 0; x < frame.nWidth; x += TILE_SIZE)
                AppendBytes(aRecord, BytesOf(library.Store(frame.Cut(x, y, TILE_SIZE, TILE_SIZE).aPixels)));
    return aRecord;
}

} // namespace

// Saved games hold offsets into this library. Every tile has a place of its own, so that redrawing one
// moves nothing, and the stamp follows from the list of ids alone.
Bytes MakeTileLibrary()
{
    const std::vector<Item> aTiles = PaintedItems(ITEM_Tile, MakeGroundTiles());
    cLibraryWriter library(aTiles.size());
    std::string sIds;
    for (const Item& tile : aTiles) {
        const U32 nOffset = library.Reserve(TILE_BYTES);
        library.Fill(nOffset, tile.aFrames[0].aPixels);
        library.List(tile.nId, nOffset);
        sIds += std::to_string(tile.nId) + ' ';
    }
    // Shifting a 64-bit hash by 33 leaves 31 bits, so the stamp cannot turn negative, and the set
    // low bit keeps it from being zero.
    return library.Finish({.nStamp = S32(HashOf(sIds) >> 33) | 1});
}

Bytes MakeSpriteLibrary()
{
    const std::vector<Item> aSets = PaintedItems(ITEM_Sprite, MakeTunnelSets());
    cLibraryWriter library(aSets.size());
    std::vector<U32> aRecordOffsets;
    for (const Item& set : aSets)
        aRecordOffsets.push_back(library.Reserve(RecordSize(set)));
    // Measured after the last record is reserved and before the first tile is stored, so it spans
    // header, directory and records.
    const U32 nRecordsLength = library.Length();
    for (std::size_t n = 0; n < aSets.size(); ++n) {
        library.Fill(aRecordOffsets[n], StoreSpriteSet(library, aSets[n]));
        library.List(aSets[n].nId, aRecordOffsets[n]);
    }
    return library.Finish({.nRecordsLength = nRecordsLength});
}

Bytes MakePictureLibrary()
{
    const std::vector<Item> aPictures = PaintedItems(ITEM_Picture);
    cLibraryWriter library(aPictures.size() + 1);
    library.List(BITMAP_ShadeTable, library.Store(MakeShadeTable()));
    for (const Item& picture : aPictures)
        library.List(picture.nId, library.Store(MakeBitmapFile(picture.aFrames[0], picture.Palette())));
    return library.Finish();
}
