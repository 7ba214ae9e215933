// A set of pixels, as rectangles that don't overlap.
#pragma once

#include "platform/rect.h"

#include <vector>

class cRegion {
public:
    cRegion() = default;
    explicit cRegion(const RECT& rc) { Add(rc); }

    bool IsEmpty() const { return aRects.empty(); }
    RECT Bounds() const;
    auto begin() const { return aRects.begin(); }
    auto end() const { return aRects.end(); }

    void Add(const RECT& rc);
    // For what is to be drawn again, where too much does no harm: many pieces become their bounds.
    void AddRoughly(const RECT& rc);
    void Subtract(const RECT& rc);
    void Subtract(const cRegion& other);
    void Intersect(const RECT& rc);
    void Intersect(const cRegion& other);
    void Offset(POINT ptBy);

private:
    std::vector<RECT> aRects;
};
