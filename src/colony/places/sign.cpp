/*
 * Steers traffic on one cell of a complete ladder or bridge by rewriting its passage bits in the
 * map. Orders, removal and ticks all change the sign through SetState, which restores the way's
 * full passages, applies the new state and adds the marks of other places. A request to reapply
 * leaves the sign cancelling, with its kept state not in force; a later tick applies that state
 * again if the way is still there, or else marks the sign for deletion.
 */
#include "colony/places/sign.h"

#include "colony/places/place_sprites.h"
#include "colony/places/routine.h"
#include "colony/places/site_draw.h"
#include "colony/places/way.h"
#include "core/trace.h"
#include "storage/blocks.h"
#include "world/hooks.h"

namespace {

constexpr U8 REDRAW_TICKS = 2;

// The sign is a square of half a cell, beside the ladder or above the bridge.
constexpr int SIGN_SIZE = TILE_SIZE / 2;
constexpr int SIGN_SHIFT = TILE_SIZE / 4;

bool IsOneWay(SignState nSignState)
{
    return nSignState == SIGN_RightOrUp || nSignState == SIGN_LeftOrDown;
}

bool IsClosedSign(const cWorkPlace* pPlace)
{
    return pPlace->nType == WORKPLACE_Sign && pPlace->nState == WORKPLACE_STATE_Complete &&
           static_cast<const cSign*>(pPlace)->nSignState == SIGN_Closed;
}

} // namespace

cSign::cSign(int x, int y)
    : cWorkPlace(WORKPLACE_Sign, WORKPLACE_SUBKIND_Sign, x, y), bVertical(MapPass(x1, y1) & PASS_Up),
      nRedraw(REDRAW_TICKS)
{
    nState = WORKPLACE_STATE_Complete;
    if (!IsPossible(x, y, true)) {
        DebugTrace("ERROR!!! Sign not reservable!!!");
        nState = WORKPLACE_STATE_Delete;
    }
    NotifyInfoCreated(this);
}

cSign::cSign(FromBlock) : cWorkPlace(FromBlock{}, WORKPLACE_Sign)
{
    Serialize(false);
    ioExpect(Width() == 1 && Height() == 1 && Contains(xWork, yWork));
    // Only a sign that is gone may carry SIGN_Removed. The state of a live one picks its picture,
    // so it must not be negative.
    ioExpect(nSignState >= (IsGone() ? SIGN_Removed : SIGN_Open) && nSignState < SIGN_NumOfStates);
}

bool cSign::IsPossible(int x, int y, bool bReserve)
{
    if (!IsKnownCell(x, y))
        return false;
    if (!cWayPlace::FindComplete(WORKPLACE_Ladder, x, y) && !cWayPlace::FindComplete(WORKPLACE_Bridge, x, y))
        return false;
    if (bReserve)
        MapPass(x, y) |= PASS_Reserved;
    return true;
}

BlockType cSign::Serialize(bool bSave)
{
    if (bSave)
        cWorkPlace::Serialize(true);
    ioField(bSave, 64, nSignState);
    ioField(bSave, 65, bVertical);
    return BLOCK_Sign;
}

std::optional<POINT> cSign::GetFlagShift() const
{
    return bVertical ? POINT{SIGN_SHIFT, 0} : POINT{0, -SIGN_SHIFT};
}

bool cSign::HitTest(int px, int py) const
{
    const POINT ptCentre = CellCentre(x1, y1);
    const POINT ptShift = *GetFlagShift();
    const int xLeft = ptCentre.x + ptShift.x - SIGN_SIZE / 2;
    const int yTop = ptCentre.y + ptShift.y - SIGN_SIZE / 2;
    return px >= xLeft && px < xLeft + SIGN_SIZE && py >= yTop && py < yTop + SIGN_SIZE;
}

int cSign::Command(int nCode)
{
    switch (OrderOf(nCode)) {
    case WORKPLACE_CMD_Remove: return RemoveOnOrder(*this, nCode, true);
    case WORKPLACE_CMD_Reverse:
        // The order steps through the four states in turn. Where one-way is refused, SetState
        // turns the requested 1 into SIGN_Closed, and the next order gives (3 + 1) % 4 = 0, open
        // again.
        if (!IsQuery(nCode))
            SetState(SignState((nSignState + 1) % SIGN_NumOfStates));
        return true;
    default: return false;
    }
}

U8 cSign::WayPassages() const
{
    return bVertical ? PASS_Vertical : PASS_Floor;
}

// A sign may be put on a cell that another place has reserved or blocked, and must leave it so.
U8 cSign::BitsOfOthers() const
{
    // A closed sign has set PASS_Blocked itself, so the bit then tells nothing about others; in
    // any other state it is theirs and is kept.
    U8 nBits = IsClosedSign(this) ? 0 : MapPass(x1, y1) & PASS_Blocked;
    for (const cWorkPlace* pPlace : All())
        if (pPlace != this && pPlace->HoldsCell(x1, y1))
            nBits |= IsClosedSign(pPlace) ? PASS_Taken : PASS_Reserved;
    return nBits;
}

// Turns the way under the sign, and returns the one passage that stays.
U8 cSign::MakeOneWay(SignState nOneWay) const
{
    const Direction nForward = bVertical ? DIR_Up : DIR_Right;
    const Direction nHeading = nOneWay == SIGN_RightOrUp ? nForward : Opposite(nForward);
    if (cWayPlace* pWay = cWayPlace::FindComplete(bVertical ? WORKPLACE_Ladder : WORKPLACE_Bridge, x1, y1))
        pWay->SetHeading(nHeading);
    return SideBit(nHeading);
}

void cSign::SetState(SignState nNewState)
{
    if (IsGone())
        return;
    U8 nPass = MapPass(x1, y1) & ~PASS_Taken;
    // A one-way sign has taken one passage off the map. Both must be back before the test below,
    // or a change to the opposite way would end as closed.
    if (IsOneWay(nSignState))
        nPass |= WayPassages();

    // The match must be exact: a bridge cell that also has a passage up, for example, is more than
    // plain way.
    if (IsOneWay(nNewState) && nPass != WayPassages())
        nNewState = SIGN_Closed;
    if (IsOneWay(nNewState))
        nPass = MakeOneWay(nNewState);
    if (nNewState == SIGN_Closed)
        nPass |= PASS_Blocked;
    if (nNewState >= SIGN_Open)
        nPass |= PASS_Reserved;
    // BitsOfOthers must run while the old nSignState and the old map bits still stand, since it
    // tells by them whose PASS_Blocked it finds.
    MapPass(x1, y1) = nPass | BitsOfOthers();
    MapCell(x1, y1, MAP_PLANE_Pass2) = IsOneWay(nNewState) ? WayPassages() : 0;

    if (nNewState == SIGN_Reapply)
        nState = WORKPLACE_STATE_Cancelling;
    else
        nSignState = nNewState;
    if (nNewState == SIGN_Removed)
        nState = WORKPLACE_STATE_Removed;
    nRedraw = REDRAW_TICKS;
    MarkDirty();
}

void cSign::EveryTickProcess()
{
    if (TickRemoval())
        return;
    if (nState != WORKPLACE_STATE_Cancelling) {
        if (nRedraw > 0)
            --nRedraw;
    } else if (IsPossible(x1, y1, true)) {
        // This comes before the state turns complete. While cancelling, the sign has no block of
        // its own on the map, so BitsOfOthers rightly keeps one that it finds there.
        SetState(nSignState);
        nState = WORKPLACE_STATE_Complete;
    } else {
        nState = WORKPLACE_STATE_Delete;
    }
}

void cSign::Draw(int nLayer)
{
    // Images 0 to 3 are for bridges and 4 to 7 for ladders: a closed sign on a ladder takes 4 * 1
    // + 3 = 7.
    if (nLayer == PLACE_LAYER_Front && nState == WORKPLACE_STATE_Complete &&
        (nRedraw > 0 || IsCellUpdated(x1, y1)))
        DrawInCell(x1, y1, SignSprites.Image(SIGN_NumOfStates * bVertical + nSignState), false);
}
