// What all workplaces have in common on the screen: the walk over those in view, waiting icons and the
// marking frame.
#include "colony/creatures/dwarf.h"
#include "colony/places/house.h"
#include "colony/places/place_sprites.h"
#include "colony/places/post_it.h"
#include "colony/places/site_draw.h"
#include "core/modes.h"
#include "core/random.h"
#include "gfx/sprites.h"
#include "gfx/view.h"
#include "world/grid.h"

#include <algorithm>

namespace {

// DrawAllWaitIcons walks these types alone, so a place of another type neither gets an icon nor
// has one erased.
constexpr WorkPlaceType aTypesWithIcons[] = {
    WORKPLACE_House,   WORKPLACE_Bridge, WORKPLACE_Cave, WORKPLACE_DigHorz,
    WORKPLACE_Growing, WORKPLACE_Ladder, WORKPLACE_Lift, WORKPLACE_Mining,
};
constexpr int ICON_Called = 1; // the first of three frames
// The tick phase is added to this as to ICON_Called, so the called icon has frames 1 to 3 and this
// one starts right after them.
constexpr int ICON_Waiting = 4;

constexpr U8 MARK_AnyFrame = MARK_Hovered | MARK_Shown | MARK_Erase;

// The order is that of the images within a group, because Image() adds the piece to the group's
// start. A group has 11 pieces, so the hovered one starts at 6 * 11 = 66 and its bottom right
// corner is image 76.
enum FramePiece {
    PIECE_Single,
    PIECE_Left,
    PIECE_RowMiddle,
    PIECE_Right,
    PIECE_Top,
    PIECE_ColumnMiddle,
    PIECE_Bottom,
    PIECE_TopLeft,
    PIECE_TopRight,
    PIECE_BottomLeft,
    PIECE_BottomRight,
    PIECES_PER_GROUP,
};
constexpr int GROUP_Shown = 2;
constexpr int GROUP_Hovered = 6;

// Draws one marking frame into the current view, or erases it.
class cFramePainter {
public:
    // Hovered wins over shown. MARK_Erase alone means wiping the frame, but together with another
    // mark it means drawing the frame on unchanged tiles too.
    explicit cFramePainter(U8 nMarks)
        : nGroup(nMarks & MARK_Hovered ? GROUP_Hovered : GROUP_Shown), bErase(nMarks == MARK_Erase),
          bEverywhere(nMarks & MARK_Erase)
    {
    }

    // Both corners belong to the box. One that is wider and higher than a single cell gets only
    // its four corners, with nothing along the edges between them.
    void PaintBox(int x1, int y1, int x2, int y2) const
    {
        if (x1 == x2 && y1 == y2) {
            PaintCell(x1, y1, PIECE_Single);
        } else if (y1 == y2) {
            // Columns 3 to 5 give the left piece, one middle piece and the right piece; two
            // columns give just the ends.
            for (int x = x1; x <= x2; ++x)
                PaintCell(x, y1, x == x1 ? PIECE_Left : x == x2 ? PIECE_Right : PIECE_RowMiddle);
        } else if (x1 == x2) {
            for (int y = y1; y <= y2; ++y)
                PaintCell(x1, y, y == y1 ? PIECE_Top : y == y2 ? PIECE_Bottom : PIECE_ColumnMiddle);
        } else {
            PaintCell(x1, y1, PIECE_TopLeft);
            PaintCell(x2, y1, PIECE_TopRight);
            PaintCell(x1, y2, PIECE_BottomLeft);
            PaintCell(x2, y2, PIECE_BottomRight);
        }
    }

    // The shift is in pixels, so the frame may straddle cells and has to bypass the cell
    // functions. For the same reason no changed-tile test applies, and it is drawn on every call.
    void PaintOffGrid(int x, int y, POINT ptShift) const
    {
        const POINT pt = pCurView->ToBuffer({x * TILE_SIZE + ptShift.x, y * TILE_SIZE + ptShift.y});
        if (bErase)
            gfxInvalidateRect(pt.x, pt.y, TILE_SIZE, TILE_SIZE);
        else if (pCurView->ShowsSprite(pt.x, pt.y))
            gfxDrawSprite(pt.x, pt.y, Image(PIECE_Single), false);
    }

private:
    int nGroup;
    bool bErase;
    bool bEverywhere; // also on tiles that have not changed

    const U8* Image(FramePiece nPiece) const
    {
        return FrameOverlaySprites.Image(nGroup * PIECES_PER_GROUP + nPiece);
    }

    void PaintCell(int x, int y, FramePiece nPiece) const
    {
        if (bErase)
            EraseCells({x, y, x, y});
        else if (bEverywhere || IsCellChanged(x, y))
            DrawInCell(x, y, Image(nPiece), false);
    }
};

void DrawWaitIcon(cWorkPlace& place)
{
    const cHousePlace* pHouse = AsHouse(&place);
    // Relies on the order of the states: those after Called get no icon. A house gets one only
    // while it is still a site.
    if (place.nState > WORKPLACE_STATE_Called || (pHouse && pHouse->nStage != HOUSE_STAGE_Site))
        return;
    const int nIcon = place.nState == WORKPLACE_STATE_Waiting ? ICON_Waiting : ICON_Called;
    RedrawCellWith(place.xWork, place.yWork, WaitIconSprites.Image(nIcon + nWorkPlaceTickPhase), false,
                   REDRAW_Terrain);
}

bool IsColonySmall()
{
    constexpr int FEW_HOUSES = 4;
    const auto& anCount = nInfoCount[INFO_WorkPlace];
    return anCount[WORKPLACE_SUBKIND_Dwelling] + anCount[WORKPLACE_SUBKIND_Machine] +
               anCount[WORKPLACE_SUBKIND_Entertainment] <
           FEW_HOUSES;
}

// The developer's disaster mode tears places down at random, and hands out the dynamite for it.
void StrikeDisaster()
{
    for (cWorkPlace* pPlace : cWorkPlace::All()) {
        // Each place is hit with a chance of 1 in 50.
        if (Random(50) != 0)
            continue;
        // Ways are spared once the three counts in IsColonySmall reach four; before that they are
        // struck like the rest.
        const bool bSpared = pPlace->nSubKind == WORKPLACE_SUBKIND_Way && !IsColonySmall();
        // Removal is only the second choice, tried when the place does not accept the cancelling.
        if (!bSpared && !pPlace->Command(WORKPLACE_CMD_Cancel))
            pPlace->Command(WORKPLACE_CMD_Remove);
        // This is reached for a spared place too, so each hit, whatever comes of it, fills up
        // every dwarf.
        for (cDwarf* pDwarf : cDwarf::All())
            pDwarf->matLoad[MATERIAL_Dynamite] = MAX_LOAD;
    }
}

} // namespace

bool cWorkPlace::OverlapsCurView() const
{
    return pCurView->ShowsCells(x1, y1, x2, y2);
}

void cWorkPlace::MarkDirty() const
{
    MarkCellsDirty(x1, y1, x2, y2);
}

void cWorkPlace::MarkCellsDirty(int xLeft, int yTop, int xRight, int yBottom)
{
    for (cView* pView : cView::All()) {
        // Tiles are counted from the view's own first column and row: cell 12 in a view that
        // starts at column 10 is tile 2.
        if (!pView->bFrozen && pView->ShowsCells(xLeft, yTop, xRight, yBottom))
            pView->InvalidateTiles(xLeft - pView->nFirstCol, yTop - pView->nFirstRow,
                                   xRight - pView->nFirstCol, yBottom - pView->nFirstRow, true);
    }
}

void cWorkPlace::DrawAllOfType(int nLayer, WorkPlaceType nOfType)
{
    for (cWorkPlace* pPlace : AllOfType(nOfType)) {
        if (pPlace->OverlapsCurView())
            pPlace->Draw(nLayer);
    }
    // The chance of 1 in 10 is taken per call, thus per type and layer, not per frame. Random
    // comes last so that normal play and secondary views use up no draw. The strike waits until
    // the walk above has ended, as its commands may change the places.
    if (bDisasterMode && pCurView->bPrimary && Random(10) == 0)
        StrikeDisaster();
}

// The back layer draws the icons; any other mode erases them, since a place may have stopped waiting.
void cWorkPlace::DrawAllWaitIcons(int nMode)
{
    for (const WorkPlaceType nOfType : aTypesWithIcons) {
        for (cWorkPlace* pPlace : AllOfType(nOfType)) {
            const int x = pPlace->xWork;
            const int y = pPlace->yWork;
            if (!pCurView->ShowsCell(x, y))
                continue;
            // A place beyond Called draws nothing here, yet its cell goes on being erased until it
            // is complete.
            if (nMode == PLACE_LAYER_Back)
                DrawWaitIcon(*pPlace);
            else if (pPlace->nState != WORKPLACE_STATE_Complete)
                EraseCells({x, y, x, y});
        }
    }
}

void cWorkPlace::DrawAllFlags(int nLayer)
{
    for (cWorkPlace* pPlace : All()) {
        if ((pPlace->nSelected & MARK_AnyFrame) && pPlace->OverlapsCurView())
            pPlace->DrawFlag(nLayer);
    }
}

// A frame is erased before the world is drawn, and drawn over it.
void cWorkPlace::DrawFlag(int nLayer)
{
    if (!pCurView->bPrimary || !(nSelected & MARK_AnyFrame))
        return;
    // A place that is gone drops its other marks, so that its frame is wiped and not drawn again.
    if (IsGone())
        nSelected = MARK_Erase;
    // Pure erasing belongs to the back layer. MARK_Erase together with another mark is a redraw
    // and waits for the front layer.
    if (nLayer != (nSelected == MARK_Erase ? PLACE_LAYER_Back : PLACE_LAYER_Front))
        return;
    // The painter must take the marks before the next line clears MARK_Erase, which holds for one
    // pass only. After a pure erase no mark is left, and the place is skipped until it is marked
    // again.
    const cFramePainter painter(nSelected);
    nSelected &= ~MARK_Erase;

    // Without a shift the place lies on the grid and gets a box. For a growing place that box is
    // only the bottom row, y2.
    if (nType == WORKPLACE_PostIt)
        static_cast<cPostIt*>(this)->bRedraw = true; // it changes its colour instead
    else if (const std::optional<POINT> ptShift = GetFlagShift())
        painter.PaintOffGrid(x1, y1, *ptShift);
    else
        painter.PaintBox(x1, nType == WORKPLACE_Growing ? y2 : y1, x2, y2);
}

// Picks the sprite by direction, kind and tile pattern: kind 2 with pattern 3 gives 1000028
// forwards and 1000024 otherwise. Forwards the frame rises every 4 steps and stays at 5 from step
// 20 on. The other sprite lags two frames behind: it shows frame 0 up to step 11 and frame 1 from
// step 12.
const U8* cWorkPlace::GetProgressSprite(int x, int y, int nKind, bool bForward, int nStep)
{
    constexpr U32 SPRITE_OwnCell = 1000005;
    constexpr U32 SPRITE_NextCell = 1000001;
    const U32 nId = (bForward ? SPRITE_OwnCell : SPRITE_NextCell) + 10 * nKind + TilePattern(x, y);
    const int nFrame = bForward ? std::min(nStep / 4, 5) : std::max(nStep / 4 - 2, 0);
    return SpriteImage(FindSprite(nId), nFrame);
}
