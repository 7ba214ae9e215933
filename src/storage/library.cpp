/*
 * Maps the four library files into memory and answers lookups by id, offset or address.
 * OpenLibraries fills aLibraries with checked indexes, and the lookups hand out pointers and spans
 * into the mapped bytes or the index. Those go stale once OpenLibraries or CloseLibraries unmaps
 * the files.
 */
#include "storage/library.h"

#include "core/text.h"
#include "platform/bytes.h"
#include "platform/files.h"
#include "storage/data_disc.h"
#include "storage/library_index.h"
#include "storage/map_file.h"

#include <functional>

namespace {

// A library that is not open is an empty index, in which nothing is found.
std::array<cLibraryIndex, 4> aLibraries;

cLibraryIndex& Library(LibraryKind nKind)
{
    return aLibraries[nKind - LIBRARY_Tiles];
}

bool OpenLibrary(LibraryKind nKind)
{
    const HANDLE hFile = OpenDataFile(Format("Library%d.DM", nKind));
    if (!hFile)
        return false;
    const std::span<const U8> aFile = MapViewOfFile(hFile);
    CloseHandle(hFile);

    auto index = cLibraryIndex::Read(nKind, aFile);
    if (index)
        Library(nKind) = std::move(*index);
    else
        UnmapViewOfFile(aFile);
    return index.has_value();
}

void UnmapLibraries()
{
    for (cLibraryIndex& library : aLibraries) {
        UnmapViewOfFile(library.File());
        library = {};
    }
}

bool Contains(LibraryKind nKind, const void* pAddress)
{
    const auto aFile = Library(nKind).File();
    // std::less orders pointers into unrelated memory too, which a plain < does not promise. The
    // end is exclusive, so an empty library contains nothing.
    const std::less<const void*> IsBefore;
    return !IsBefore(pAddress, aFile.data()) && IsBefore(pAddress, aFile.data() + aFile.size());
}

} // namespace

bool OpenLibraries()
{
    UnmapLibraries();
    for (const LibraryKind nKind : {LIBRARY_Bitmaps, LIBRARY_Sounds, LIBRARY_Tiles, LIBRARY_Sprites}) {
        if (!OpenLibrary(nKind)) {
            // One failure takes down the libraries opened before it, so either all four are open
            // or none.
            UnmapLibraries();
            return false;
        }
    }
    return true;
}

void CloseLibraries()
{
    // Maps go first, because their tile types are offsets that are looked up in Library1.
    mapCleanup();
    UnmapLibraries();
}

const SpriteSet* FindSprite(U32 nId)
{
    return Library(LIBRARY_Sprites).Sprite(nId);
}

std::span<const U8> FindBitmap(U32 nId)
{
    return Library(LIBRARY_Bitmaps).Bitmap(nId);
}

const U8* GetGfxPixels(int nId, SIZE* pSize)
{
    const std::span<const U8> aFile = FindBitmap(nId);
    // The shade table is raw bytes without BMP headers, so the reads below would make no sense for
    // it.
    if (nId == 0 || nId == BITMAP_ShadeTable || aFile.empty())
        return nullptr;
    if (pSize)
        *pSize = *ReadRecord<SIZE>(aFile, BMP_SIZE_AT);
    return &aFile[*ReadRecord<U32>(aFile, BMP_PIXEL_OFFSET_AT)];
}

U32 FindBitmapOffset(U32 nId)
{
    return Library(LIBRARY_Bitmaps).Offset(nId);
}

std::span<const U8> FindSound(U32 nId)
{
    return Library(LIBRARY_Sounds).Sound(nId);
}

const U8* Library1Pointer(S32 nOffset)
{
    // 0 and -1 give null, as an image offset is at least 128, the size of the header.
    return IsLibrary1Image(nOffset) ? Library(LIBRARY_Tiles).File().data() + nOffset : nullptr;
}

bool IsLibrary1Image(S32 nOffset)
{
    return Library(LIBRARY_Tiles).HoldsImageAt(nOffset);
}

S32 Library1Stamp()
{
    return Library(LIBRARY_Tiles).Stamp();
}

int WhichLibrary(const void* pAddress)
{
    return Contains(LIBRARY_Sprites, pAddress) ? 1 : Contains(LIBRARY_Tiles, pAddress) ? 2 : 0;
}
