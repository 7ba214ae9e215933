/*
 * Moves a platform along a shaft and carries one dwarf at a time. The height is kept in pixels
 * above the bottom row, tile_y2, while stop_row names the upper stop, whose floor in the pass map
 * comes and goes with the platform. Each tick steps the height towards its target and then moves,
 * arrives or rests; wait is 0 under way and counts up from 1 at rest.
 */
#include "temple/elevator.h"

#include "colony/creatures/dwarf.h"
#include "core/fatal.h"
#include "gfx/sprites.h"
#include "gfx/view.h"
#include "temple/driver.h"
#include "world/grid.h"

#include <algorithm>

namespace {

constexpr int SPEED = 4; // pixels a tick, and a frame
constexpr int LAST_BOTTOM_FRAME = 11;
constexpr int LAST_SHAFT_FRAME = 13;

constexpr int SOUND_Starting = 11091;
constexpr int SOUND_Moving = 11093;
constexpr int SOUND_Stopped = 11095;
constexpr int SOUND_PIXELS = 12;

constexpr U32 SPRITE_RidingDwarf = 4096;
constexpr int RIDER_ROW_LEAD = 8; // pixels before a row at which the rider counts to it
constexpr int RIDER_TIMER = 5;

} // namespace

cJrElevator::cJrElevator(int x, int y, S32 nState) : cJrObject(x, y, nState, JR_Elevator), stop_row(tile_y)
{
    // The heights are measured from tile_y2, so it must be final before the next line.
    tile_y2 += 2;
    height = U16(TargetHeight());
    if (state)
        UpdateMap();
}

int cJrElevator::StopHeight() const
{
    return (tile_y2 - stop_row) * TILE_SIZE;
}

int cJrElevator::PlatformRow() const
{
    // The division rounds down, so the platform counts to the lower row until it has climbed a
    // full tile.
    return tile_y2 - height / TILE_SIZE;
}

void cJrElevator::UpdateMap()
{
    if (!state) {
        RemoveFloor();
        return;
    }
    U8& nPass = MapPass(tile_x, stop_row);
    nPass &= U8(~PASS_NoFloor);
    // A cell left without bits gets PASS_Floor, so that it does not stay 0.
    if (nPass == 0)
        nPass = PASS_Floor;
}

void cJrElevator::RemoveFloor()
{
    // The bottom row keeps its floor when the platform is away.
    if (stop_row != tile_y2)
        MapPass(tile_x, stop_row) |= PASS_NoFloor;
}

void cJrElevator::PlaceAt(int nLevel)
{
    // RemoveFloor works on stop_row, so the old floor must go before the row changes.
    if (state)
        RemoveFloor();
    tile_y = stop_row = U8(tile_y2 - nLevel);
    if (state) {
        height = U16(StopHeight());
        UpdateMap();
    }
}

void cJrElevator::MoveTo(int nLevel)
{
    if (tile_y2 - nLevel == stop_row)
        return;

    // Only a platform at rest takes its floor along; one sent on before it has stood leaves it.
    if (state && wait != 0)
        RemoveFloor();
    stop_row = U8(tile_y2 - nLevel);
}

void cJrElevator::Tick()
{
    const int nStep = std::clamp(TargetHeight() - height, -SPEED, SPEED);
    // The flag still holds the last tick's value, which tells a start or stop from a ride that
    // goes on.
    const bool bWasMoving = redraw;
    redraw = changed || nStep != 0;
    changed = false;
    PlayRideSound(bWasMoving);

    if (nStep != 0)
        Move(nStep);
    else if (wait == 0)
        Arrive(); // its target has moved to where it was passing
    else
        Rest();
}

void cJrElevator::PlayRideSound(bool bWasMoving) const
{
    // Apart from starts and stops, a sound is due at each 12 pixels of height, which is every
    // third tick of a ride.
    if (height % SOUND_PIXELS != 0 && redraw == bWasMoving)
        return;
    if (redraw)
        PlaySound(bWasMoving ? SOUND_Moving : SOUND_Starting);
    else if (bWasMoving)
        PlaySound(SOUND_Stopped);
}

void cJrElevator::Move(int nStep)
{
    // Must run before the height changes: one step down, the platform already counts to the row
    // below, and the floor would stay.
    if (!state && stop_row == PlatformRow())
        UpdateMap();
    // A wait above 0 marks the first step of a ride, so it is cleared only after this.
    if (!rider)
        TakeRider(wait > 0);
    height = U16(height + nStep);
    if (rider)
        CarryRider();

    wait = 0;
    if (height == TargetHeight())
        Arrive();
}

// A leaving platform prefers a dwarf who waits to one who passes. Under way it only catches.
void cJrElevator::TakeRider(bool bLeaving)
{
    rider = FindOnPlatform(bLeaving ? ACTION_Wait : ACTION_Fall);
    if (rider || !bLeaving)
        return;
    for (cDwarf* pDwarf : cDwarf::All())
        if (pDwarf->IsAt(tile_x, PlatformRow()))
            rider = pDwarf;
}

void cJrElevator::CarryRider()
{
    const int nLead = height + RIDER_ROW_LEAD;
    // Eight pixels short of the next row, y moves up by one and the offset jumps to 8 below the
    // new centre, so the dwarf does not jump on the screen.
    rider->y = U8(tile_y2 - nLead / TILE_SIZE);
    rider->SetScripted(SPRITE_RidingDwarf, nJrPhase4, 0, RIDER_ROW_LEAD - nLead % TILE_SIZE, ACTION_Wait, 0,
                       RIDER_TIMER, true);
}

void cJrElevator::Arrive()
{
    if (state)
        UpdateMap();
    rider = nullptr;
    wait = 1;
}

void cJrElevator::Rest()
{
    ++wait;
    // A dwarf that merely passes does not set the platform off.
    if (auto_ride && wait > AUTO_RIDE_REST && FindOnPlatform(ACTION_Wait))
        SetState(JR_Toggle, false);
}

cDwarf* cJrElevator::FindOnPlatform(int nAction) const
{
    for (cDwarf* pDwarf : cDwarf::All())
        if (pDwarf->IsAt(tile_x, PlatformRow()) && pDwarf->nAction == nAction)
            return pDwarf;
    return nullptr;
}

void cJrElevator::Draw()
{
    if (!Verify(tile_y2 > tile_y, {"SOURCES\\JR", 852}, "tile_y2>tile_y"))
        return;
    // A platform level with the row gives frame 1, and one step lower gives 0.
    for (int y = tile_y; y < tile_y2; ++y)
        DrawRow(y, JR_ElevatorShaft, (height - (tile_y2 - y) * TILE_SIZE) / SPEED + 1, LAST_SHAFT_FRAME);
    // Height 0 gives frame -1, height 4 gives 0, and from 48 up it stays at 11.
    DrawRow(tile_y2, JR_Elevator, height / SPEED - 1, LAST_BOTTOM_FRAME);
}

// Frame -1 is the row that the platform has just left on its way down.
void cJrElevator::DrawRow(int y, JrType nSet, int nFrame, int nLastFrame)
{
    if (!pCurView->ShowsCell(tile_x, y))
        return;
    if (nFrame >= 0)
        gfxRedrawTileWithSprite(tile_x - pCurView->nFirstCol, y - pCurView->nFirstRow,
                                SpriteImage(JrTypeSprites(nSet), std::min(nFrame, nLastFrame)), true,
                                REDRAW_Terrain);
    else if (nFrame == -1 && redraw)
        EraseTile(tile_x, y);
}
