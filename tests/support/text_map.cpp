/*
 * Turns a drawing into the planes of a map file. Every question about a cell goes through
 * TextMap::At, which answers rock for anything outside the drawing, so the edges need no special
 * case. From that the open sides, the passage bits and the light of each cell are derived.
 */
#include "support/text_map.h"

#include "storage/blocks.h"
#include "world/grid.h"
#include "world/light.h"

namespace {

bool IsHollow(const TextMap& map, int x, int y)
{
    return map.At(x, y) != '#';
}

bool HasFloor(const TextMap& map, int x, int y)
{
    return map.At(x, y) == 'H' || map.At(x, y) == '=' || !IsHollow(map, x, y + 1);
}

// The low four bits tell which sides are hollow, the high four which corners. A corner belongs to
// a side and the next one, with the fourth side followed by the first, and is open only if both
// sides and the diagonal cell are hollow.
U8 OpenBits(const TextMap& map, int x, int y)
{
    U8 nOpen = 0;
    for (int nSide = DIR_Right; nSide <= DIR_Down; ++nSide) {
        const int nNextSide = nSide % 4 + 1;
        if (!IsHollow(map, x + StepX(nSide), y + StepY(nSide)))
            continue;
        nOpen |= SideBit(nSide);
        if (IsHollow(map, x + StepX(nNextSide), y + StepY(nNextSide)) &&
            IsHollow(map, x + StepX(nSide) + StepX(nNextSide), y + StepY(nSide) + StepY(nNextSide)))
            nOpen |= SideBit(nSide) << 4;
    }
    return nOpen;
}

// As digging leaves them: cells without a floor are not joined to each other.
U8 PassBits(const TextMap& map, int x, int y)
{
    U8 nPass = HasFloor(map, x, y) ? 0 : PASS_NoFloor;
    for (const Direction nSide : {DIR_Right, DIR_Left}) {
        const int xNext = x + StepX(nSide);
        // One floor of the two is enough, so a ledge is joined to the air beside it.
        if (IsHollow(map, xNext, y) && (HasFloor(map, x, y) || HasFloor(map, xNext, y)))
            nPass |= SideBit(nSide);
    }
    for (const Direction nSide : {DIR_Up, DIR_Down}) {
        if (map.At(x, y) == 'H' && map.At(x, y + StepY(nSide)) == 'H')
            nPass |= SideBit(nSide);
    }
    return nPass;
}

} // namespace

// A row above the drawing turns into a huge unsigned number and fails the bound. Columns wrap by
// the mask, which needs a width that is a power of two: at width 64 and origin 60, x = 2 is column
// 6.
char TextMap::At(int x, int y) const
{
    const std::size_t nRow = y - ptOrigin.y;
    const std::size_t nColumn = (x - ptOrigin.x) & (nWidth - 1);
    return nRow < asRows.size() && nColumn < asRows[nRow].size() ? asRows[nRow][nColumn] : '#';
}

// The reverse of At, with the same wrap: column 6 from origin 60 gives x = 2. If a character
// occurs twice, the topmost row wins, then the leftmost column.
POINT TextMap::Find(char cName) const
{
    for (std::size_t nRow = 0; nRow < asRows.size(); ++nRow) {
        if (const std::size_t nColumn = asRows[nRow].find(cName); nColumn != std::string::npos)
            return {(ptOrigin.x + int(nColumn)) & (nWidth - 1), ptOrigin.y + int(nRow)};
    }
    return {-1, -1};
}

std::vector<U8> ComposeTextMap(const TextMap& map)
{
    std::vector<U8> aGrid(MapGridBytes(map.nWidth));
    for (int x = 0; x < map.nWidth; ++x) {
        for (int y = 0; y < MAP_HEIGHT; ++y) {
            const bool bHollow = IsHollow(map, x, y);
            const U8 nOpen = bHollow ? OpenBits(map, x, y) : 0;
            aGrid[MapCellOffset(x, y, MAP_PLANE_Open)] = nOpen;
            aGrid[MapCellOffset(x, y, MAP_PLANE_Wall)] = ~nOpen;
            aGrid[MapCellOffset(x, y, MAP_PLANE_Pass)] = bHollow ? PassBits(map, x, y) : 0;
            // In a dark map the plane keeps the zeros it was created with.
            if (!map.bDark)
                aGrid[MapCellOffset(x, y, MAP_PLANE_Light)] = bHollow ? LIGHT_FULL : LIGHT_EXPLORED;
        }
    }

    MapFileHeader header;
    header.nWidth = U16(map.nWidth);
    header.nHeight = MAP_HEIGHT;
    const TileType aTileTypes[1] = {};
    // Nothing is written between begin and end, so the map carries an empty block stream.
    ioBeginStream();
    return ComposeMapFile(header, aGrid, aTileTypes, ioEndStream().aBytes);
}
