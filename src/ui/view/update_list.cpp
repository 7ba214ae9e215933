/*
 * Collects the changed rectangles of a view and reduces them to a few for blitting. Add folds a
 * new one into those it overlaps in the same band, and TakeMerged sorts the rest, joins them
 * sideways, trims overlaps and joins them downwards. A rectangle that has been used up is emptied,
 * not erased, so the running pass keeps its place; later steps drop it.
 */
#include "ui/view/update_list.h"

#include "platform/rect.h"
#include "storage/library_format.h"

#include <tuple>
#include <utility>

namespace {

// A gap up to this size costs less than a second blit.
constexpr int JOIN_GapX = 16;
constexpr int JOIN_GapY = 8;

bool InSameBand(const RECT& rcOne, const RECT& rcOther)
{
    return rcOne.top == rcOther.top && rcOne.bottom == rcOther.bottom;
}

bool SpansWidthOf(const RECT& rcWide, const RECT& rc)
{
    return !IsRectEmpty(rcWide) && rcWide.left <= rc.left && rcWide.right >= rc.right;
}

} // namespace

void cUpdateList::Add(RECT rcNew)
{
    RECT* pFree = nullptr;
    for (RECT& rc : aRects) {
        if (!IsRectEmpty(rc) && RectContains(rc, rcNew))
            return;
        // The grown rcNew is compared with the remaining entries only. If a later one contains it,
        // the early return loses nothing, as that one covers all it has absorbed.
        if (RectContains(rcNew, rc) || (InSameBand(rc, rcNew) && RectsOverlap(rc, rcNew)))
            rcNew = UnionRect(rcNew, std::exchange(rc, {}));
        if (IsRectEmpty(rc))
            pFree = &rc;
    }
    if (pFree)
        *pFree = rcNew;
    else
        aRects.push_back(rcNew);
}

std::vector<RECT> cUpdateList::TakeMerged()
{
    SortAndDropEmpty();
    JoinAlongBands();
    CutOverlaps();
    // Trimming moves top edges and can turn a fully covered rectangle inside out, so the order is
    // restored and such ones dropped before the next join.
    SortAndDropEmpty();
    JoinAcrossRows();
    std::erase_if(aRects, IsRectEmpty);
    return std::exchange(aRects, {});
}

void cUpdateList::SortAndDropEmpty()
{
    std::erase_if(aRects, IsRectEmpty);
    std::ranges::stable_sort(aRects, {}, [](const RECT& rc) { return std::tuple(rc.top, rc.left); });
}

void cUpdateList::JoinAlongBands()
{
    RECT* pLast = nullptr;
    for (RECT& rc : aRects) {
        // With a right edge at 100, a neighbour starting at 116 is joined and one at 117 is not.
        if (pLast && InSameBand(*pLast, rc) && rc.left - JOIN_GapX <= pLast->right)
            *pLast = UnionRect(*pLast, std::exchange(rc, {}));
        else
            pLast = &rc;
    }
}

// An edge between two tile lines gives way to the nearest rectangle that covers it.
void cUpdateList::CutOverlaps()
{
    for (auto pRect = aRects.begin(); pRect != aRects.end(); ++pRect) {
        const auto pAbove = std::find_if(std::reverse_iterator(pRect), aRects.rend(), [&](const RECT& rc) {
            return SpansWidthOf(rc, *pRect) && rc.top <= pRect->top && rc.bottom > pRect->top;
        });
        if (pRect->top % TILE_SIZE != 0 && pAbove != aRects.rend())
            pRect->top = pAbove->bottom;
    }
    for (auto pRect = aRects.rbegin(); pRect != aRects.rend(); ++pRect) {
        // The base of a reverse iterator is the element after it, so the search starts just below
        // pRect.
        const auto pBelow = std::find_if(pRect.base(), aRects.end(), [&](const RECT& rc) {
            return SpansWidthOf(rc, *pRect) && rc.top < pRect->bottom && rc.bottom >= pRect->bottom;
        });
        if (pRect->bottom % TILE_SIZE != 0 && pBelow != aRects.end())
            pRect->bottom = pBelow->top;
    }
}

// In sorted order one pass finds every rectangle that a growing one comes to reach.
void cUpdateList::JoinAcrossRows()
{
    for (auto pUpper = aRects.begin(); pUpper != aRects.end(); ++pUpper) {
        for (auto pLower = pUpper + 1; pLower != aRects.end() && !IsRectEmpty(*pUpper); ++pLower) {
            if (pLower->left == pUpper->left && pLower->right == pUpper->right &&
                pLower->top <= pUpper->bottom + JOIN_GapY)
                *pUpper = UnionRect(*pUpper, std::exchange(*pLower, {}));
        }
    }
}
