/*
 * Runs the lights and switches of a temple. A light that is lit sets up a few steps, which its
 * Tick works off at random moments by flooding the map with growing strength. A switch's Tick
 * looks at the dwarfs on its tile and goes through SetState, which passes the new state on to the
 * linked object and then plays the sound.
 */
#include "temple/switches.h"

#include "colony/creatures/dwarf.h"
#include "core/random.h"
#include "world/grid.h"
#include "world/light.h"

#include <cstdlib>

namespace {

constexpr int SOUND_Kindle = 11154;
constexpr int SOUND_Plate = 10000;
constexpr int PLATE_REACH = 16; // pixels from the centre

} // namespace

cJrLight::cJrLight(int x, int y, S32 nState, JrType nType) : cJrObject(x, y, nState, nType)
{
    // A light created lit has one step to go, which floods at full strength at once.
    anim = U8(nState);
}

// The light spreads in steps of growing strength; anim counts those still to come.
void cJrLight::Tick()
{
    cJrObject::Tick();
    if (anim != 0 && Random(3) == 0 && MapLight(tile_x, tile_y) >= LIGHT_EXPLORED) {
        --anim;
        // A light of strength 3 that is lit later floods with 1, 2 and 3 as anim falls to 2, 1 and
        // 0.
        lightFlood(tile_x, tile_y, Strength() - anim);
    }
}

void cJrLight::SetState(U8 nValue, bool /*bSilent*/)
{
    // Passing 1 instead of nValue makes a toggle light it too, and never put it out.
    if (nValue != 0 && ChangeState(1)) {
        anim = U8(Strength());
        PlaySound(SOUND_Kindle);
    }
}

cJrSwitch::cJrSwitch(int x, int y, S32 nState, JrType nType, U8 nDirection)
    : cJrObject(x, y, nState, nType), direction(nDirection)
{
}

void cJrSwitch::Draw()
{
    DrawLit(state, changed || redraw);
}

void cJrSwitch::Tick()
{
    // The base Tick clears changed, so it must come before SetState, or this tick's change would
    // be lost.
    cJrObject::Tick();
    if (IsPlate())
        SetState(IsPressed(), false);
    else if (type == JR_Turnstile && IsBeingPassed())
        SetState(JR_Toggle, false);
    redraw |= changed;
}

void cJrSwitch::SetState(U8 nValue, bool bSilent)
{
    if (!ChangeState(nValue))
        return;
    // The follower gets the resulting state, not nValue, so a toggle brings it into line with the
    // switch instead of flipping it. Switches linked in a ring stop at the first that already has
    // the state.
    if (link)
        link->SetState(U8(state), false);
    if (!bSilent)
        PlaySound(Sound());
}

// Of several dwarfs on the tile only the first counts.
bool cJrSwitch::IsBeingPassed() const
{
    for (const cDwarf* pDwarf : cDwarf::All())
        if (pDwarf->IsAt(tile_x, tile_y))
            return pDwarf->nTimer == 0 && pDwarf->nDirection == direction;
    return false;
}

bool cJrSwitch::IsPressed() const
{
    const POINT ptCentre = CellCentre(tile_x, tile_y);
    for (const cDwarf* pDwarf : cDwarf::All()) {
        if (!pDwarf->IsAt(tile_x, tile_y))
            continue;
        const POINT pt = pDwarf->GetPos();
        // The height must match exactly; 15 pixels to the side still counts, 16 does not.
        if (pt.y == ptCentre.y && std::abs(pt.x - ptCentre.x) < PLATE_REACH)
            return true;
    }
    return false;
}

int cJrSwitch::Sound() const
{
    switch (type) {
    case JR_Lever4: return state ? 39 : 40;
    case JR_Lever5: return state ? 41 : 42;
    case JR_Lever7: return state ? 43 : 44;
    default: return SOUND_Plate;
    }
}
