// The container of maps, temple levels and saved games, shared by the game and the data builder:
// header, grid, 8 unused bytes, tile-type table, block stream.
#pragma once

#include "storage/library_format.h"

#include <span>
#include <vector>

constexpr int MAP_HEIGHT = 128;
constexpr int MAP_MAX_WIDTH = 2048;
constexpr int MAP_BORDER = 2; // cells of rock around a colony, marked so that they cannot be dug

struct MapFileHeader {
    S32 nFileSize = 0;
    S32 nStreamOffset = 0;
    std::array<U8, 16> aUnused1{};
    U16 nWidth = 0; // a power of two
    U16 nHeight = 0;
    std::array<U8, 8> aUnused2{};
    S32 nNextInfoId = 0;
    U16 nReferences = 0;
    U16 nUnused3 = 0;
    S32 nStamp = 0; // Library1's, or 0 for any
    std::array<U8, 80> aUnused4{};
};
static_assert(sizeof(MapFileHeader) == 128);

// Offsets into Library1.
struct TileType {
    S32 nRock = 0;
    S32 nForeground = 0;
    S32 nOpen = 0;
};

// The grid keeps four columns in a group of eight planes. These are the planes' offsets in a group;
// world/grid.h says what they hold.
enum MapPlane : int {
    MAP_PLANE_Open = 0,
    MAP_PLANE_Light = 512,
    MAP_PLANE_Pass = 1024,
    MAP_PLANE_Wall = 1536,
    MAP_PLANE_TileType = 2048, // 16 bits a cell
    MAP_PLANE_Pass2 = 3072,
    MAP_PLANE_Flags = 3584,
};
constexpr int MAP_GROUP_COLUMNS = 4;
constexpr int MAP_GROUP_BYTES = 4096;

constexpr std::size_t MapGridBytes(int nWidth)
{
    return std::size_t(nWidth) / MAP_GROUP_COLUMNS * MAP_GROUP_BYTES;
}

// Where a cell's value lies in the grid; x and y are inside the map.
constexpr std::size_t MapCellOffset(unsigned x, unsigned y, MapPlane nPlane)
{
    const unsigned nIndex = y * MAP_GROUP_COLUMNS + x % MAP_GROUP_COLUMNS;
    const unsigned nSize = nPlane == MAP_PLANE_TileType ? 2 : 1;
    return x / MAP_GROUP_COLUMNS * MAP_GROUP_BYTES + nPlane + nIndex * nSize;
}

constexpr std::size_t MapTileTypesOffset(int nWidth)
{
    return sizeof(MapFileHeader) + MapGridBytes(nWidth) + 8;
}

// For each column the first row of ground layer 1, and that of layer 2.
using LayerTable = std::array<std::array<U8, 2>, MAP_MAX_WIDTH>;

constexpr int MAP_START_POINTS = 100;
using StartPoints = std::array<POINT, MAP_START_POINTS>; // x = 0: an empty entry

enum BlockType : S32 {
    BLOCK_None = 0, // ends the stream; from a Serialize: nothing to write
    BLOCK_Dwarf = 1,
    BLOCK_WorkPlace = 2,
    BLOCK_DigPlace = 3,
    BLOCK_MiningPlace = 4,
    BLOCK_HousePlace = 5,
    BLOCK_CavePlace = 6,
    BLOCK_HaufenPlace = 7,
    BLOCK_LadderPlace = 8,
    BLOCK_BridgePlace = 9,
    BLOCK_GrowingPlace = 10,
    BLOCK_EntryPlace = 11,
    BLOCK_LiftPlace = 12,
    BLOCK_PostIt = 13,
    BLOCK_Monster = 14,
    BLOCK_Sign = 15,
    BLOCK_ViewScroll = 200,
    BLOCK_TemplePieces = 201,
    BLOCK_History = 202,
    BLOCK_Toggles = 203,
    BLOCK_MapWindow = 204,
    BLOCK_MainWindow = 205,
    BLOCK_GameGlobals = 206,
    BLOCK_CameraWindow = 207,
    BLOCK_MoodStats = 208,
    BLOCK_StartPoints = 1000,
    BLOCK_Layers = 1001,
    BLOCK_TempleEntry = 1002,
    BLOCK_JrScript = 1003,
    BLOCK_JrStart = 1004,
};

// The tags of the blocks from 1000 on.
enum MapBlockTag : U32 {
    TAG_MapTable = 32, // StartPoints, LayerTable
    TAG_MapX = 33,
    TAG_MapY = 34,
    TAG_MapScript = 36,
};

// A whole file. The header's sizes are filled in here; aStream comes from ioEndStream.
std::vector<U8> ComposeMapFile(MapFileHeader header, std::span<const U8> aGrid,
                               std::span<const TileType> aTileTypes, std::span<const U8> aStream);
