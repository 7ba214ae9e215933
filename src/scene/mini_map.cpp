/*
 * Paints the map in passes, each over the one before: terrain, places, dwarfs, heaps, monsters,
 * then the optional view corners and route search. The passes work in map cells and leave it to
 * Canvas to turn these into pixels and to clip them, so none of them checks the image bounds
 * itself. Colours are chosen per place, and INK_None means that a place isn't drawn. Nothing
 * clears the image first, so pixels that no pass touches keep what they held.
 */
#include "scene/mini_map.h"

#include "colony/creatures/dwarf.h"
#include "colony/creatures/monster.h"
#include "colony/places/house.h"
#include "colony/places/lift.h"
#include "colony/places/mine.h"
#include "core/modes.h"
#include "gfx/view.h"
#include "world/grid.h"
#include "world/route.h"

#include <algorithm>

namespace {

// Indices of the game palette.
enum MapColour : U8 {
    INK_None = 0,
    INK_RouteFirst = 10, // and the seven after it
    INK_Mine = 14,
    INK_Plantation = 34,
    INK_Way = 54,
    INK_Dwelling = 56,
    INK_Lift = 58,
    INK_Note = 71,
    INK_ShadedWall = 101,
    INK_RouteBlocked = 109,
    INK_Floor = 148,
    INK_Entertainment = 174,
    INK_Machine = 189,
    INK_Store = 205,
    INK_LitWall = 220,
    INK_Site = 249,
    INK_View = 250,
    INK_Heap = 251,
    INK_Monster = 251,
    INK_Dwarf = 254,
};

// The four pixels of a cell.
constexpr int DOT_TopLeft = 1;
constexpr int DOT_TopRight = 2;
constexpr int DOT_BottomLeft = 4;
constexpr int DOT_BottomRight = 8;
constexpr int DOT_All = 15;

// Terrain takes 3 x 3 pixels, so neighbours share their edges.
struct WallPixel {
    U8 nClosed;        // the wall bit that gives the pixel its colour
    MapColour nColour; // else it is floor
    U8 nHiddenBy;      // a corner between two closed sides is left out
};
// Indexed by row, then column. Upper and left walls are lit, lower and right ones shaded; the
// middle has no wall bit and so is floor whenever the cell is drawn.
constexpr WallPixel aWallPixels[3][3] = {
    {{CORNER_UpLeft, INK_LitWall, SIDE_Up | SIDE_Left},
     {SIDE_Up, INK_LitWall},
     {CORNER_UpRight, INK_ShadedWall, SIDE_Up | SIDE_Right}},
    {{SIDE_Left, INK_LitWall}, {0, INK_Floor}, {SIDE_Right, INK_ShadedWall}},
    {{CORNER_DownLeft, INK_ShadedWall, SIDE_Down | SIDE_Left},
     {SIDE_Down, INK_ShadedWall},
     {CORNER_DownRight, INK_ShadedWall, SIDE_Down | SIDE_Right}},
};
// With all eight wall bits set the cell is solid, and DrawTerrain leaves its pixels untouched.
constexpr U8 WALL_AllRound = 255;

// The image, addressed by the map's cells. What falls outside it is dropped.
struct Canvas {
    POINT ptOrigin;
    U8* pImage;
    int nWidth;
    int nHeight;

    // With the origin at (10, 5), cell (12, 6) with dx 1 and dy 0 lands on pixel (5, 2). Terrain
    // passes offsets up to 2, which reach into the next cell's first pixels.
    void Plot(int x, int y, int dx, int dy, U8 nColour) const
    {
        const int px = 2 * (x - ptOrigin.x) + dx;
        const int py = 2 * (y - ptOrigin.y) + dy;
        if (px >= 0 && px < nWidth && py >= 0 && py < nHeight)
            pImage[py * nWidth + px] = nColour;
    }

    void Dots(int x, int y, int nDots, U8 nColour) const
    {
        // Bit i stands for column i % 2 and row i / 2, so DOT_BottomLeft, bit 2, gives column 0 of
        // row 1.
        for (int i = 0; i < 4; ++i)
            if (nDots & 1 << i)
                Plot(x, y, i % 2, i / 2, nColour);
    }

    // One pixel is set aside for the last cell's far edge: a width of 129 holds 64 cells, covering
    // pixels 0 to 128.
    template <class Visit>
    void ForEachCell(Visit visit) const
    {
        for (int r = 0; r < (nHeight - 1) / 2; ++r)
            for (int c = 0; c < (nWidth - 1) / 2; ++c)
                visit(ptOrigin.x + c, ptOrigin.y + r);
    }
};

void DrawTerrain(const Canvas& canvas, int x, int y)
{
    // Beyond the map its edge repeats.
    const int xMap = std::clamp(x, 0, nMapXMask);
    const int yMap = std::clamp(y, 0, nMapYMask);
    const U8 nWall = MapWall(xMap, yMap);
    // Unexplored cells stay undrawn unless bLightOff is set.
    if ((MapLight(xMap, yMap) < LIGHT_EXPLORED && !bLightOff) || nWall == WALL_AllRound)
        return;
    for (int dy = 0; dy < 3; ++dy) {
        for (int dx = 0; dx < 3; ++dx) {
            const WallPixel& pixel = aWallPixels[dy][dx];
            // Entries without nHiddenBy must be let through first, since a mask of 0 would
            // otherwise always match. With the upper and left sides both closed, the top left
            // pixel is skipped and keeps its former colour.
            if (!pixel.nHiddenBy || (nWall & pixel.nHiddenBy) != pixel.nHiddenBy)
                canvas.Plot(x, y, dx, dy, nWall & pixel.nClosed ? pixel.nColour : INK_Floor);
        }
    }
}

MapColour HouseColour(const cHousePlace* pHouse)
{
    // A house still being built shows as a site whatever its subkind.
    if (!pHouse->IsComplete())
        return INK_Site;
    switch (pHouse->nSubKind) {
    case WORKPLACE_SUBKIND_Store: return INK_Store;
    case WORKPLACE_SUBKIND_Dwelling: return INK_Dwelling;
    case WORKPLACE_SUBKIND_Machine: return INK_Machine;
    case WORKPLACE_SUBKIND_Entertainment: return INK_Entertainment;
    default: return INK_None;
    }
}

MapColour PlaceColour(const cWorkPlace* pPlace)
{
    // The type decides which class the pointer is cast to, so each cast must stay under its own
    // case.
    switch (pPlace->nType) {
    case WORKPLACE_Mining: return static_cast<const cMiningPlace*>(pPlace)->bBuilt ? INK_Mine : INK_Site;
    case WORKPLACE_Lift: return static_cast<const cLiftPlace*>(pPlace)->bBuilt ? INK_Lift : INK_Site;
    case WORKPLACE_House: return HouseColour(static_cast<const cHousePlace*>(pPlace));
    case WORKPLACE_Haufen: return INK_Heap;
    case WORKPLACE_Ladder:
    case WORKPLACE_Bridge: return INK_Way;
    case WORKPLACE_Growing: return INK_Plantation;
    case WORKPLACE_PostIt: return INK_Note;
    default: return INK_None;
    }
}

// A box stands one pixel in from its top and left edges, so that neighbours stay apart.
int PlaceDots(const cWorkPlace* pPlace, int x, int y)
{
    const bool bNote = pPlace->nType == WORKPLACE_PostIt;
    const bool bFirstCol = x == pPlace->x1;
    const bool bFirstRow = y == pPlace->y1;
    const bool bSingleCell = pPlace->Width() == 1 && pPlace->Height() == 1;
    // A place of 2 x 2 cells becomes a 3 x 3 box: its first cell gives only the bottom right dot,
    // its last all four. A single cell would be left with one dot, so it gets the top right one
    // too. A note leaves out the bottom right dot and keeps the top left one.
    return (bNote || (!bFirstCol && !bFirstRow) ? DOT_TopLeft : 0) |
           (!bFirstRow || bSingleCell ? DOT_TopRight : 0) | (!bFirstCol ? DOT_BottomLeft : 0) |
           (!bNote ? DOT_BottomRight : 0);
}

void DrawPlace(const Canvas& canvas, const cWorkPlace* pPlace)
{
    const MapColour nColour = PlaceColour(pPlace);
    if (nColour == INK_None)
        return;
    for (int y = pPlace->y1; y <= pPlace->y2; ++y)
        for (int x = pPlace->x1; x <= pPlace->x2; ++x)
            canvas.Dots(x, y, PlaceDots(pPlace, x, y), nColour);
}

void DrawDwarf(const Canvas& canvas, const cDwarf* pDwarf)
{
    if (pDwarf->IsOutOfSight())
        return;
    // Where the cell is open above, the dwarf is one dot; under a ceiling it is two dots high.
    const bool bUnderCeiling = !(MapOpen(pDwarf->x, pDwarf->y) & SIDE_Up);
    canvas.Dots(pDwarf->x, pDwarf->y, DOT_BottomRight | (bUnderCeiling ? DOT_TopRight : 0), INK_Dwarf);
}

// Each corner cell leaves out the dot that faces the inside of the view, so the other three form
// an angle.
void DrawViewCorners(const Canvas& canvas, const cView& view)
{
    canvas.Dots(view.nFirstCol, view.nFirstRow, DOT_All & ~DOT_BottomRight, INK_View);
    canvas.Dots(view.nFirstCol, view.nLastRow, DOT_All & ~DOT_TopRight, INK_View);
    canvas.Dots(view.nLastCol, view.nFirstRow, DOT_All & ~DOT_BottomLeft, INK_View);
    canvas.Dots(view.nLastCol, view.nLastRow, DOT_All & ~DOT_TopLeft, INK_View);
}

void DrawRouteSearch(const Canvas& canvas, std::span<const U8> aWindow)
{
    constexpr U8 ROUTE_Blocked = 255;
    canvas.ForEachCell([&](int x, int y) {
        // The window begins at map column nRoutBase but at map row 0, so only the column is
        // shifted. Both are checked before they index aWindow.
        const int nCol = x - nRoutBase;
        if (nCol < 0 || nCol >= ROUT_WINDOW_WIDTH || !IsMapRow(y))
            return;
        // Zero draws nothing. Other values cycle through eight colours, so 13 gives 10 + 5 = 15;
        // 255 is kept for blocked cells.
        if (const U8 nValue = aWindow[y * ROUT_WINDOW_WIDTH + nCol])
            canvas.Dots(x, y, DOT_All,
                        nValue == ROUTE_Blocked ? +INK_RouteBlocked : INK_RouteFirst + nValue % 8);
    });
}

} // namespace

void gfxDrawMiniMap(int nOriginCol, int nOriginRow, U8* pImage, int nWidth, int nHeight, const cView* pView)
{
    const Canvas canvas{{nOriginCol, nOriginRow}, pImage, nWidth, nHeight};
    canvas.ForEachCell([&](int x, int y) { DrawTerrain(canvas, x, y); });
    for (const cWorkPlace* pPlace : cWorkPlace::All())
        DrawPlace(canvas, pPlace);
    for (const cDwarf* pDwarf : cDwarf::All())
        DrawDwarf(canvas, pDwarf);
    // Heaps were already drawn with the places, but a dwarf may have covered them. This dot puts
    // the heap back on top, while a dwarf's upper dot stays visible.
    for (const cWorkPlace* pHeap : cWorkPlace::AllOfType(WORKPLACE_Haufen))
        canvas.Dots(pHeap->x1, pHeap->y1, DOT_BottomRight, INK_Heap);
    for (const cMonster* pMonster : cMonster::All())
        if (!pMonster->IsInactive())
            canvas.Dots(pMonster->x, pMonster->y, DOT_BottomRight, INK_Monster);
    if (pView)
        DrawViewCorners(canvas, *pView);
    if (bShowRouteMap && !routGetWindow().empty())
        DrawRouteSearch(canvas, routGetWindow());
}
