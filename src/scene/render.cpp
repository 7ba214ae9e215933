/*
 * Renders the views of the world and presents them in a separate pass. The primary view is
 * rendered on each call of viewRenderAll; the others take turns until all have had one or bTickDue
 * is set, and pRoundView remembers where to go on. A view either updates its last frame or, when
 * bDrawn is false, starts afresh, and both ways end in the same layers. Drawing goes through the
 * current view, so MakeCurrent has to come before it.
 */
#include "scene/render.h"

#include "colony/creatures/dwarf.h"
#include "colony/creatures/monster.h"
#include "colony/places/post_it.h"
#include "core/modes.h"
#include "core/pace.h"
#include "gfx/hooks.h"
#include "gfx/sprites.h"
#include "gfx/terrain.h"
#include "gfx/tiles.h"
#include "gfx/view.h"
#include "temple/object.h"
#include "world/grid.h"

#include <algorithm>
#include <initializer_list>

namespace {

// What is drawn later covers what was drawn earlier.
constexpr int LAYER_Erase = 2; // only makes tiles dirty
// The numbers fall from back to front, and DrawLayers has to go through them in that order.
constexpr int LAYER_Back = 1;
constexpr int LAYER_Middle = 0;
constexpr int LAYER_Front = -1;

constexpr U32 SPRITE_DebugPassages = 2000039;
constexpr U32 SPRITE_DebugWalls = 2000040;

cView* pRoundView = nullptr; // where the next round starts; it may have been deleted since

void DrawPlaces(int nLayer, std::initializer_list<WorkPlaceType> aTypes)
{
    for (const WorkPlaceType nType : aTypes)
        cWorkPlace::DrawAllOfType(nLayer, nType);
}

void DrawCreatures(int nLayer)
{
    dwarfDrawAll(nLayer);
    monDrawAll(nLayer);
}

void DrawNotesAndMarks(int nLayer)
{
    // Notes and flags belong to the main view; the other views show neither.
    if (!pCurView->bPrimary)
        return;
    cPostIt::DrawAll(nLayer);
    cWorkPlace::DrawAllFlags(nLayer);
}

void DrawLayers()
{
    DrawNotesAndMarks(LAYER_Back);
    DrawPlaces(LAYER_Back, {WORKPLACE_Cave, WORKPLACE_DigHorz, WORKPLACE_Growing, WORKPLACE_House,
                            WORKPLACE_Lift, WORKPLACE_Mining, WORKPLACE_Bridge, WORKPLACE_Ladder});
    cWorkPlace::DrawAllWaitIcons(LAYER_Back);
    if (bJrMode)
        JrDrawObjects();
    gfxRedrawDirtyTiles();
    DrawCreatures(LAYER_Back);

    // Lifts and mines have a part in this layer as well as in the back one, so creatures of the
    // back layer end up between the two.
    DrawPlaces(LAYER_Middle, {WORKPLACE_Lift, WORKPLACE_Mining});
    DrawCreatures(LAYER_Middle);

    DrawPlaces(LAYER_Front,
               {WORKPLACE_House, WORKPLACE_Haufen, WORKPLACE_Ladder, WORKPLACE_Bridge, WORKPLACE_Sign});
    DrawNotesAndMarks(LAYER_Front);
}

void DrawDebugTile(int nCol, int nRow)
{
    const auto [x, y] = pCurView->CellOfTile(nCol, nRow);
    const struct {
        DebugPlane nPlane;
        U32 nSprite;
        int nBits;
    } aOverlays[] = {
        {DEBUG_PLANE_Pass, SPRITE_DebugPassages, MapPass(x, y)},
        {DEBUG_PLANE_Wall, SPRITE_DebugWalls, MapWall(x, y)},
        {DEBUG_PLANE_Closed, SPRITE_DebugWalls, ~MapOpen(x, y)},
        {DEBUG_PLANE_Signs, SPRITE_DebugPassages, MapPass(x, y) ^ MapCell(x, y, MAP_PLANE_Pass2)},
    };
    // Each set bit draws the sprite image of the same number. The inverted open bits are also set
    // above bit 7, but the loop never gets there.
    for (int nBit = 0; nBit < 8; ++nBit)
        for (const auto& overlay : aOverlays)
            if (nDebugPlanes & overlay.nPlane && overlay.nBits & 1 << nBit)
                gfxDrawSpriteInTile(nCol, nRow, SpriteImage(FindSprite(overlay.nSprite), nBit), false, true);
}

// viewRenderAll asks this before it uses pRoundView, which may point to a deleted view.
bool IsListed(const cView* pView)
{
    return cView::IndexOf(cView::pFirst, pView) < cView::Count(cView::pFirst);
}

cView* NextInRing(const cView* pView)
{
    cView* pNext = cView::Next(pView);
    return pNext ? pNext : cView::pFirst;
}

} // namespace

void cView::Render()
{
    if (bFrozen)
        return;
    MakeCurrent();
    UpdateScroll();
    if (bJrMode && bPrimary)
        TrackIfVisible(pJrSelectedDwarf);
    // The exchange stands first so that the request is used up even while debug planes are on.
    // Those are painted over the finished frame, so they need a full redraw each time.
    if (std::exchange(bRedrawRequest, false) || nDebugPlanes)
        bDrawn = false;

    if (bJrMode && !bPrimary)
        DrawOneOffFrame();
    else
        DrawFrame();
    if (nDebugPlanes)
        ForEachTile(DrawDebugTile);
}

void cView::DrawFrame()
{
    gfxTakeBackForegrounds();
    // An existing frame is shifted if the view moved, and then only changes are looked for.
    // Otherwise everything is redrawn, so no tile is left dirty and all count as updated.
    if (bDrawn) {
        if (bMoved)
            gfxPresentView();
        DetectChanges(true);
        DrawPlaces(LAYER_Erase, {WORKPLACE_Bridge, WORKPLACE_Ladder});
        cWorkPlace::DrawAllWaitIcons(LAYER_Erase);
    } else {
        gfxRedrawView();
        std::ranges::fill(pDirty, false);
        std::ranges::fill(pUpdated, true);
        DetectChanges(false);
    }
    bDrawn = true;
    bMoved = false;
    DrawLayers();
    // The marks are cleared last, after the layers have been drawn.
    std::ranges::fill(pUpdated, false);
}

// A portrait in a temple keeps nothing from frame to frame, so it draws only the tiles that it shows.
void cView::DrawOneOffFrame()
{
    // ForceRedraw makes DrawFrame take the full path, as the tile cache is emptied before and
    // after it. The tile counts are switched only for this frame and must be set back.
    ForceRedraw();
    gfxFreeTileCache(this);
    SetTileCounts(false);
    DrawFrame();
    gfxFreeTileCache(this);
    SetTileCounts(true);
}

void cView::Present()
{
    // A view that has no valid frame has nothing to show.
    if (bFrozen || !bDrawn)
        return;
    MakeCurrent();
    ReportFlush(this);
    bPresentAll = false;
    dwarfInvalidateAll();
    monInvalidateAll();
}

void viewRenderAll()
{
    if (!cView::pFirst)
        return;
    if (cView* pPrimary = cView::Primary())
        pPrimary->Render();

    const bool bResumed = IsListed(pRoundView);
    cView* const pStart = bResumed ? pRoundView : cView::pFirst;
    // If the round would start at the primary view, it steps on to the one before it, as the
    // primary has already been rendered.
    pRoundView = bResumed && pStart->bPrimary ? cView::Previous(pStart) : pStart;
    do {
        // The test for the tick comes after the body, so even a late round gives one other view
        // its turn.
        if (!pRoundView->bPrimary)
            pRoundView->Render();
        pRoundView = cView::Previous(pRoundView);
    } while (pRoundView != pStart && !bTickDue);
    if (pRoundView == pStart)
        return;

    // The views left out have missed this tick's changes.
    for (cView* pView = NextInRing(pStart); pView != pRoundView; pView = NextInRing(pView))
        if (!pView->bPrimary)
            pView->ForceRedraw();
}

void viewPresentAll()
{
    for (cView* pView : cView::All())
        pView->Present();
}
