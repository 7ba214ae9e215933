// The four data libraries, mapped for the whole run and used in place.
#pragma once

#include "storage/library_format.h"

#include <span>
#include <vector>

// Frames of nCols x nRows images. Every image lies inside the library, and no count is 0.
struct SpriteSet {
    int nFrames = 0;
    int nCols = 0;
    int nRows = 0;
    std::vector<const U8*> apImages;

    // A frame, column or row beyond the set wraps around, so no request reads out of bounds.
    const U8* Image(int nFrame, int nCol = 0, int nRow = 0) const
    {
        const auto Wrap = [](int nIndex, int nCount) { return unsigned(nIndex) % unsigned(nCount); };
        return apImages[(Wrap(nFrame, nFrames) * nRows + Wrap(nRow, nRows)) * nCols + Wrap(nCol, nCols)];
    }
};

// Fails, with nothing left mapped, when a library is missing or damaged.
bool OpenLibraries();
void CloseLibraries();

// Null or empty when the library has no such item.
const SpriteSet* FindSprite(U32 nId);
std::span<const U8> FindBitmap(U32 nId); // headers, colour table and pixels are known to fit
U32 FindBitmapOffset(U32 nId);
std::span<const U8> FindSound(U32 nId);

// A picture's rows as they lie in the library, the bottom one first. Null, and no size, when it is missing.
const U8* GetGfxPixels(int nId, SIZE* pSize = nullptr);

// A tile-type table names its images by offsets into Library1, or by one of these.
constexpr S32 TILE_IMAGE_Empty = 0;
constexpr S32 TILE_IMAGE_Solid = -1;

// Null for the two values above, which the caller tells apart by the offset.
const U8* Library1Pointer(S32 nOffset);
bool IsLibrary1Image(S32 nOffset);
S32 Library1Stamp();

// 1 inside Library2, 2 inside Library1, else 0.
int WhichLibrary(const void* pAddress);
