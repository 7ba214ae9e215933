/*
 * Assembles a whole map file in memory from its parts, working out the sizes that the header
 * needs.
 */
#include "storage/map_format.h"

#include "platform/bytes.h"

std::vector<U8> ComposeMapFile(MapFileHeader header, std::span<const U8> aGrid,
                               std::span<const TileType> aTileTypes, std::span<const U8> aStream)
{
    // 64 groups of 4096 bytes give a width of 256 columns.
    header.nWidth = U16(aGrid.size() / MAP_GROUP_BYTES * MAP_GROUP_COLUMNS);
    header.nHeight = MAP_HEIGHT;
    header.nStreamOffset = S32(MapTileTypesOffset(header.nWidth) + aTileTypes.size_bytes());
    header.nFileSize = header.nStreamOffset + S32(aStream.size());

    std::vector<U8> aFile;
    aFile.reserve(header.nFileSize);
    AppendBytes(aFile, BytesOf(header));
    AppendBytes(aFile, aGrid);
    // Adds the 8 unused bytes after the grid, as zeros.
    aFile.resize(MapTileTypesOffset(header.nWidth));
    for (const TileType& type : aTileTypes)
        AppendBytes(aFile, BytesOf(type));
    AppendBytes(aFile, aStream);
    return aFile;
}
