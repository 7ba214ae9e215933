/*
 * Supplies free functions that an object kind can call from its own Draw, Tick and SetState, with
 * the extra data held in a JrAnimation or JrConveyor beside the object. The tick functions run the
 * base Tick first and then advance the frame or phase that the draw functions show. A conveyor
 * also moves the dwarfs that stand on it.
 */
#include "temple/spares.h"

#include "colony/creatures/dwarf.h"
#include "core/fatal.h"
#include "core/random.h"
#include "gfx/sprites.h"
#include "gfx/view.h"
#include "temple/driver.h"
#include "world/grid.h"

#include <cstdlib>
#include <utility>

namespace {

bool StandsOnStrip(const cDwarf* pDwarf, const cJrObject& strip)
{
    // The cells are a coarse test with one column to spare at either end; the pixel position then
    // decides, between the centres of the first and last tiles.
    if (pDwarf->y != strip.tile_y || pDwarf->x < strip.tile_x - 1 || pDwarf->x > strip.tile_x2 + 1 ||
        pDwarf->nAction == ACTION_Teleport)
        return false;
    const int px = pDwarf->GetPos().x;
    return px >= CellCentre(strip.tile_x, 0).x && px <= CellCentre(strip.tile_x2, 0).x;
}

void CarryAlong(cDwarf* pDwarf, int nPixels)
{
    int nShift = pDwarf->nJrShift + nPixels;
    // From half a tile on, the dwarf moves one cell and a whole tile is taken off the shift, so
    // cell and shift together still add up to the same place. Half a tile to the right becomes
    // half a tile to the left of the next cell.
    if (std::abs(nShift) >= TILE_SIZE / 2) {
        const int dx = nShift > 0 ? 1 : -1;
        pDwarf->MoveBy(dx, 0);
        nShift -= dx * TILE_SIZE;
    }
    pDwarf->nJrShift = S16(nShift);
}

} // namespace

void JrSetStatePlain(cJrObject& object, U8 nValue)
{
    // The qualified call bypasses the object's own override, which may itself be the caller.
    object.cJrObject::SetState(nValue, true);
}

void JrSetStateSwapSprites(cJrObject& object, JrAnimation& animation, U8 nValue)
{
    JrSetStatePlain(object, nValue);
    // The base SetState assigns changed even when nothing happens, so here it speaks of this very
    // call. A stale true would swap the sets back.
    if (!object.changed)
        return;
    std::swap(object.sprites, animation.other_sprites);
    // The other set may be shorter: frame 7 becomes 2 in a set of five.
    if (object.sprites)
        animation.frame = U8(animation.frame % object.sprites->nFrames);
}

void JrTickAnimated(cJrObject& object, JrAnimation& animation)
{
    object.cJrObject::Tick();
    if (object.sprites)
        animation.frame = U8((animation.frame + 1) % object.sprites->nFrames);
}

void JrDrawAnimated(const cJrObject& object, const JrAnimation& animation)
{
    if (!object.sprites)
        return;
    const int nCol = object.tile_x - pCurView->nFirstCol;
    const int nRow = object.tile_y - pCurView->nFirstRow;
    const U8* pImage = object.sprites->Image(animation.frame);
    if (animation.lit)
        gfxDrawLitSprite(nCol, nRow, pImage, false, true);
    else
        gfxRedrawTileWithSprite(nCol, nRow, pImage, true, REDRAW_Terrain);
}

void JrDrawStrip(const cJrObject& object, const JrConveyor& conveyor)
{
    if (!Verify(object.tile_x2 >= object.tile_x, {"SOURCES\\JR", 884}, "tile_x2>=tile_x"))
        return;
    for (int x = object.tile_x; x <= object.tile_x2; ++x)
        if (pCurView->ShowsCell(x, object.tile_y))
            gfxDrawLitSprite(x - pCurView->nFirstCol, object.tile_y - pCurView->nFirstRow,
                             SpriteImage(object.sprites, conveyor.phase), false, true);
}

void JrTickConveyor(cJrObject& object, JrConveyor& conveyor)
{
    object.cJrObject::Tick();
    // The phase runs against the speed. Adding TILE_SIZE keeps the sum from going negative: phase
    // 0 at speed 2 gives TILE_SIZE - 2. The speed must not exceed TILE_SIZE.
    conveyor.phase = U8((conveyor.phase - conveyor.speed + TILE_SIZE) % TILE_SIZE);
    for (cDwarf* pDwarf : cDwarf::All())
        if (StandsOnStrip(pDwarf, object))
            CarryAlong(pDwarf, conveyor.speed);
}

void JrRandomPhases()
{
    nJrPhase4 = Random(4);
    nJrPhase8 = Random(8);
}

cDwarf* JrFindDwarfAt(int x, int y)
{
    cDwarf* pFound = nullptr;
    for (cDwarf* pDwarf : cDwarf::All())
        if (pDwarf->IsAt(x, y))
            pFound = pDwarf;
    return pFound;
}

cDwarf* JrRandomDwarf()
{
    int nToSkip = Random(cRingList<cDwarf>::Count(cDwarf::pFirst));
    // A draw of 2 passes over two dwarfs and returns the third.
    for (cDwarf* pDwarf : cDwarf::All())
        if (nToSkip-- == 0)
            return pDwarf;
    return nullptr;
}
