/*
 * Turns a plan into the bytes of a map file. For each cell the grid holds the passable sides, the
 * wall bits and an index into a table of tile types. Building the grid also fills that table, so
 * it has to come before the file is composed. A short stream adds the script number and the start
 * cell.
 */
#include "plans/level_file.h"

#include "plans/tile_choice.h"
#include "storage/blocks.h"
#include "world/grid.h"

#include <algorithm>
#include <cstring>

namespace {

// The closed sides, and the corners beside them.
U8 WallBits(const TemplePlan& plan, POINT pt)
{
    int nBits = 0;
    for (Direction nSide : {DIR_Right, DIR_Up, DIR_Left, DIR_Down})
        nBits |= plan.IsClosed(pt, nSide) ? SideBit(nSide) : 0;
    // A corner bit is set when the side of the same bit or the next one round is closed, the last
    // side wrapping to the first. Side bits 0001 give corners 1001, so the byte is 0x91.
    const int nCorners = (nBits | nBits >> 1 | nBits << 3) & SIDE_All;
    return U8(nBits | nCorners << 4);
}

U16 IndexOf(const TileType& type, std::vector<TileType>& aTypes)
{
    const auto pKnown = std::ranges::find_if(aTypes, [&](const TileType& known) {
        return known.nRock == type.nRock && known.nForeground == type.nForeground &&
               known.nOpen == type.nOpen;
    });
    // Taken before push_back, which may invalidate pKnown. For a new type the distance to the end
    // is the index it is about to get.
    const U16 nIndex = U16(pKnown - aTypes.begin());
    if (pKnown == aTypes.end())
        aTypes.push_back(type);
    return nIndex;
}

// It stays dark: light only spreads through cells that it makes brighter, so objects in a lit level would
// never be seen.
Bytes MakeGrid(const TemplePlan& plan, const cLibraryIndex* pTiles, std::vector<TileType>& aTypes)
{
    Bytes aGrid(MapGridBytes(PLAN_SIZE));
    for (int y = 0; y < PLAN_SIZE; ++y) {
        for (int x = 0; x < PLAN_SIZE; ++x) {
            aGrid[MapCellOffset(x, y, MAP_PLANE_Pass)] = plan.PassBits({x, y});
            aGrid[MapCellOffset(x, y, MAP_PLANE_Wall)] = plan.IsRock({x, y}) ? 0xFF : WallBits(plan, {x, y});
            // Without a library each cell has the same default type, so the table ends up with one
            // entry.
            const U16 nType = IndexOf(pTiles ? ChooseTile(plan, {x, y}, *pTiles) : TileType(), aTypes);
            std::memcpy(&aGrid[MapCellOffset(x, y, MAP_PLANE_TileType)], &nType, sizeof nType);
        }
    }
    return aGrid;
}

Bytes MakeStream(S32 nScript, POINT ptStart)
{
    ioBeginStream();
    ioBeginBlock();
    ioField(true, TAG_MapScript, nScript);
    ioWriteBlock(BLOCK_JrScript);
    ioBeginBlock();
    ioField(true, TAG_MapX, ptStart.x);
    ioField(true, TAG_MapY, ptStart.y);
    ioWriteBlock(BLOCK_JrStart);
    return ioEndStream().aBytes;
}

} // namespace

Bytes MakeLevelFile(const TemplePlan& plan, const cLibraryIndex* pTiles)
{
    std::vector<TileType> aTypes;
    const Bytes aGrid = MakeGrid(plan, pTiles, aTypes);
    const MapFileHeader header{
        .nWidth = PLAN_SIZE, .nHeight = MAP_HEIGHT, .nNextInfoId = 1, .nStamp = pTiles ? pTiles->Stamp() : 0};
    return ComposeMapFile(header, aGrid, aTypes, MakeStream(plan.nLevel, plan.ptStart));
}

void WriteLevelFiles(const std::filesystem::path& folder, const cLibraryIndex& tiles)
{
    for (const std::string& sName : FindSources(".map")) {
        // A plan's name must be its number padded to two digits, since ReadPlan builds the name
        // anew from the number: 07.map gives 7, and then JR-007.DM.
        const int nLevel = ToInteger(std::filesystem::path(sName).stem().string());
        WriteBytes(folder / ("JR-" + Padded(nLevel, 3) + ".DM"), MakeLevelFile(ReadPlan(nLevel), &tiles));
    }
}
