// Which object lies under a pixel of a view.
#include "colony/creatures/dwarf.h"
#include "colony/places/workplace.h"
#include "gfx/view.h"

#include <array>

namespace {

// Where several kinds lie on one spot, the first of these is taken. A temple's entrance is a kind of its
// own, since a field can spread over it and would then hide it for good.
enum Pick : U8 { PICK_Note, PICK_Heap, PICK_Dwarf, PICK_Entrance, PICK_Place, PICK_NumOfKinds };

Pick PickOf(const cWorkPlace* pPlace)
{
    switch (pPlace->nSubKind) {
    case WORKPLACE_SUBKIND_Note: return PICK_Note;
    case WORKPLACE_SUBKIND_Heap: return PICK_Heap;
    case WORKPLACE_SUBKIND_Temple: return PICK_Entrance;
    default: return PICK_Place;
    }
}

// The one that is drawn last.
cDwarf* DwarfAt(int px, int py)
{
    cDwarf* pHit = nullptr;
    for (cDwarf* pDwarf : cDwarf::All())
        if (pDwarf->HitTest(px, py) && (!pHit || pHit->bBusy || !pDwarf->bBusy))
            pHit = pDwarf;
    return pHit;
}

} // namespace

cInfo* cView::ObjectAt(int x, int y, const cInfo* pHint) const
{
    const int px = x + nScrollX;
    const int py = y + nScrollY;
    std::array<cInfo*, PICK_NumOfKinds> apHits{};
    apHits[PICK_Dwarf] = DwarfAt(px, py);
    for (cWorkPlace* pPlace : cWorkPlace::All())
        if (pPlace->HitTest(px, py))
            apHits[PickOf(pPlace)] = pPlace;

    cInfo* pHintHit = nullptr;
    for (cInfo* pHit : apHits) {
        if (pHit && pHit != pHint)
            return pHit;
        if (pHit)
            pHintHit = pHit;
    }
    return pHintHit;
}
