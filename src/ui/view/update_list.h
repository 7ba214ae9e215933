// The rectangles of a view that have changed since it was last shown, merged into few blits.
#pragma once

#include "platform/types.h"

#include <vector>

class cUpdateList {
public:
    void Add(RECT rcNew);
    void Clear() { aRects.clear(); }

    // Empties the list. What it returns covers all that was added, and may cover small gaps between.
    std::vector<RECT> TakeMerged();

private:
    void SortAndDropEmpty();
    void JoinAlongBands();
    void CutOverlaps();
    void JoinAcrossRows();

    std::vector<RECT> aRects; // an empty one is a free slot
};
