/*
 * Builds the file in memory: both headers, 256 colours, then the pixel rows.
 */
#include "data/bitmap_file.h"

Bytes MakeBitmapFile(const Image& image, const cPalette& palette)
{
    constexpr U32 FILE_HEADER_SIZE = 14, INFO_HEADER_SIZE = 40, COLOURS = 256;
    constexpr U32 BITS_OFFSET = FILE_HEADER_SIZE + INFO_HEADER_SIZE + 4 * COLOURS;
    // Two 16-bit fields, written as one little-endian word.
    constexpr U32 ONE_PLANE_OF_8_BITS = 1 | 8 << 16;
    const U32 nWidth = image.nWidth, nHeight = image.nHeight;
    // Rows fill a multiple of four bytes, so a width of 5 takes 8.
    const U32 nStride = (nWidth + 3) / 4 * 4;

    Bytes aFile = {'B', 'M'};
    AppendBytes(aFile, BytesOf(std::array{BITS_OFFSET + nStride * nHeight, 0u, BITS_OFFSET}));
    AppendBytes(aFile, BytesOf(std::array{INFO_HEADER_SIZE, nWidth, nHeight, ONE_PLANE_OF_8_BITS, 0u,
                                          nStride * nHeight, 0u, 0u, COLOURS, COLOURS}));
    for (U32 n = 0; n < COLOURS; ++n)
        AppendBytes(aFile, BytesOf(std::array<U8, 4>{palette[n].b, palette[n].g, palette[n].r, 0}));
    // A positive height in the header means that the bottom row comes first.
    for (int y = image.nHeight - 1; y >= 0; --y) {
        aFile.insert(aFile.end(), &image.At(0, y), &image.At(0, y) + nWidth);
        aFile.resize(aFile.size() + nStride - nWidth);
    }
    return aFile;
}
