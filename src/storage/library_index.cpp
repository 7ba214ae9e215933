/*
 * Checks one mapped library and turns it into an index for lookups. Read tests the file length,
 * builds the id-to-offset table, then checks the sprite sets or bitmaps if the kind has them; one
 * failure rejects the whole file. Lookups by id go through Offset, where 0 means missing. Spans
 * and image pointers lead into the file's own bytes, not into copies.
 */
#include "storage/library_index.h"

#include "platform/bytes.h"
#include "platform/gdi.h"

#include <algorithm>

namespace {

// The length of the 8-bit BMP file at the start of aBytes; nothing if it is none or is cut short.
std::optional<U64> BitmapLength(std::span<const U8> aBytes)
{
    constexpr U64 HEADERS_AND_COLOURS = BMP_INFO_AT + sizeof(BITMAPINFO);

    if (!Fits(aBytes, 0, HEADERS_AND_COLOURS) || aBytes[0] != 'B' || aBytes[1] != 'M')
        return std::nullopt;
    const U64 nPixelOffset = *ReadRecord<U32>(aBytes, BMP_PIXEL_OFFSET_AT);
    const auto info = *ReadRecord<BITMAPINFOHEADER>(aBytes, BMP_INFO_AT);
    const bool bPlain = info.biSize == sizeof info && info.biBitCount == 8 && info.biCompression == BI_RGB;
    // Sizes of zero or less are refused; in a BMP a negative height means that the top row comes
    // first.
    if (!bPlain || info.biWidth <= 0 || info.biHeight <= 0 || nPixelOffset < HEADERS_AND_COLOURS)
        return std::nullopt;

    // Rows are padded to 4 bytes: 50 pixels take 52, so 10 rows take 520. In 64 bits the product
    // cannot overflow, whatever sizes the header claims.
    const U64 nPixelBytes = (U64(info.biWidth) + 3) / 4 * 4 * info.biHeight;
    return Fits(aBytes, nPixelOffset, nPixelBytes) ? std::optional(nPixelOffset + nPixelBytes) : std::nullopt;
}

} // namespace

std::optional<cLibraryIndex> cLibraryIndex::Read(LibraryKind nKind, std::span<const U8> aFile)
{
    const auto header = ReadRecord<LibraryHeader>(aFile, 0);
    if (!header || header->nFileLength != aFile.size())
        return std::nullopt;

    cLibraryIndex index;
    index.aFile = aFile;
    index.header = *header;
    const bool bSound = index.ReadDirectory() && (nKind != LIBRARY_Sprites || index.ReadSpriteSets()) &&
                        (nKind != LIBRARY_Bitmaps || index.CheckBitmaps());
    return bSound ? std::optional(std::move(index)) : std::nullopt;
}

bool cLibraryIndex::ReadDirectory()
{
    constexpr U64 AT_Entries = sizeof(LibraryHeader) + sizeof(U32);
    const auto nCount = ReadRecord<U32>(aFile, sizeof(LibraryHeader));
    // The count is widened to 64 bits so that a huge one cannot wrap to a small size and pass.
    if (!nCount || !Fits(aFile, AT_Entries, U64(*nCount) * sizeof(LibraryEntry)))
        return false;

    for (U64 nEntry = 0; nEntry < *nCount; ++nEntry) {
        const auto entry = *ReadRecord<LibraryEntry>(aFile, AT_Entries + nEntry * sizeof(LibraryEntry));
        // No offset below 132 gets in, the header's 128 bytes plus the count, which keeps 0 free
        // to mean missing.
        if (entry.nOffset < AT_Entries || entry.nOffset >= aFile.size())
            return false;
        offsets.try_emplace(entry.nId, entry.nOffset);
    }
    return true;
}

bool cLibraryIndex::ReadSpriteSets()
{
    if (header.nRecordsLength > aFile.size())
        return false;

    // Records that overlap could ask for any amount of memory; honest ones fit their part of the file.
    std::size_t nImages = 0;
    for (const auto& [nId, nOffset] : offsets) {
        // Ids with the same offset share one set, which counts once.
        if (spriteSets.contains(nOffset))
            continue;
        auto set = ReadSpriteSet(nOffset);
        // Each image needs a 4-byte offset of its own: 4000 bytes of records allow at most 1000
        // images over all sets.
        if (!set || (nImages += set->apImages.size()) > header.nRecordsLength / sizeof(U32))
            return false;
        spriteSets.emplace(nOffset, std::move(*set));
    }
    return true;
}

std::optional<SpriteSet> cLibraryIndex::ReadSpriteSet(U32 nOffset) const
{
    const auto aRecords = aFile.first(header.nRecordsLength);
    const auto record = ReadRecord<SpriteSetRecord>(aRecords, nOffset);
    if (!record || !(record->nFrames & SPRITE_RelativeOffsets))
        return std::nullopt;

    // With the flag bit removed, 0x8005 means 5 frames.
    SpriteSet set{record->nFrames & ~SPRITE_RelativeOffsets, record->nCols, record->nRows, {}};
    const U64 nImages = U64(set.nFrames) * set.nCols * set.nRows;
    for (U64 nImage = 0; nImage < nImages; ++nImage) {
        const auto nAt = ReadRecord<U32>(aRecords, nOffset + sizeof(SpriteSetRecord) + nImage * sizeof(U32));
        if (!nAt || !HoldsImageAt(*nAt))
            return std::nullopt;
        set.apImages.push_back(aFile.data() + *nAt);
    }
    // A zero count would make SpriteSet::Image divide by zero, so such a set is refused.
    return nImages > 0 ? std::optional(std::move(set)) : std::nullopt;
}

bool cLibraryIndex::CheckBitmaps() const
{
    return std::ranges::none_of(offsets, [this](const auto& entry) { return Bitmap(entry.first).empty(); });
}

bool cLibraryIndex::HoldsImageAt(S64 nOffset) const
{
    // The comparison is signed, so -1 fails here instead of turning into a huge offset.
    return nOffset >= S64(sizeof(LibraryHeader)) && Fits(aFile, nOffset, TILE_BYTES);
}

U32 cLibraryIndex::Offset(U32 nId) const
{
    const auto found = offsets.find(nId);
    return found != offsets.end() ? found->second : 0;
}

const SpriteSet* cLibraryIndex::Sprite(U32 nId) const
{
    const auto found = spriteSets.find(Offset(nId));
    return found != spriteSets.end() ? &found->second : nullptr;
}

std::span<const U8> cLibraryIndex::Bitmap(U32 nId) const
{
    const U32 nOffset = Offset(nId);
    if (nOffset == 0)
        return {};
    const auto aRest = aFile.subspan(nOffset);
    // A broken bitmap gets length 0 and so an empty span, which is how CheckBitmaps spots it.
    const U64 nLength = nId == BITMAP_ShadeTable ? SHADE_TABLE_BYTES : BitmapLength(aRest).value_or(0);
    return Fits(aRest, 0, nLength) ? aRest.first(nLength) : std::span<const U8>();
}

std::span<const U8> cLibraryIndex::Sound(U32 nId) const
{
    const U32 nOffset = Offset(nId);
    if (nOffset == 0)
        return {};
    // There are always four bytes before the item, because ReadDirectory refuses offsets below
    // 132.
    const U32 nLength = *ReadRecord<U32>(aFile, nOffset - sizeof(U32));
    return Fits(aFile, nOffset, nLength) ? aFile.subspan(nOffset, nLength) : std::span<const U8>();
}
