// The cells of the current map and what their planes mean. Columns wrap around; rows do not.
#pragma once

#include "storage/map_file.h"

enum Direction : U8 { DIR_None, DIR_Right, DIR_Up, DIR_Left, DIR_Down };

constexpr int StepX(int nDirection)
{
    return (nDirection == DIR_Right) - (nDirection == DIR_Left);
}

constexpr int StepY(int nDirection)
{
    return (nDirection == DIR_Down) - (nDirection == DIR_Up);
}

// For the four real directions.
constexpr Direction Opposite(int nDirection)
{
    return Direction((nDirection + 1) % 4 + 1);
}

// A direction's bit in the Open, Wall and Pass planes; 0 for DIR_None.
constexpr U8 SideBit(int nDirection)
{
    return U8((1 << nDirection) >> 1);
}

// The bits of MAP_PLANE_Open (set: dug open) and of MAP_PLANE_Wall (set: closed).
constexpr U8 SIDE_Right = 0x01;
constexpr U8 SIDE_Up = 0x02;
constexpr U8 SIDE_Left = 0x04;
constexpr U8 SIDE_Down = 0x08;
constexpr U8 SIDE_All = 0x0F;
constexpr U8 CORNER_UpRight = 0x10;
constexpr U8 CORNER_UpLeft = 0x20;
constexpr U8 CORNER_DownLeft = 0x40;
constexpr U8 CORNER_DownRight = 0x80;

// The bits of MAP_PLANE_Pass. MAP_PLANE_Pass2 keeps a way's bits while a sign makes it one-way.
constexpr U8 PASS_Right = 0x01; // the cell can be left that way
constexpr U8 PASS_Up = 0x02;
constexpr U8 PASS_Left = 0x04;
constexpr U8 PASS_Down = 0x08;
constexpr U8 PASS_NoFloor = 0x10;
constexpr U8 PASS_Blocked = 0x20;
constexpr U8 PASS_Reserved = 0x40;
constexpr U8 PASS_Lift = 0x80;
constexpr U8 PASS_Floor = PASS_Right | PASS_Left; // exactly this: loads may be dropped here

constexpr U8 MAPFLAG_Rage = 0x80; // MAP_PLANE_Flags: a monster rages here

constexpr U8 LIGHT_EXPLORED = 16; // MAP_PLANE_Light: a darker cell is unexplored

constexpr int GROUND_LAYERS = 3;

constexpr bool IsMapRow(int y)
{
    return y >= 0 && y < MAP_HEIGHT;
}

inline int WrapColumn(int x)
{
    return x & nMapXMask;
}

// For hot loops: the row wraps too.
inline U8& MapCellUnchecked(int x, int y, MapPlane nPlane)
{
    return pMapCells[MapCellOffset(WrapColumn(x), y & (MAP_HEIGHT - 1), nPlane)];
}

[[gnu::cold]] void QuitOutOfBounds();

// A row outside the map is fatal.
inline U8& MapCell(int x, int y, MapPlane nPlane)
{
    if (!IsMapRow(y)) [[unlikely]]
        QuitOutOfBounds();
    return MapCellUnchecked(x, y, nPlane);
}

inline U8& MapOpen(int x, int y)
{
    return MapCell(x, y, MAP_PLANE_Open);
}

inline U8& MapLight(int x, int y)
{
    return MapCell(x, y, MAP_PLANE_Light);
}

inline U8& MapPass(int x, int y)
{
    return MapCell(x, y, MAP_PLANE_Pass);
}

inline U8& MapWall(int x, int y)
{
    return MapCell(x, y, MAP_PLANE_Wall);
}

// An index into pTileTypes.
inline U16 MapTileType(int x, int y)
{
    const U8* pBytes = &MapCell(x, y, MAP_PLANE_TileType);
    return U16(pBytes[0] | pBytes[1] << 8);
}

// 0, 1 or 2; the deepest on a map without layers.
int GroundLayer(int x, int y);

// Gives every cell a fixed class 0..2 that looks random.
inline constexpr U8 aTilePattern[8][8] = {
    {0, 2, 0, 1, 2, 1, 2, 1}, {2, 1, 2, 0, 1, 0, 1, 0}, {0, 2, 1, 2, 0, 2, 0, 1}, {1, 0, 2, 0, 2, 1, 2, 0},
    {2, 1, 0, 1, 0, 2, 0, 1}, {1, 2, 1, 2, 1, 0, 2, 0}, {0, 1, 2, 0, 2, 1, 0, 2}, {1, 0, 1, 2, 0, 2, 1, 0},
};

constexpr int TilePattern(int x, int y)
{
    return aTilePattern[x & 7][y & 7];
}

constexpr POINT CellCentre(int x, int y)
{
    return {x * TILE_SIZE + TILE_SIZE / 2, y * TILE_SIZE + TILE_SIZE / 2};
}
