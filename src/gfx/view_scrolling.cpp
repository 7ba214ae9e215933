// Where a view looks: scroll requests, followed objects and the map's limits.
#include "gfx/view.h"

#include "core/modes.h"
#include "gfx/hooks.h"
#include "gfx/tiles.h"
#include "world/grid.h"
#include "world/info.h"

#include <algorithm>

namespace {

// An object is tracked once it is this far inside the view, and re-centred when it is this near an edge.
constexpr SIZE TRACK_StartMargin = {80, 60};
// Smaller than the start margin, so that a newly tracked object does not re-centre the view at
// once. In a view 640 wide at scroll 0, tracking starts between x = 80 and 560, and re-centring
// waits until x is below 40 or above 600.
constexpr SIZE TRACK_CentreMargin = {40, 30};

bool IsInside(int nPos, int nStart, int nLength, int nMargin)
{
    return nPos >= nStart + nMargin && nPos <= nStart + nLength - nMargin;
}

// One frame scrolls at most two thirds of the view.
int TakeDelta(S32& nDelta, int nLength)
{
    const int nLimit = 2 * nLength / 3;
    // What exceeds the limit is dropped, not kept for the next frame: with a length of 600, a
    // request for 1000 scrolls 400 and leaves 0.
    return std::clamp(std::exchange(nDelta, 0), -nLimit, nLimit);
}

int KeepCellInSight(int nTarget, int nCell, int nLength)
{
    const int nCentre = nCell * TILE_SIZE + TILE_SIZE / 2;
    // The cell's centre must lie between the view's two edges: for a centre at 1000 and a length
    // of 600, the target stays within 400 to 1000. Cell 0 counts as no clamp, just like -1.
    return nCell > 0 ? std::clamp(nTarget, nCentre - nLength, nCentre) : nTarget;
}

// Not std::clamp: a view may be larger than the map.
int KeepOnMap(int nTarget, int nMapCells, int nTiles)
{
    // With a view larger than the map the upper limit is negative, and it wins because std::min
    // comes last.
    return std::min(std::max(nTarget, 0), (nMapCells - nTiles) * TILE_SIZE);
}

} // namespace

void cView::ScrollTo(int x, int y)
{
    nTargetX = x;
    nTargetY = y;
}

void cView::ScrollBy(int dx, int dy)
{
    nDeltaX += dx;
    nDeltaY += dy;
}

void cView::CenterOn(int x, int y)
{
    ScrollTo(x - nWidth / 2, y - nHeight / 2);
}

void cView::CenterOnObject(const cInfo* pObject)
{
    const POINT pt = pObject->GetPos();
    CenterOn(pt.x, pt.y);
}

void cView::EnsureVisible(int x, int y)
{
    const bool bInSight =
        IsInside(x, nScrollX, nWidth - 1, TILE_SIZE) && IsInside(y, nScrollY, nHeight - 1, TILE_SIZE);
    if (!bInSight && !IsRightDragScrolling())
        CenterOn(x, y);
}

void cView::SetClamp(int nCol, int nRow)
{
    nClampCol = nCol;
    nClampRow = nRow;
}

void cView::TrackIfVisible(cInfo* pObject)
{
    if (pObject == pTrack)
        return;
    // The old object is let go even if the new one turns out to be too near the edge to be
    // tracked.
    pTrack = nullptr;
    if (!pObject)
        return;
    const POINT pt = pObject->GetPos();
    if (IsInside(pt.x, nScrollX, nWidth, TRACK_StartMargin.cx) &&
        IsInside(pt.y, nScrollY, nHeight, TRACK_StartMargin.cy))
        pTrack = pObject;
}

void cView::TrackObject()
{
    // UpdateTarget has already added the deltas, so any difference here comes from a scroll
    // request, and that ends the tracking.
    const bool bPlayerScrolled = nTargetX != nScrollX || nTargetY != nScrollY;
    if (bPlayerScrolled) {
        pTrack = nullptr;
        return;
    }
    const POINT pt = pTrack->GetPos();
    if (!IsInside(pt.x, nScrollX, nWidth, TRACK_CentreMargin.cx))
        nTargetX = pt.x - nWidth / 2;
    if (!IsInside(pt.y, nScrollY, nHeight, TRACK_CentreMargin.cy))
        nTargetY = pt.y - nHeight / 2;
}

void cView::UpdateTarget()
{
    // The deltas are taken even when a followed object then overrides the target; otherwise they
    // would pile up and make the view jump later.
    nTargetX += TakeDelta(nDeltaX, nWidth);
    nTargetY += TakeDelta(nDeltaY, nHeight);
    if (pFollow)
        CenterOnObject(pFollow);
    else if (bPrimary && pTrack && bJrMode)
        TrackObject();
    // The map's limit is applied last and so wins over the cell that should stay in sight.
    nTargetX = KeepOnMap(KeepCellInSight(nTargetX, nClampCol, nWidth), nMapWidth, nTilesX);
    nTargetY = KeepOnMap(KeepCellInSight(nTargetY, nClampRow, nHeight), nMapHeight, nTilesY);
}

void cView::UpdateScroll()
{
    const int nOldCol = nFirstCol;
    const int nOldRow = nFirstRow;
    UpdateTarget();
    if (nTargetX != nScrollX || nTargetY != nScrollY)
        bMoved = true;
    nScrollX = nTargetX;
    nScrollY = nTargetY;
    UpdateTileWindow();

    // Scrolling within a tile changes only the offset and leaves the cache in place. When the
    // first column goes from 10 to 12, dx is -2 and tile c takes over the entry of tile c + 2.
    if (nFirstCol != nOldCol || nFirstRow != nOldRow) {
        gfxScrollTileCache(this, nOldCol - nFirstCol, nOldRow - nFirstRow);
        ForceRedraw();
    }
}
