/*
 * Keeps the notes that stand on the map, either free or attached to a workplace, with an optional
 * alarm. A tick counts the alarm down and, when it runs out, asks through two globals for the note
 * to be shown. Changes set bRedraw, which drawing uses in two passes: the back layer erases the
 * cells, the front layer paints them and clears the flag. Removal only sets a state, which later
 * ticks act on.
 */
#include "colony/places/post_it.h"

#include "colony/hooks.h"
#include "colony/places/routine.h"
#include "colony/places/site_draw.h"
#include "core/modes.h"
#include "core/pace.h"
#include "gfx/sprites.h"
#include "gfx/view.h"
#include "world/hooks.h"
#include "world/info_refs.h"

#include <algorithm>

cPostIt* pPostItToShow = nullptr;
bool bShowPostIt = false;

cPostIt::cPostIt(int x, int y, cWorkPlace* pPlace)
    : cWorkPlace(WORKPLACE_PostIt, WORKPLACE_SUBKIND_Note, x, y), bBelow(pPlace && pPlace->y2 < y),
      pAttached(pPlace)
{
    // A note has no work cell: xWork holds its width less one and yWork its style, both read by
    // FollowWidthAndStyle.
    xWork = yWork = 0;
    nState = WORKPLACE_STATE_Complete;
    NotifyInfoCreated(this);
}

cPostIt::cPostIt(FromBlock) : cWorkPlace(FromBlock{}, WORKPLACE_PostIt)
{
    cPostIt::Serialize(false);
    ioExpect(Height() == 1 && nAlarm >= 0);
}

cPostIt::~cPostIt()
{
    ForgetPostItTiles(this);
    // The global must not go on pointing to a deleted note.
    if (pPostItToShow == this) {
        pPostItToShow = nullptr;
        bShowPostIt = false;
    }
}

BlockType cPostIt::Serialize(bool bSave)
{
    if (bSave)
        cWorkPlace::Serialize(true);
    ioField(bSave, 64, bBelow);
    ioRef(bSave, 65, pAttached);
    ioField(bSave, 66, bRedraw);
    ioField(bSave, 67, nAlarm);
    ioField(bSave, 68, nHotKey);
    ioField(bSave, 69, sText);
    return BLOCK_PostIt;
}

bool cPostIt::IsPossible(int x, int y, const cInfo* pPlace)
{
    if (!IsBoxOnMap(x, y, x, y))
        return false;
    if (pPlace) {
        const auto* pHost = dynamic_cast<const cWorkPlace*>(pPlace);
        // A host on columns 10 to 12 of row 5 accepts notes at columns 9 to 12 and rows 4 to 6.
        // Something that is not a workplace cannot be a host.
        if (!pHost || x < pHost->x1 - 1 || x > pHost->x2 || y < pHost->y1 - 1 || y > pHost->y2 + 1)
            return false;
    }
    for (const cWorkPlace* pNote : AllOfType(WORKPLACE_PostIt)) {
        if (pNote->x1 == x && pNote->y1 == y)
            return false;
    }
    return true;
}

POINT cPostIt::GetPos() const
{
    const POINT ptOffset = pAttached ? POINT{47, 47} : POINT{8, 24};
    // Multiplying before halving keeps the half tile: a note on columns 4 and 5 has its middle at
    // 4.5 tiles.
    return {(x1 + x2) * TILE_SIZE / 2 + ptOffset.x, y1 * TILE_SIZE + (bBelow ? 0 : ptOffset.y)};
}

// Only the paper counts, not the empty part of its cells.
bool cPostIt::HitTest(int px, int py) const
{
    if (!cWorkPlace::HitTest(px, py))
        return false;
    // Lines are counted from the bottom for a note below its host, so the same limits serve both
    // ways up.
    const int nLine = bBelow ? TILE_SIZE - 1 - py % TILE_SIZE : py % TILE_SIZE;
    if (nLine <= 7)
        return false;
    if (pAttached)
        return nLine < 40 && (nLine > 15 || nAlarm != 0);
    return nLine > 15 || (bBelow && px - x1 * TILE_SIZE < 30);
}

int cPostIt::Command(int nCode)
{
    return RemoveOnOrder(*this, nCode, OrderOf(nCode) == WORKPLACE_CMD_Remove);
}

void cPostIt::Acknowledge()
{
    // An alarm that is still counting is left alone.
    if (nAlarm != ALARM_RunOut)
        return;
    nAlarm = 0;
    bRedraw = true;
}

void cPostIt::Remove()
{
    nState = WORKPLACE_STATE_Removed;
}

void cPostIt::EveryTickProcess()
{
    if (TickRemoval() || nAlarm <= ALARM_RunOut)
        return;
    --nAlarm;
    if (nAlarm == ALARM_RunOut)
        RequestPostIt(this);
    // Besides the moment it runs out, a counting alarm has the note redrawn once a second.
    if (nAlarm == ALARM_RunOut || nAlarm % TICKS_PER_SECOND == 2)
        bRedraw = true;
}

void cPostIt::DrawAll(int nLayer)
{
    if (bJrMode)
        return;
    for (cWorkPlace* pPlace : AllOfType(WORKPLACE_PostIt)) {
        if (pPlace->OverlapsCurView())
            static_cast<cPostIt*>(pPlace)->DrawNote(nLayer);
    }
}

// A note is erased before the world is drawn, and drawn over everything.
void cPostIt::DrawNote(int nLayer)
{
    const bool bComplete = nState == WORKPLACE_STATE_Complete;
    if (nLayer == PLACE_LAYER_Back) {
        const int xLeftBefore = x1;
        FollowWidthAndStyle();
        // Starts at the leftmost of the old and new edges: when x1 moves from 4 to 6, columns 4
        // and 5 must be erased too.
        if (bRedraw || !bComplete)
            EraseCells({std::min<int>(x1, xLeftBefore), y1, x2, y2});
    } else if (nLayer == PLACE_LAYER_Front && bComplete) {
        if (bRedraw)
            ForgetPostItTiles(this); // also those that are out of sight now
        for (const auto [x, y] : BoxOf(*this)) {
            // A full redraw paints every cell in view, otherwise only cells where the world has
            // changed beneath the note.
            if (bRedraw ? pCurView->ShowsCell(x, y) : IsCellChanged(x, y))
                DrawInCell(x, y, RenderPostItTile(this, x - x1), false);
        }
        // Cleared only here, so that both passes see the same flag. A note out of view keeps it
        // until it is next drawn.
        bRedraw = false;
    }
}

void cPostIt::FollowWidthAndStyle()
{
    // The right edge stays fixed and the note widens to the left, stopping at column 0.
    const U16 xLeft = U16(std::max(x2 - xWork, 0));
    if (x1 != xLeft || nDirY != S8(yWork))
        bRedraw = true;
    x1 = xLeft;
    nDirY = S8(yWork);
}

void RequestPostIt(cPostIt* pNote)
{
    pPostItToShow = pNote;
    bShowPostIt = true;
}

// Must not be called with null, which would match the free notes. The link is cut before removal,
// since the note may exist for some ticks more.
void DetachPostIts(const cInfo* pInfo)
{
    for (cWorkPlace* pPlace : cWorkPlace::AllOfType(WORKPLACE_PostIt)) {
        auto* pNote = static_cast<cPostIt*>(pPlace);
        if (pNote->pAttached != pInfo)
            continue;
        pNote->pAttached = nullptr;
        AllInfoDelete(pNote);
        pNote->Remove();
    }
}
