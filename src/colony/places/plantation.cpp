// A plantation's site, its strip and its picture.
#include "colony/places/plantation.h"

#include "colony/creatures/dwarf.h"
#include "colony/places/bridge.h"
#include "colony/places/place_sprites.h"
#include "colony/places/plants.h"
#include "colony/places/routine.h"
#include "colony/places/site_draw.h"
#include "core/modes.h"
#include "core/trace.h"
#include "storage/blocks.h"
#include "world/hooks.h"

namespace {

// Ticks to wait after no farmer could be called for the first seed.
constexpr U8 SEARCH_PAUSE = 57;
constexpr U8 FARMERS_WANTED = 2;

// An unknown crop falls back to index 0, bamboo. The constructor then takes nPlantType from the
// table entry, so type and index agree even in that case.
int PlantIndexOf(int nCrop)
{
    const Plant* pPlant = std::ranges::find(aPlants, nCrop, &Plant::nCrop);
    return pPlant == std::end(aPlants) ? 0 : pPlant - aPlants;
}

int RowsOf(int nCrop)
{
    return aPlants[PlantIndexOf(nCrop)].nRows;
}

CellBox FloorOf(const CellBox& box)
{
    return {box.x1, box.y2, box.x2, box.y2};
}

// Plantations on one floor begin with a free cell between them.
bool HasPlantationNearby(const CellBox& site)
{
    // For a new site on columns 10 to 12, another strip on the same floor is too near if it
    // reaches column 9 or starts at 13 or before. One that starts at column 10 itself is not
    // counted.
    for (const cWorkPlace* pOther : cWorkPlace::AllOfType(WORKPLACE_Growing))
        if (pOther->y2 == site.y2 && pOther->x1 != site.x1 && pOther->x1 <= site.x2 + 1 &&
            pOther->x2 >= site.x1 - 1)
            return true;
    return false;
}

} // namespace

// The base class is given the extent beyond the first cell, hence the - 1. With x = 10 the strip
// covers 10 to 12 and the first seed goes to column 11.
cGrowingPlace::cGrowingPlace(int nCrop, int x, int y)
    : cWorkPlace(WORKPLACE_Growing, WORKPLACE_SUBKIND_Plantation, x, y, STRIP_MinCells - 1,
                 RowsOf(nCrop) - 1),
      nPlantIndex(PlantIndexOf(nCrop)), nFirstColumn((x1 + x2) / 2)
{
    nPlantType = GetPlant().nCrop;
    xWork = nFirstColumn;
    yWork = y2;
    nWorkersWanted = FARMERS_WANTED;
    // This call also reserves the cells. A refused site stays as an object, but halted, and
    // HoldsCell then denies it every cell.
    if (!IsPossible(nCrop, x, y, true)) {
        DebugTrace("ERROR!!! GrowingPlace not reservable!!!");
        nState = WORKPLACE_STATE_Halted;
    }
    NotifyInfoCreated(this);
}

cGrowingPlace::cGrowingPlace(FromBlock) : cWorkPlace(FromBlock{}, WORKPLACE_Growing)
{
    Serialize(false);
    // The index is checked before GetPlant uses it to read the table.
    ioExpect(nPlantIndex < std::size(aPlants) && GetPlant().nCrop == nPlantType);
    ioExpect(nStripCells >= STRIP_MinCells && nStripCells <= STRIP_MaxCells);
    ioExpect(IsBoxOnMap(xWork, yWork, xWork, yWork) && nFirstColumn < nMapWidth);
    // The box of a refused site may have been cut to the map.
    ioExpect(HoldsCell(x1, y1) ? Width() == nStripCells && Height() == RowsOf(nPlantType)
                               : Width() <= nStripCells);
}

bool cGrowingPlace::IsPossible(int nCrop, int x, int y, bool bReserve)
{
    const CellBox site{x, y, x + STRIP_MinCells - 1, y + RowsOf(nCrop) - 1};
    if (!site.IsOnMap() || !IsKnownCell(x, y) || !IsEmptyRoom(site) || HasPlantationNearby(site) ||
        cBridgePlace::AnyOverlaps(FloorOf(site)))
        return false;
    // Cells are marked only after all checks have passed, so a refusal leaves the map as it was.
    if (bReserve)
        site.SetPass(PASS_Reserved);
    return true;
}

BlockType cGrowingPlace::Serialize(bool bSave)
{
    // Only saving writes the base part here; on loading, the base constructor has already run.
    if (bSave)
        cWorkPlace::Serialize(true);
    ioField(bSave, 64, nPlantType);
    ioField(bSave, 65, nPlantIndex);
    ioField(bSave, 66, aStage);
    ioField(bSave, 67, nShrinkDelay);
    ioField(bSave, 72, nRedraw);
    ioField(bSave, 70, nFirstColumn);
    ioField(bSave, 71, nStripCells);
    ioField(bSave, 73, nWater);
    return BLOCK_GrowingPlace;
}

const Plant& cGrowingPlace::GetPlant() const
{
    return aPlants[nPlantIndex];
}

bool cGrowingPlace::HoldsCell(int x, int y) const
{
    return !IsGone() && nState != WORKPLACE_STATE_Halted && Contains(x, y);
}

int cGrowingPlace::Command(int nCode)
{
    // Once the first seed is in, the state is Complete and the order is no longer granted. From
    // then on a plantation goes when Shrink finds it bare.
    if (OrderOf(nCode) == WORKPLACE_CMD_Remove)
        return RemoveOnOrder(*this, nCode, IsRemovable(*this) && nState != WORKPLACE_STATE_Complete);
    return cWorkPlace::Command(nCode);
}

void cGrowingPlace::Remove()
{
    cWorkPlace::Remove();
    // The state is changed last because HoldsCell still needs it: a halted site reserved nothing,
    // so it must not clear marks that belong to others.
    if (HoldsCell(x1, y1))
        BoxOf(*this).ClearPass(PASS_Reserved);
    nState = WORKPLACE_STATE_Removed;
}

void cGrowingPlace::EveryTickProcess()
{
    // Lowered before GrowthStep can set it to 1, so that the 1 lasts until the next tick and Draw
    // gets to see it.
    if (nRedraw > 0)
        --nRedraw;
    if (TickRemoval())
        return;
    if (nState == WORKPLACE_STATE_Waiting && CountDown()) {
        if (CallWorker(PROFESSION_Farmer, nFirstColumn, y2, COMMAND_GoTo))
            nState = WORKPLACE_STATE_Called;
        else
            nCountdown = SEARCH_PAUSE;
    } else if (nState == WORKPLACE_STATE_Complete) {
        // A countdown already at 0 starts the step at once instead of being lowered further.
        // Resting stops growth, but not the trimming below.
        if (nIdleState != IDLE_Resting && (nCountdown == 0 || --nCountdown == 0))
            GrowthStep();
        if (nShrinkDelay > 0 && --nShrinkDelay == 0) {
            // The right end goes first. If that removes the whole plantation, the second call does
            // nothing, since Shrink works only in the Complete state.
            Shrink(false);
            Shrink(true);
        }
    }
}

bool cGrowingPlace::HasLadderOrDropBeyond(bool bLeft) const
{
    return MapPass(bLeft ? x1 - 1 : x2 + 1, y2) & PASS_LadderOrDrop;
}

// nStep leads away from the strip.
bool cGrowingPlace::CanExtendTo(int x, int nStep) const
{
    const CellBox column{x, y1, x, y2};
    // The comparison with PASS_Floor is exact: a floor cell with any further mark is refused.
    if (!column.IsOnMap() || column.HasAnyPass(PASS_Taken) || MapPass(x, y2) != PASS_Floor ||
        !RestsOnRock(x, y2))
        return false;
    // Crops other than berries keep one cell away from a ladder or drop.
    if (nPlantType != MATERIAL_Berries && MapPass(x + nStep, y2) & PASS_LadderOrDrop)
        return false;
    // The new column is tested together with the present end column, so that a wall between the
    // two is noticed.
    const CellBox pair = CellBox::Between({x, y1}, {x - nStep, y2});
    return HasNoInnerWalls(pair) && !pair.HasAnyPass(PASS_Vertical) &&
           !cBridgePlace::AnyOverlaps(FloorOf(pair));
}

void cGrowingPlace::Extend(bool bLeft)
{
    const int x = bLeft ? x1 - 1 : x2 + 1;
    if (nStripCells == STRIP_MaxCells || !CanExtendTo(x, bLeft ? -1 : 1))
        return;
    CellBox{x, y1, x, y2}.SetPass(PASS_Reserved);
    // Stages are counted from x1, so they must move along when x1 does. Stages 3, 5, 7 become 0,
    // 3, 5, 7 once the new first cell is cleared below. The length check above keeps a plant from
    // being pushed off the end.
    if (bLeft)
        std::shift_right(aStage.begin(), aStage.end(), 1);
    SetStrip(x1 - bLeft, x2 + !bLeft);
    // EndCell must be asked after SetStrip, when the length includes the new cell.
    aStage[EndCell(bLeft)] = 0;
}

// One empty cell stays between the plants and plain floor, for them to seed.
bool cGrowingPlace::IsEndBare(bool bLeft) const
{
    const int nEnd = EndCell(bLeft);
    return aStage[nEnd] == 0 && (aStage[bLeft ? nEnd + 1 : nEnd - 1] == 0 || HasLadderOrDropBeyond(bLeft));
}

void cGrowingPlace::Shrink(bool bLeft)
{
    while (nState == WORKPLACE_STATE_Complete && IsEndBare(bLeft)) {
        // A strip is never cut below its minimum length. If the opposite end is empty as well, the
        // whole plantation is removed; otherwise it stays as it is.
        if (nStripCells == STRIP_MinCells) {
            if (aStage[EndCell(!bLeft)] == 0) {
                MarkDirty();
                Remove();
            }
            return;
        }
        const int x = x1 + EndCell(bLeft);
        CellBox{x, y1, x, y2}.ClearPass(PASS_Reserved);
        if (bLeft)
            std::shift_left(aStage.begin(), aStage.end(), 1);
        SetStrip(x1 + bLeft, x2 - !bLeft);
    }
}

// The water spreads over the new length.
void cGrowingPlace::SetStrip(int xLeft, int xRight)
{
    MarkDirty();
    x1 = xLeft;
    x2 = xRight;
    // This needs the old nStripCells, so the length is updated afterwards. Water 90 on 3 cells
    // becomes 67 on 4; going back to 3 cells gives 89, as fractions are dropped.
    SetWater(nWater * nStripCells / Width());
    nStripCells = Width();
}

void cGrowingPlace::SetWater(int nLevel)
{
    nWater = std::clamp(nLevel, 0, 255);
}

void cGrowingPlace::Draw(int nLayer)
{
    if (nLayer != PLACE_LAYER_Back || nState != WORKPLACE_STATE_Complete)
        return;
    for (const auto [x, y] : BoxOf(*this)) {
        if (const int nStage = aStage[x - x1] & PLANT_StageMask) {
            // The pattern is taken from the top row, so that all rows of a plant show the same
            // variant. Grain has 9 images per variant: pattern 2 at stage 6 gives frame 2 * 9 + 6
            // - 1 = 23.
            const int nFrame = TilePattern(x, y1) * GetPlant().nImagesPerVariant + nStage - 1;
            RedrawCellWith(x, y, PlantSprites[nPlantIndex].Image(nFrame, 0, y - y1), true,
                           nRedraw > 0 ? REDRAW_Terrain : REDRAW_IfChanged);
        } else if (nRedraw > 0) {
            // An empty cell has no image to cover what was there, so the old plant is erased while
            // a redraw is due.
            EraseCells({x, y, x, y});
        }
    }
}
