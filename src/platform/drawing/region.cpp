/*
 * Does set arithmetic on pixels with lists of rectangles. Each operation leaves the rectangles
 * non-empty and free of overlaps, and the drawing code relies on that to touch a pixel once.
 * Subtract does the splitting, and Add uses it to make room for the new rectangle before appending
 * it.
 */
#include "platform/drawing/region.h"

namespace {

constexpr std::size_t MOST_ROUGH_PIECES = 32;

} // namespace

RECT cRegion::Bounds() const
{
    RECT rcBounds;
    for (const RECT& rc : aRects)
        rcBounds = UnionRect(rcBounds, rc);
    return rcBounds;
}

void cRegion::Add(const RECT& rc)
{
    if (IsRectEmpty(rc) || std::ranges::any_of(aRects, [&](auto& rcOwn) { return RectContains(rcOwn, rc); }))
        return;
    Subtract(rc);
    aRects.push_back(rc);
}

void cRegion::AddRoughly(const RECT& rc)
{
    Add(rc);
    // The 33rd piece triggers this, which bounds the cost of later operations.
    if (aRects.size() > MOST_ROUGH_PIECES)
        aRects = {Bounds()};
}

// Splits each rectangle that is hit into the strips above, left of, right of and below the hole.
// Taking (2, 2, 4, 4) from (0, 0, 10, 10) leaves (0, 0, 10, 2), (0, 2, 2, 4), (4, 2, 10, 4) and
// (0, 4, 10, 10). Strips without area are erased at the end.
void cRegion::Subtract(const RECT& rc)
{
    // The count is fixed beforehand: strips appended here already lie outside rc and need no
    // visit.
    for (std::size_t nAt = 0, nCount = aRects.size(); nAt < nCount; ++nAt) {
        // A copy, since push_back may move the elements.
        const RECT rcOwn = aRects[nAt];
        const RECT rcHole = IntersectRect(rcOwn, rc);
        if (IsRectEmpty(rcHole))
            continue;
        aRects[nAt] = {rcOwn.left, rcOwn.top, rcOwn.right, rcHole.top};
        aRects.push_back({rcOwn.left, rcHole.top, rcHole.left, rcHole.bottom});
        aRects.push_back({rcHole.right, rcHole.top, rcOwn.right, rcHole.bottom});
        aRects.push_back({rcOwn.left, rcHole.bottom, rcOwn.right, rcOwn.bottom});
    }
    std::erase_if(aRects, IsRectEmpty);
}

void cRegion::Subtract(const cRegion& other)
{
    for (const RECT& rc : other)
        Subtract(rc);
}

void cRegion::Intersect(const RECT& rc)
{
    for (RECT& rcOwn : aRects)
        rcOwn = IntersectRect(rcOwn, rc);
    std::erase_if(aRects, IsRectEmpty);
}

void cRegion::Intersect(const cRegion& other)
{
    std::vector<RECT> aCommon;
    for (const RECT& rcOwn : aRects) {
        for (const RECT& rcOther : other) {
            if (RectsOverlap(rcOwn, rcOther))
                aCommon.push_back(IntersectRect(rcOwn, rcOther));
        }
    }
    aRects = std::move(aCommon);
}

void cRegion::Offset(POINT ptBy)
{
    for (RECT& rc : aRects)
        rc = OffsetRect(rc, ptBy.x, ptBy.y);
}
