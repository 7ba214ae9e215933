// cView, the renderer's state for one window onto the world. It needs no window to be drawn.
//
// The back buffer holds a window of whole tiles in which the view lies at (nOffsetX, nOffsetY). Tile
// (c, r) of that window is the map's cell (nFirstCol + c, nFirstRow + r).
#pragma once

#include "core/ring_list.h"
#include "gfx/occluder.h"
#include "storage/library_format.h"

#include <vector>

class cInfo;
class cViewWindow;

class cView : public cManaged, public cRingList<cView> {
public:
    static inline cView* pFirst = nullptr;
    static auto All() { return Walk(pFirst); }
    static cView* Primary(); // null when there is none

    // World pixels.
    S32 nScrollX;
    S32 nScrollY;
    S32 nTargetX;
    S32 nTargetY;
    S32 nWidth;
    S32 nHeight;

    // The tile window.
    S32 nFirstCol = 0;
    S32 nFirstRow = 0;
    S32 nTilesX = 0;
    S32 nTilesY = 0;
    S32 nLastCol = 0;
    S32 nLastRow = 0;
    S32 nOffsetX = 0;
    S32 nOffsetY = 0;

    cInfo* pFollow = nullptr; // kept centred
    cInfo* pTrack = nullptr;  // kept inside a margin, in a temple
    S32 nClampCol = -1;       // a column and a row that must stay in sight
    S32 nClampRow = -1;
    S32 nDeltaX = 0; // scrolling asked for since the last frame
    S32 nDeltaY = 0;

    cBuffer<U8*> scrLine; // the back buffer's rows
    HBITMAP hBitmap;
    U8* pBits = nullptr;
    HWND hViewWnd;
    cViewWindow* pWindow = nullptr;

    bool bFrozen = false;    // neither rendered nor presented
    bool bDrawn = false;     // the back buffer holds a whole frame
    bool bPresentAll = true; // the next flush shows the whole view
    bool bPrimary = false;   // the main view
    bool bMoved = true;      // scrolled since the last frame

    cView(int x, int y, int nViewWidth, int nViewHeight);
    ~cView();

    void MakeCurrent();
    void Freeze(bool bFreeze);
    void ForceRedraw();

    // Scrolling takes effect in the next UpdateScroll.
    void ScrollTo(int x, int y);
    void ScrollBy(int dx, int dy);
    void CenterOn(int x, int y);
    void CenterOnObject(const cInfo* pObject);
    void EnsureVisible(int x, int y);
    void SetClamp(int nCol, int nRow);
    void SetFollow(cInfo* pObject) { pFollow = pObject; }
    void SetTrack(cInfo* pObject) { pTrack = pObject; }
    void TrackIfVisible(cInfo* pObject);
    void UpdateScroll();
    void UpdateTileWindow();

    // In the map's cells; boxes include their last column and row.
    bool ShowsCell(int x, int y) const { return ShowsCells(x, y, x, y); }
    bool ShowsCells(int x1, int y1, int x2, int y2) const
    {
        return x2 >= nFirstCol && x1 <= nLastCol && y2 >= nFirstRow && y1 <= nLastRow;
    }

    // In the back buffer's pixels.
    POINT ToBuffer(POINT ptWorld) const
    {
        return {ptWorld.x - nFirstCol * TILE_SIZE, ptWorld.y - nFirstRow * TILE_SIZE};
    }
    bool ShowsSprite(int x, int y) const
    {
        return x > nOffsetX - TILE_SIZE && x < nOffsetX + nWidth && y > nOffsetY - TILE_SIZE &&
               y < nOffsetY + nHeight;
    }
    RECT ClipToBuffer(int x, int y, int cx, int cy) const; // all zero when nothing is left

    // In tiles of the window. One that lies outside is never flagged, and flagging it does nothing.
    // A dirty tile needs its terrain drawn; an updated one has changed in this frame.
    bool HasTile(int c, int r) const { return c >= 0 && c < nTilesX && r >= 0 && r < nTilesY; }
    bool IsTileDirty(int c, int r) const { return HasTile(c, r) && pDirty[TileIndex(c, r)]; }
    bool IsTileUpdated(int c, int r) const { return HasTile(c, r) && pUpdated[TileIndex(c, r)]; }
    bool IsTileChanged(int c, int r) const { return IsTileDirty(c, r) || IsTileUpdated(c, r); }
    POINT CellOfTile(int c, int r) const; // wrapped into the map
    void InvalidateTiles(int c1, int r1, int c2, int r2, bool bReport);
    void MarkTileUpdated(int c, int r) { MarkTilesUpdated(c, r, c, r); }
    void MarkTilesUpdated(int c1, int r1, int c2, int r2);
    void MarkTileRedrawn(int c, int r); // updated and no longer dirty
    cOccluder& CacheEntry(int c, int r) { return pTileCache[TileIndex(c, r)]; }

    template <class Visit>
    void ForEachTile(Visit visit) const
    {
        for (int r = 0; r < nTilesY; ++r)
            for (int c = 0; c < nTilesX; ++c)
                visit(c, r);
    }

    // Invalidates the tiles around every cell whose light has changed.
    void DetectChanges(bool bReport);

    // These need every kind of object, and so are defined in scene/.
    void Render();
    void Present();
    cInfo* ObjectAt(int x, int y, const cInfo* pHint) const; // view pixels; pHint is chosen last

private:
    std::vector<U8> pCellShadow; // the light last seen in and around the tile window
    std::vector<U8> pDirty;
    std::vector<U8> pUpdated;
    std::vector<cOccluder> pTileCache;

    int TileIndex(int c, int r) const { return r * nTilesX + c; }
    void FlagTiles(std::vector<U8>& aFlags, int c1, int r1, int c2, int r2) const;
    void SetTileCounts(bool bAnyOffset);
    void UpdateTarget();
    void TrackObject();
    void DrawFrame();
    void DrawOneOffFrame();
};

// What all drawing goes to (cView::MakeCurrent).
inline cView* pCurView = nullptr;
inline U8** pCurScrLine = nullptr;
