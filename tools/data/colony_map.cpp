/*
 * Writes a colony plan as a map file made of a header, a grid of cells, a table of tile types and
 * a stream of blocks. MakeGrid fills the grid and the table together, since the cells refer to the
 * types by index. The blocks go to a shared output stream, so the writers may run only between
 * ioBeginStream and ioEndStream, and their order is part of the format's meaning.
 */
#include "data/colony_map.h"

#include "storage/blocks.h"

#include <algorithm>
#include <cstring>

namespace {

// An entrance leads to the level (id mod 62) + 1, and they are the first to draw ids after this one.
// The ids below are free for the monsters.
constexpr S32 LAST_ID_BEFORE_ENTRANCES = 61;

U8 PassageOf(const ColonyPlan& plan, int x, int y)
{
    if (plan.IsBorder(x, y))
        return PASS_Blocked | PASS_Reserved; // no order is accepted there
    const int nOpen = plan.OpenCode(x, y);
    // An open cell below outweighs the sides: whatever is open left and right, the cell has no
    // floor. Solid rock gives 0.
    return nOpen & SIDE_Down ? PASS_NoFloor : nOpen & (SIDE_Left | SIDE_Right);
}

Bytes MakeGrid(const ColonyPlan& plan, const cLibraryIndex& tiles, std::vector<TileType>& aTypes)
{
    Bytes aGrid(MapGridBytes(COLONY_WIDTH));
    std::map<U32, U16> typeByInterior;
    for (int x = 0; x < COLONY_WIDTH; ++x)
        for (int y = 0; y < MAP_HEIGHT; ++y) {
            const U32 nInterior = plan.TileId(x, y, true);
            // The size of aTypes is the index that a new type is about to get, so the map and the
            // table must grow together. The first cell with an interior also settles the rock
            // image for all that share it.
            const auto [type, bNew] = typeByInterior.try_emplace(nInterior, U16(aTypes.size()));
            if (bNew)
                aTypes.push_back({S32(tiles.Offset(plan.TileId(x, y, false))), TILE_IMAGE_Solid,
                                  S32(tiles.Offset(nInterior))});
            // Copied as bytes, since the cell's place in the grid need not be aligned for a U16.
            std::memcpy(&aGrid[MapCellOffset(x, y, MAP_PLANE_TileType)], &type->second, sizeof(U16));
            const U8 nOpen = U8(plan.OpenCode(x, y));
            aGrid[MapCellOffset(x, y, MAP_PLANE_Open)] = nOpen;
            // The exact complement of the open code: 0x13 open leaves 0xEC as wall.
            aGrid[MapCellOffset(x, y, MAP_PLANE_Wall)] = U8(~nOpen);
            aGrid[MapCellOffset(x, y, MAP_PLANE_Pass)] = PassageOf(plan, x, y);
        }
    return aGrid;
}

// Writes the raw bytes, so the type of the argument decides the size of the field. The casts and
// typed constants in WriteMonster are there for that reason and cannot be dropped.
void Put(U32 nTag, const auto& value)
{
    ioWriteData(nTag, &value, sizeof value);
}

void WriteLayers(const ColonyPlan& plan)
{
    LayerTable aLayers{};
    // A cell lies between two columns of corners and takes the deeper of their seam rows, as rows
    // count downwards: 20 and 22 give 22. The plan has one more column of corners than of cells,
    // so x + 1 is valid for the last cell too.
    for (int x = 0; x < COLONY_WIDTH; ++x)
        for (int n = 0; n < 2; ++n)
            aLayers[x][n] = U8(std::max(plan.aSeamRows[x][n], plan.aSeamRows[x + 1][n]));
    ioBeginBlock();
    Put(TAG_MapTable, aLayers);
    ioWriteBlock(BLOCK_Layers);
}

void WriteEntrance(POINT ptCell)
{
    ioBeginBlock();
    Put(TAG_MapX, ptCell.x);
    Put(TAG_MapY, ptCell.y);
    ioWriteBlock(BLOCK_TempleEntry);
}

// The fields of cMonster::Serialize that are not zero.
void WriteMonster(U32 nId, POINT ptCell)
{
    enum : U32 {
        TAG_Id = 1,
        TAG_Class = 2,
        TAG_Y = 33,
        TAG_X = 34,
        TAG_Food = 41,
        TAG_Speed = 49,
        TAG_Energy = 50,
        TAG_Program = 61
    };
    enum : U8 { WAIT = 1, FLY = 33, RAGE = 34, EAT = 35, SPLIT = 36 };
    constexpr U8 CLASS_Monster = 3, SPEED = 3, ENERGY = 40;
    constexpr U32 GRAIN_TO_BREAD = 0xF0000;
    constexpr U8 aProgram[] = {WAIT, WAIT, FLY, EAT,  WAIT, FLY, FLY, EAT,
                               RAGE, WAIT, FLY, WAIT, FLY,  FLY, EAT, SPLIT};

    ioBeginBlock();
    Put(TAG_Id, nId);
    Put(TAG_Class, CLASS_Monster);
    Put(TAG_Y, U8(ptCell.y));
    Put(TAG_X, U16(ptCell.x));
    Put(TAG_Food, GRAIN_TO_BREAD);
    Put(TAG_Speed, SPEED);
    Put(TAG_Energy, ENERGY);
    Put(TAG_Program, aProgram);
    ioWriteBlock(BLOCK_Monster);
}

// The game draws one of the hundred entries; filling them all gives each start the same chance.
void WriteStarts(const ColonyPlan& plan)
{
    StartPoints aPoints;
    // Goes round the starts in turn, so four of them get 25 entries each. The plan must have at
    // least one.
    for (std::size_t n = 0; n < aPoints.size(); ++n)
        aPoints[n] = plan.aStarts[n % plan.aStarts.size()];
    ioBeginBlock();
    Put(TAG_MapTable, aPoints);
    ioWriteBlock(BLOCK_StartPoints);
}

} // namespace

Bytes MakeColonyMap(const ColonyPlan& plan, const cLibraryIndex& tiles)
{
    // Monsters take ids from 1 up to 61 at most. The first entrance then draws 62, which leads to
    // level 1, and the next 63, which leads to level 2. One more monster would share an id with an
    // entrance.
    if (plan.aMonsters.size() > LAST_ID_BEFORE_ENTRANCES)
        Fail("too many monsters");
    std::vector<TileType> aTypes;
    const Bytes aGrid = MakeGrid(plan, tiles, aTypes);

    ioBeginStream();
    WriteLayers(plan);
    // In the plan's order, because the ids, and with them the levels, are given out in turn.
    std::ranges::for_each(plan.aEntrances, WriteEntrance);
    for (std::size_t n = 0; n < plan.aMonsters.size(); ++n)
        WriteMonster(U32(n + 1), plan.aMonsters[n]);
    WriteStarts(plan); // last: it founds the colony, which looks for the nearest entrance

    const MapFileHeader header{.nWidth = COLONY_WIDTH,
                               .nHeight = MAP_HEIGHT,
                               .nNextInfoId = LAST_ID_BEFORE_ENTRANCES,
                               .nStamp = tiles.Stamp()};
    return ComposeMapFile(header, aGrid, aTypes, ioEndStream().aBytes);
}
