// The checked contents of one library. Nothing that comes out of here points outside the file.
#pragma once

#include "storage/library.h"

#include <optional>
#include <unordered_map>

enum LibraryKind : U8 { LIBRARY_Tiles = 1, LIBRARY_Sprites, LIBRARY_Bitmaps, LIBRARY_Sounds };

class cLibraryIndex {
public:
    // Nothing if the file is damaged. The bytes must outlive the index.
    static std::optional<cLibraryIndex> Read(LibraryKind nKind, std::span<const U8> aFile);

    std::span<const U8> File() const { return aFile; }
    S32 Stamp() const { return header.nStamp; }
    bool HoldsImageAt(S64 nOffset) const;

    // Of two entries with one id the first counts. 0, null or empty for an id that is not there.
    U32 Offset(U32 nId) const;
    const SpriteSet* Sprite(U32 nId) const;
    std::span<const U8> Bitmap(U32 nId) const;
    std::span<const U8> Sound(U32 nId) const; // also empty if its length is wrong

private:
    bool ReadDirectory();
    bool ReadSpriteSets();
    std::optional<SpriteSet> ReadSpriteSet(U32 nOffset) const;
    bool CheckBitmaps() const;

    std::span<const U8> aFile;
    LibraryHeader header;
    std::unordered_map<U32, U32> offsets;          // by id
    std::unordered_map<U32, SpriteSet> spriteSets; // by offset
};
