#include "temple/barriers.h"

#include "colony/creatures/dwarf.h"
#include "colony/events.h"
#include "core/random.h"
#include "gfx/sprites.h"
#include "gfx/terrain.h"
#include "gfx/view.h"
#include "temple/driver.h"
#include "world/grid.h"

namespace {

constexpr U8 STONE_FRAMES = 8; // frame 0 is in place
constexpr U8 BLOCKER_FRAMES = 8;

constexpr int SOUND_StoneAway = 28;
constexpr int SOUND_WallStoneIn = 11079;
constexpr int SOUND_Slab11In = 11081;
constexpr int SOUND_Slab12In = 11078;
constexpr int SOUND_Blocker27On = 31;
constexpr int SOUND_Blocker27Off = 30;
constexpr int SOUND_Blocker28On = 46;
constexpr int SOUND_Blocker28Off = 47;
constexpr int SOUND_StopOn = 34;
constexpr int SOUND_StopOff = 35;
constexpr int SOUND_Repelled = 10012;

constexpr U32 SPRITE_RepelledDwarf = 20002000;
constexpr int PUSH_PIXELS = 4;

// The mood that a dwarf who only strayed into a stop loses.
constexpr int SHOCK_Sideways = -1;
constexpr int SHOCK_OnLadder = -2;
// One that was sent there loses this, and a happy one drops to a fixed mood.
constexpr int SHOCK_Sent = -5;
constexpr int MOOD_Happy = 85;
constexpr int MOOD_HappyShocked = 80;

// A push happens if it ends less than this many pixels from the stop's centre.
constexpr int REACH_Stop13 = 20;
constexpr int REACH_Stop14 = 24;
constexpr int REACH_LadderStop = 18;

void SetPass(int x, int y, U8 nBits, bool bSet)
{
    U8& nPass = MapPass(x, y);
    nPass = U8(bSet ? nPass | nBits : nPass & ~nBits);
}

// A dwarf that only strayed into a stop takes it more lightly than one that was sent there.
int ShockOf(const cDwarf* pDwarf, int nStrayShock)
{
    if (pDwarf->nCommand == COMMAND_None && pDwarf->nSteerDir == DIR_None)
        return nStrayShock;
    return pDwarf->nMood > MOOD_Happy ? MOOD_HappyShocked - pDwarf->nMood : SHOCK_Sent;
}

} // namespace

cJrStone::cJrStone(int x, int y, S32 nState, JrType nType) : cJrObject(x, y, nState, nType)
{
    if (type == JR_WallStone)
        ++tile_x2;
    else
        ++tile_y2;
    if (state)
        UpdateMap();
}

void cJrStone::UpdateMap()
{
    if (type == JR_WallStone)
        UpdateWall();
    else
        UpdateSlab();
}

void cJrStone::UpdateWall()
{
    SetPass(tile_x, tile_y, PASS_Right, !state);
    SetPass(tile_x2, tile_y2, PASS_Left, !state);
}

void cJrStone::UpdateSlab()
{
    if (state) {
        saved_down = MapPass(tile_x, tile_y) & PASS_Down;
        SetPass(tile_x, tile_y, PASS_Down | PASS_NoFloor, false);
        SetPass(tile_x2, tile_y2, PASS_Up, false);
    } else if (saved_down) {
        SetPass(tile_x, tile_y, PASS_Down, true);
        SetPass(tile_x2, tile_y2, PASS_Up, true);
    } else {
        SetPass(tile_x, tile_y, PASS_NoFloor, true);
    }
}

POINT cJrStone::PicturePos() const
{
    const POINT pt = pCurView->ToBuffer({tile_x * TILE_SIZE, tile_y * TILE_SIZE});
    if (type == JR_WallStone)
        return {pt.x + TILE_SIZE / 2, pt.y};
    return {pt.x, pt.y + (type == JR_Slab11 ? TILE_SIZE / 2 : TILE_SIZE / 3)};
}

// The picture straddles both tiles, so a change of either one redraws it whole.
void cJrStone::Draw()
{
    const auto EitherTile = [this](bool (cView::*pIsFlagged)(int, int) const) {
        return (pCurView->*pIsFlagged)(tile_x - pCurView->nFirstCol, tile_y - pCurView->nFirstRow) ||
               (pCurView->*pIsFlagged)(tile_x2 - pCurView->nFirstCol, tile_y2 - pCurView->nFirstRow);
    };
    const POINT pt = PicturePos();
    const int nFrame = state ? anim : STONE_FRAMES - anim;

    const bool bErase = (!state && redraw) || EitherTile(&cView::IsTileDirty);
    if (bErase)
        gfxRedrawRect(pt.x, pt.y, TILE_SIZE, TILE_SIZE);
    if (nFrame < STONE_FRAMES && (bErase || redraw || EitherTile(&cView::IsTileUpdated)))
        gfxDrawSprite(pt.x, pt.y, OwnImage(nFrame), true);
}

void cJrStone::Tick()
{
    cJrObject::Tick();
    if (anim != 0) {
        redraw = true;
        if (--anim == 0 && !state)
            UpdateMap();
    } else if (pending) {
        pending = false;
        SetState(JR_Toggle, false);
    }
}

void cJrStone::SetState(U8 nValue, bool bSilent)
{
    if (nValue == state)
        return;
    // Only the stone's own tick settles a held request, so one that is met at once is still carried out
    // as a toggle later: a rule that asks on every tick keeps the stone closing and opening.
    if (anim != 0) {
        pending = true;
        return;
    }

    ChangeState(nValue);
    anim = STONE_FRAMES;
    if (state)
        UpdateMap();
    if (!bSilent)
        PlaySound(Sound());
}

int cJrStone::Sound() const
{
    if (!state)
        return SOUND_StoneAway;
    switch (type) {
    case JR_WallStone: return SOUND_WallStoneIn;
    case JR_Slab11: return SOUND_Slab11In;
    default: return SOUND_Slab12In;
    }
}

cJrBlocker::cJrBlocker(int x, int y, S32 nState, JrType nType, U8 nLook)
    : cJrObject(x, y, nState, nType), look(nLook)
{
    if (state)
        UpdateMap();
}

void cJrBlocker::UpdateMap()
{
    SetPass(tile_x, tile_y, PASS_Blocked, state);
}

void cJrBlocker::Draw()
{
    int nFrame = anim;
    if (type == JR_Blocker27 && !state) {
        nFrame = BLOCKER_FRAMES - 1 - anim;
    } else if (type == JR_Blocker28 && state) {
        nFrame = nJrPhase8;
        redraw = true;
    }
    DrawLit(look * BLOCKER_FRAMES + nFrame, redraw);
}

void cJrBlocker::Tick()
{
    cJrObject::Tick();
    if (anim == 0)
        return;
    redraw = true;
    if (--anim == 0 && !state)
        UpdateMap();
}

void cJrBlocker::SetState(U8 nValue, bool bSilent)
{
    if (!ChangeState(nValue))
        return;
    anim = BLOCKER_FRAMES - 1;
    if (state)
        UpdateMap();
    if (!bSilent)
        PlaySound(Sound());
}

int cJrBlocker::Sound() const
{
    if (type == JR_Blocker27)
        return state ? SOUND_Blocker27On : SOUND_Blocker27Off;
    return state ? SOUND_Blocker28On : SOUND_Blocker28Off;
}

void cJrStop::SetState(U8 nValue, bool bSilent)
{
    if (ChangeState(nValue) && !bSilent)
        PlaySound(state ? SOUND_StopOn : SOUND_StopOff);
}

void cJrStop::Tick()
{
    cJrObject::Tick();
    if (!state)
        return;
    for (cDwarf* pDwarf : cDwarf::All()) {
        if (type == JR_LadderStop)
            RepelOnLadder(pDwarf);
        else
            RepelSideways(pDwarf);
    }
}

void cJrStop::RepelSideways(cDwarf* pDwarf)
{
    if (!pDwarf->IsAt(tile_x, tile_y) || pDwarf->nAction == ACTION_Fall)
        return;
    const POINT pt = OffsetOf(pDwarf);
    const Direction nDirection = pt.x > 0 || (pt.x == 0 && Random(2) == 1) ? DIR_Right : DIR_Left;
    const int nDistance = pt.x * StepX(nDirection) + PUSH_PIXELS;
    if (nDistance < (type == JR_Stop13 ? REACH_Stop13 : REACH_Stop14))
        Push(pDwarf, {nDistance * StepX(nDirection), pt.y}, nDirection, nDistance);
}

// A climbing dwarf counts to the lower cell for most of the way, so that one is watched too.
void cJrStop::RepelOnLadder(cDwarf* pDwarf)
{
    const bool bBelow = pDwarf->IsAt(tile_x, tile_y + 1);
    if (!bBelow && !pDwarf->IsAt(tile_x, tile_y))
        return;
    const POINT pt = OffsetOf(pDwarf);
    const Direction nDirection = pt.y < 0 ? DIR_Up : DIR_Down;
    int nDistance = pt.y * StepY(nDirection) + PUSH_PIXELS;
    if (nDistance >= REACH_LadderStop)
        return;
    if (bBelow && nDirection == DIR_Down)
        nDistance -= TILE_SIZE;
    Push(pDwarf, {pt.x, nDistance * StepY(nDirection)}, nDirection, nDistance);
}

// The dwarf is posed at the offset, and goes on from there as if it had come that far by itself.
void cJrStop::Push(cDwarf* pDwarf, POINT ptOffset, int nDirection, int nDistance)
{
    const bool bOnLadder = type == JR_LadderStop;
    pDwarf->ChangeMood(ShockOf(pDwarf, bOnLadder ? SHOCK_OnLadder : SHOCK_Sideways), EVENT_Mishap);
    pDwarf->SetScripted(SPRITE_RepelledDwarf, nJrPhase4, ptOffset.x, ptOffset.y,
                        bOnLadder ? ACTION_Climb : ACTION_Walk, nDirection, nDistance, true);
    // A ladder stop is heard only if the main view was drawn last. A view that goes clears pCurView.
    if (!bOnLadder || (pCurView && pCurView->bPrimary))
        PlaySound(SOUND_Repelled);
}

POINT cJrStop::OffsetOf(const cDwarf* pDwarf) const
{
    const POINT pt = pDwarf->GetPos();
    const POINT ptCentre = CellCentre(tile_x, tile_y);
    return {pt.x - ptCentre.x, pt.y - ptCentre.y};
}
