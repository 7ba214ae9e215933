// Arithmetic on points and rectangles. Every function returns its result and changes no argument.
#pragma once

#include "platform/types.h"

#include <algorithm>

constexpr POINT operator+(POINT ptOne, POINT ptOther)
{
    return {ptOne.x + ptOther.x, ptOne.y + ptOther.y};
}

constexpr POINT operator-(POINT ptOne, POINT ptOther)
{
    return {ptOne.x - ptOther.x, ptOne.y - ptOther.y};
}

constexpr RECT RectAt(S32 x, S32 y, S32 nWidth, S32 nHeight)
{
    return {x, y, x + nWidth, y + nHeight};
}

constexpr POINT TopLeft(const RECT& rc)
{
    return {rc.left, rc.top};
}

constexpr bool IsRectEmpty(const RECT& rc)
{
    return rc.right <= rc.left || rc.bottom <= rc.top;
}

constexpr bool PtInRect(const RECT& rc, POINT pt)
{
    return pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom;
}

[[nodiscard]] constexpr RECT OffsetRect(const RECT& rc, S32 dx, S32 dy)
{
    return {rc.left + dx, rc.top + dy, rc.right + dx, rc.bottom + dy};
}

[[nodiscard]] constexpr RECT InflateRect(const RECT& rc, S32 dx, S32 dy)
{
    return {rc.left - dx, rc.top - dy, rc.right + dx, rc.bottom + dy};
}

// All zero if the two have nothing in common.
[[nodiscard]] constexpr RECT IntersectRect(const RECT& rcOne, const RECT& rcOther)
{
    const RECT rc = {std::max(rcOne.left, rcOther.left), std::max(rcOne.top, rcOther.top),
                     std::min(rcOne.right, rcOther.right), std::min(rcOne.bottom, rcOther.bottom)};
    return IsRectEmpty(rc) ? RECT{} : rc;
}

// An empty rectangle adds nothing.
[[nodiscard]] constexpr RECT UnionRect(const RECT& rcOne, const RECT& rcOther)
{
    if (IsRectEmpty(rcOne) || IsRectEmpty(rcOther))
        return !IsRectEmpty(rcOne) ? rcOne : !IsRectEmpty(rcOther) ? rcOther : RECT{};
    return {std::min(rcOne.left, rcOther.left), std::min(rcOne.top, rcOther.top),
            std::max(rcOne.right, rcOther.right), std::max(rcOne.bottom, rcOther.bottom)};
}

constexpr bool RectsOverlap(const RECT& rcOne, const RECT& rcOther)
{
    return !IsRectEmpty(IntersectRect(rcOne, rcOther));
}

constexpr bool RectContains(const RECT& rcOuter, const RECT& rcInner)
{
    return rcInner.left >= rcOuter.left && rcInner.top >= rcOuter.top && rcInner.right <= rcOuter.right &&
           rcInner.bottom <= rcOuter.bottom;
}
