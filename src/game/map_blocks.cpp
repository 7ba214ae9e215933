#include "game/map_blocks.h"

#include "colony/places/entry.h"
#include "core/fatal.h"
#include "core/random.h"
#include "game/save_blocks.h"
#include "game/save_load.h"
#include "platform/threads.h"
#include "storage/blocks.h"
#include "ui/view/main_view.h"
#include "world/grid.h"

namespace {

// The start house's box, counted from a start point, and the cell and pixel in its middle.
constexpr SIZE START_BOX = {4, 3};
constexpr POINT START_CELL = {2, 2};
constexpr POINT START_CENTRE = {2 * TILE_SIZE, TILE_SIZE * 3 / 2};

bool IsCell(POINT pt)
{
    return pt.x >= 0 && pt.x < nMapWidth && IsMapRow(pt.y);
}

// Column 0 marks an empty entry; a point without room on the map counts as one.
bool IsStartPoint(POINT pt)
{
    return pt.x != 0 && IsCell(pt) && IsCell({pt.x + START_BOX.cx, pt.y + START_BOX.cy});
}

POINT PickStartPoint(const StartPoints& ptStart)
{
    int nSelect = Random(MAP_START_POINTS);
    for (int nTry = 0; nTry < MAP_START_POINTS && !IsStartPoint(ptStart[nSelect]); ++nTry)
        nSelect = Random(MAP_START_POINTS);
    for (int nTry = 0; nTry < MAP_START_POINTS && !IsStartPoint(ptStart[nSelect]); ++nTry)
        nSelect = (nSelect + 1) % MAP_START_POINTS;
    return ptStart[nSelect];
}

std::optional<POINT> ReadCell()
{
    POINT pt;
    ioField(false, TAG_MapX, pt.x);
    ioField(false, TAG_MapY, pt.y);
    return IsCell(pt) ? std::optional(pt) : std::nullopt;
}

} // namespace

void ReadStartPoints()
{
    Sleep(100);
    SeedRandomFromClock();

    StartPoints ptStart;
    ioField(false, TAG_MapTable, ptStart);
    const POINT pt = PickStartPoint(ptStart);
    if (!IsStartPoint(pt)) {
        if (sSaveName.empty()) // a saved game needs no start, and the block is skipped
            QuitWithMessage("No Start Point Found!", {"WINDOWS\\SAVELOAD", 924}, "ptStart[nSelect].x");
        return;
    }

    nNextInfoId += pt.x * MAP_MAX_WIDTH + pt.y; // names follow from ids, so each start has its own
    cWorkPlace::CreateStartHouse(pt.x + START_CELL.x, pt.y + START_CELL.y);
    CentreMainViewOn({pt.x * TILE_SIZE + START_CENTRE.x, pt.y * TILE_SIZE + START_CENTRE.y});
}

void ReadTempleEntry()
{
    if (const auto pt = ReadCell())
        new cEntryPlace(pt->x, pt->y);
}

void ReadJrScript()
{
    ioField(false, TAG_MapScript, nJrScriptNumber);
}

void ReadJrStart()
{
    ptJrStart = ReadCell().value_or(POINT());
    CentreMainViewOn({ptJrStart.x * TILE_SIZE, ptJrStart.y * TILE_SIZE});
}

BlockType SerializeLayers(bool bSave)
{
    if (!bSave)
        pLayerTable = std::make_unique<LayerTable>();
    if (!pLayerTable)
        return BLOCK_None;
    ioField(bSave, TAG_MapTable, *pLayerTable);
    return BLOCK_Layers;
}
