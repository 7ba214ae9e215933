// Placing a workplace with the mouse: where its site lies, whether it may be built there, and the commit.
#include "ui/view/view_window.h"

#include "colony/places/bridge.h"
#include "colony/places/cave.h"
#include "colony/places/dig.h"
#include "colony/places/house.h"
#include "colony/places/ladder.h"
#include "colony/places/lift.h"
#include "colony/places/mine.h"
#include "colony/places/plantation.h"
#include "colony/places/post_it.h"
#include "colony/places/sign.h"
#include "core/locks.h"
#include "gfx/screen.h"
#include "ui/framework/bitmaps.h"
#include "ui/main/build_commands.h"
#include "ui/main/main_window.h"

#include <cstdlib>
#include <span>
#include <utility>

namespace {

// The frames stand side by side in one bitmap, in the order of CursorFrame: invalid, valid, mask.
constexpr int CURSOR_FRAMES = 3;
constexpr int LONG_DRAG = 32;      // pixels; the release of a longer one commits
constexpr int RECHECK_Period = 10; // timer ticks

// Pairs the command of the first click with the one that then drags the site out. A lock holds the
// far end in the anchor's column or row.
struct SecondStage {
    Command nFirstCommand;
    Command nCommand;
    bool bLockColumn;
    bool bLockRow;
};
constexpr SecondStage aSecondStages[] = {
    {CMD_BUILD_BRIDGE, CMD_DRAG_BRIDGE, false, true},
    {CMD_BUILD_CAVE, CMD_DRAG_CAVE, false, false},
    {CMD_BUILD_TUNNEL, CMD_DRAG_TUNNEL, false, true},
    {CMD_BUILD_LADDER, CMD_DRAG_LADDER, true, false},
};

// The top right pixel has the colour of the mask's background, the top left that of the images'.
void WhitenAndBlacken(std::span<U8> aPixels, int nWidth)
{
    // Both colours are read before the loop, which overwrites the very pixels they come from.
    const U8 nToWhite = aPixels[nWidth - 1];
    const U8 nToBlack = aPixels[0];
    for (U8& nPixel : aPixels)
        nPixel = nPixel == nToWhite ? COLOUR_White : nPixel == nToBlack ? COLOUR_Black : nPixel;
}

// The overlay is combined with palette indices, so the cache keeps its picture as a WinG bitmap.
HBITMAP LoadCursorPicture(int nId)
{
    if (const HBITMAP hCached = FindCachedBitmap(nId))
        return hCached;
    const HBITMAP hLoaded = LoadGfxBitmap(nId);
    const SIZE size = GetBitmapSize(hLoaded);
    U8* pBits = nullptr;
    const HBITMAP hPicture = hLoaded ? CreateWinGBitmap(size.cx, size.cy, &pBits) : nullptr;
    if (!hPicture)
        return nullptr;

    const cSelection bitmap(hdcWinG, hPicture);
    DrawBitmap(hdcWinG, 0, 0, hLoaded);
    WhitenAndBlacken({pBits, std::size_t(size.cx) * size.cy}, size.cx);
    DeleteObject(hLoaded);
    return ReplaceCachedBitmap(nId, hPicture, false);
}

// A work's length is a signed byte, and one cell alone is none.
bool IsWorkLength(int nDistance)
{
    // The distance is signed, so -128 to 127 pass except 0: from column 40 a drag may reach column
    // 167, but not 168.
    return nDistance != 0 && std::in_range<S8>(nDistance);
}

// The CMD_BUILD_ commands test the anchor cell alone, the CMD_DRAG_ ones a signed length from it.
// Bridge and tunnel ignore dy and a ladder ignores dx, since the locks keep those at 0.
bool IsDraggedSitePossible(int nCommand, POINT ptFrom, POINT ptTo)
{
    const auto [x, y] = ptFrom;
    const auto [dx, dy] = ptTo - ptFrom;
    switch (nCommand) {
    case CMD_BUILD_BRIDGE: return cBridgePlace::IsPossible(x, y, 0, false);
    case CMD_BUILD_CAVE: return cCavePlace::IsPossible(x, y, 0, 0, false);
    case CMD_BUILD_TUNNEL: return cDigPlace::IsPossible(0, x, y, 0, false);
    case CMD_BUILD_LADDER: return cLadderPlace::IsPossible(x, y, 0, false);
    case CMD_DRAG_BRIDGE: return IsWorkLength(dx) && cBridgePlace::IsPossible(x, y, dx, false);
    case CMD_DRAG_CAVE:
        return IsWorkLength(dx) && IsWorkLength(dy) && cCavePlace::IsPossible(x, y, dx, dy, false);
    case CMD_DRAG_TUNNEL:
        return IsWorkLength(dx) && cDigPlace::IsPossible(WORKPLACE_DigHorz, x, y, dx, false);
    case CMD_DRAG_LADDER: return IsWorkLength(dy) && cLadderPlace::IsPossible(x, y, dy, false);
    default: return false;
    }
}

// Only a house is tested with its whole rectangle; the other kinds get just the top left cell.
bool IsFootprintPossible(int nCommand, const RECT& rcCells)
{
    const auto [x, y, xLast, yLast] = rcCells;
    if (IsHouseCommand(nCommand))
        return cHousePlace::IsPossible(x, y, xLast, yLast, FindBuildPair(nCommand), false);
    if (IsPlantationCommand(nCommand))
        return cGrowingPlace::IsPossible(FindBuildPair(nCommand), x, y, false);
    switch (nCommand) {
    case CMD_BUILD_LIFT: return cLiftPlace::IsPossible(x, y, false, false);
    case CMD_BUILD_MINE: return cMiningPlace::IsPossible(x, y, false);
    case CMD_BUILD_NOTE: return cPostIt::IsPossible(x, y, nullptr);
    case CMD_BUILD_PINNED_NOTE: return pMainWindow && cPostIt::IsPossible(x, y, pMainWindow->pPinTarget);
    case CMD_BUILD_SIGN: return cSign::IsPossible(x, y, false);
    default: return false;
    }
}

} // namespace

bool cViewWindow::BeginPlacement(int nCommand)
{
    bSecondStage = false;
    return StartPlacement(nCommand, false);
}

// With bFresh the anchor follows the mouse until a click. Without it the anchor of the previous
// stage stays fixed, and the mouse moves the far end.
bool cViewWindow::BeginAreaPlacement(int nCommand, bool bFresh)
{
    bSecondStage = !bFresh;
    return StartPlacement(nCommand, true);
}

bool cViewWindow::StartPlacement(int nCommand, bool bArea)
{
    bPlacementValid = false;
    if (!hCompose || !hSaveUnder)
        return false;
    // This also empties rcPlacePixels, so with a view RefreshPlacement below finds the site moved,
    // checks it and invalidates it.
    EndPlacement();

    const cLockGuard lock(ViewLock);
    hPicture = LoadCursorPicture(nCommand + CMD_PLACE_OFFSET);
    if (!hPicture)
        return false;
    const SIZE size = GetBitmapSize(hPicture);
    // A picture six tiles wide and one high gives frames two tiles wide, and so a footprint of 2
    // by 1 cells.
    nPictureFrameWidth = size.cx / CURSOR_FRAMES;
    nPictureHeight = size.cy;
    szFootprint = {nPictureFrameWidth / TILE_SIZE, nPictureHeight / TILE_SIZE};
    nPlaceCommand = nCommand;
    bPlacing = !bArea;
    bAreaPlacing = bArea;
    // PresentPart refreshes the compose bitmap only during a placement, so it is filled whole
    // before an overlay is drawn on it.
    if (pView && pView->bDrawn)
        CopyToCompose(rcClient);
    RefreshPlacement();
    return true;
}

// Leaves ptAnchorCell, bSecondStage and nPlaceCommand as they are, because OnPlacementClick and
// the second stage still need them afterwards.
void cViewWindow::EndPlacement()
{
    const cLockGuard lock(ViewLock);
    hPicture = nullptr;
    bPlacing = bAreaPlacing = bOverlaySuppressed = false;
    rcPlaceCells = {};
    const RECT rcOld = std::exchange(rcPlacePixels, {});
    if (!IsRectEmpty(rcOld)) {
        // Erasing is requested because OnPaint draws nothing once the placement flags are off;
        // OnEraseBackground then copies the back buffer.
        InvalidateRect(hWnd, &rcOld, true);
        UpdateWindow(hWnd);
    }
}

// Centred on the mouse sideways, and standing in its row.
RECT cViewWindow::FootprintCells() const
{
    const auto [nCols, nRows] = szFootprint;
    // Three columns shift the site left by one tile, so the mouse is in the middle one. Two shift
    // it by half a tile: in the left half of column 10 the site is 9 to 10, in the right half 10
    // to 11.
    int x = (ptMouse.x + pView->nOffsetX - (nCols - 1) * TILE_SIZE / 2) / TILE_SIZE + pView->nFirstCol;
    const int y = (ptMouse.y + pView->nOffsetY - (nRows - 1) * TILE_SIZE) / TILE_SIZE + pView->nFirstRow;
    // A result of 0 means that no column was found, and the lift stays under the mouse.
    if (nPlaceCommand == CMD_BUILD_LIFT && pMapCells) {
        if (const int xShaft = cLiftPlace::FindNearestColumn(x, y, pView.get()))
            x = xShaft;
    }
    return {x, y, x + nCols - 1, y + nRows - 1};
}

// True when the site has moved, on the map or on the screen.
bool cViewWindow::UpdatePlacement()
{
    if (!pView || !IsPlacing())
        return false;
    UpdateCursorCell();
    ptEndCell = ptCursorCell;
    if (bSecondStage)
        ApplyPlacementLocks();
    else
        ptAnchorCell = ptCursorCell;

    // The far end may lie left of the anchor or above it. The rectangle is put in order, while the
    // two points keep the direction for CheckPlacement.
    RECT rcCells = {std::min(ptAnchorCell.x, ptEndCell.x), std::min(ptAnchorCell.y, ptEndCell.y),
                    std::max(ptAnchorCell.x, ptEndCell.x), std::max(ptAnchorCell.y, ptEndCell.y)};
    if (bPlacing) {
        rcCells = FootprintCells();
        ptAnchorCell = TopLeft(rcCells);
    }
    // The last cell is part of the site, hence the + 1: columns 4 to 6 span three tiles.
    const RECT rcWorld = {rcCells.left * TILE_SIZE, rcCells.top * TILE_SIZE, (rcCells.right + 1) * TILE_SIZE,
                          (rcCells.bottom + 1) * TILE_SIZE};
    const RECT rcPixels = OffsetRect(rcWorld, -pView->nScrollX, -pView->nScrollY);

    // Both are compared, since a scroll by whole tiles changes the cells under a resting mouse but
    // not the pixels, and a smaller one may change only the pixels.
    const bool bMoved = rcCells != rcPlaceCells || rcPixels != rcPlacePixels;
    rcPlaceCells = rcCells;
    rcPlacePixels = rcPixels;
    return bMoved;
}

void cViewWindow::ApplyPlacementLocks()
{
    // With the row locked, a drag from (10, 5) to (17, 8) ends at (17, 5), which gives a length of
    // 7.
    if (bLockColumn)
        ptEndCell.x = ptAnchorCell.x;
    if (bLockRow)
        ptEndCell.y = ptAnchorCell.y;
}

bool cViewWindow::CheckPlacement() const
{
    if (!pView || !pMapCells)
        return false;
    return bAreaPlacing ? IsDraggedSitePossible(nPlaceCommand, ptAnchorCell, ptEndCell)
                        : IsFootprintPossible(nPlaceCommand, rcPlaceCells);
}

// Moves the overlay to the mouse.
void cViewWindow::RefreshPlacement()
{
    const cLockGuard lock(ViewLock);
    const RECT rcOld = rcPlacePixels;
    if (!UpdatePlacement())
        return;
    bPlacementValid = CheckPlacement();
    // The old place is included so that the same repaint removes the overlay there.
    const RECT rcBoth = UnionRect(rcOld, rcPlacePixels);
    InvalidateRect(hWnd, &rcBoth, false);
}

void cViewWindow::OnPlacementMove(bool bLeftHeld)
{
    const POINT ptDrag = ptMouse - ptLeftDown;
    const bool bLongDrag = bLeftHeld && std::max(std::abs(ptDrag.x), std::abs(ptDrag.y)) > LONG_DRAG;
    RefreshPlacement();
    // Needs the far end that RefreshPlacement has just set: with a locked row, a long drag
    // straight down leaves it on the anchor and commits nothing.
    if (bSecondStage && bLongDrag && ptEndCell != ptAnchorCell)
        bCommitOnRelease = true;
}

void cViewWindow::OnPlacementClick()
{
    RefreshPlacement();
    // The world may have changed since bPlacementValid was stored, so the site is checked afresh.
    // This and bFirstStage must come before EndPlacement, which clears bAreaPlacing. An impossible
    // site just ends the placement.
    const bool bValid = CheckPlacement();
    const bool bFirstStage = bAreaPlacing && !bSecondStage;
    EndPlacement();
    if (bValid && bFirstStage)
        EnterSecondStage();
    else if (bValid)
        TellParent(WM_COMMAND, nPlaceCommand + CMD_PLACE_OFFSET, ToParam(this));
}

void cViewWindow::EnterSecondStage()
{
    const auto* pStage = std::ranges::find(aSecondStages, nPlaceCommand, &SecondStage::nFirstCommand);
    if (pStage == std::end(aSecondStages))
        return;
    // The locks must be set first, because BeginAreaPlacement already applies them when it
    // refreshes the site.
    bLockColumn = pStage->bLockColumn;
    bLockRow = pStage->bLockRow;
    BeginAreaPlacement(pStage->nCommand, false);
}

// The world changes under a resting mouse too.
void cViewWindow::OnPlacementTimer()
{
    if (--nRecheckCountdown > 0)
        return;
    nRecheckCountdown = RECHECK_Period;
    const cLockGuard lock(ViewLock);
    const bool bValid = CheckPlacement();
    // Validity only changes the overlay's colours, so nothing is repainted until the answer flips.
    if (std::exchange(bPlacementValid, bValid) != bValid)
        InvalidateRect(hWnd, &rcPlacePixels, true);
}

// For the time of a drag scroll, which must keep a locked column or row in sight.
void cViewWindow::SuppressOverlay()
{
    const cLockGuard lock(ViewLock);
    bOverlaySuppressed = true;
    InvalidateRect(hWnd, &rcPlacePixels, false);
    UpdateWindow(hWnd);
    // A clamp of -1 leaves that axis free; EndDragScroll releases both.
    if (pView && bSecondStage)
        pView->SetClamp(bLockColumn ? ptAnchorCell.x : -1, bLockRow ? ptAnchorCell.y : -1);
}

void cViewWindow::RecheckOverlay()
{
    if (!IsPlacing())
        return;
    bOverlaySuppressed = bDragScrolling;
    RefreshPlacement();
    // Needed even if the site has not moved, when RefreshPlacement invalidates nothing but the
    // overlay may have just come back.
    InvalidateRect(hWnd, &rcPlacePixels, false);
}
