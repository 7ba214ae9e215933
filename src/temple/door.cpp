/*
 * Draws and switches the three kinds of door. SetState changes the state at once and starts a
 * countdown for portals and gates; Tick runs it down, and Draw turns what is left into a frame.
 */
#include "temple/door.h"

namespace {

constexpr int DOOR_FRAMES = 3;   // passable, shut, shut with alt_look
constexpr int PORTAL_FRAMES = 8; // the last is passable; a shut portal is not seen
constexpr int GATE_FRAMES = 7;   // never moved, then from shut to passable
constexpr U8 PORTAL_TICKS = 8;
constexpr U8 GATE_TICKS = 5;

} // namespace

cJrDoor::cJrDoor(int x, int y, S32 nState, JrType nType, bool bAltLook, U8 nLook)
    : cJrObject(x, y, nState, nType), target_x(tile_x), target_y(tile_y), alt_look(bAltLook), look(nLook)
{
}

void cJrDoor::Draw()
{
    if (type == JR_Portal)
        DrawPortal();
    else if (type == JR_Gate)
        DrawGate();
    else
        DrawPlain(look * DOOR_FRAMES + (state ? 1 + alt_look : 0), redraw);
}

void cJrDoor::DrawPortal()
{
    // Shutting runs down to frame 0 and then -1, which erases the tile. Opening starts at -1 and
    // ends at frame 7.
    const int nFrame = state ? anim - 1 : PORTAL_FRAMES - 1 - anim;
    if (nFrame >= 0)
        DrawLit(look * PORTAL_FRAMES + nFrame, redraw);
    else if (redraw)
        EraseTile(tile_x, tile_y);
}

void cJrDoor::DrawGate()
{
    // Shutting goes from frame 6 to 1, opening from 1 to 6.
    int nFrame = state ? anim + 1 : GATE_FRAMES - 1 - anim;
    if (!state && !ever_changed && anim == 0)
        nFrame = 0;
    DrawPlain(look * GATE_FRAMES + nFrame, redraw);
}

void cJrDoor::Tick()
{
    cJrObject::Tick();
    if (anim != 0) {
        --anim;
        redraw = true;
    }
}

void cJrDoor::SetState(U8 nValue, bool bSilent)
{
    if (!ChangeState(nValue))
        return;
    if (type == JR_Portal)
        anim = PORTAL_TICKS;
    else if (type == JR_Gate)
        anim = GATE_TICKS;
    // The target gets the resulting state, not nValue: a toggle would keep two differing doors
    // apart.
    if (target)
        target->SetState(U8(state), true);
    if (!bSilent)
        PlaySound(Sound());
}

int cJrDoor::Sound() const
{
    if (type == JR_Portal)
        return state ? 11084 : 11083;
    if (type == JR_Gate)
        return state ? 11067 : 11068;
    if (alt_look)
        return state ? 11073 : 11072;
    return state ? 11074 : 11075;
}
