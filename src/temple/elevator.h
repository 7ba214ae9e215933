// cJrElevator: a platform that travels in one column and carries one dwarf.
#pragma once

#include "temple/object.h"

class cDwarf;

// State 1 sends the platform to the stop row, and 0 to the bottom row, tile_y2. The stop row has a floor
// while the platform rests there; the bottom row's floor is the map's.
class cJrElevator final : public cJrObject {
public:
    static constexpr int AUTO_RIDE_REST = 30; // ticks

    U16 height = 0; // pixels above the bottom row
    cDwarf* rider = nullptr;
    bool auto_ride = false; // a dwarf who waits on the platform sends it to the other end
    U16 wait = 0;           // ticks at rest; 0 while it moves
    U8 stop_row;

    // The shaft is three rows high at first, and y is its top.
    cJrElevator(int x, int y, S32 nState);

    void Draw() override;
    void Tick() override;
    void UpdateMap();

    // Levels are rows above the bottom row. PlaceAt makes one the top of the shaft and the stop row, with
    // no ride; MoveTo makes it the stop row, to which a raised platform then travels.
    void PlaceAt(int nLevel);
    void MoveTo(int nLevel);

    int TargetHeight() const { return state ? StopHeight() : 0; }
    int PlatformRow() const;

private:
    int StopHeight() const;
    void RemoveFloor();
    void PlayRideSound(bool bWasMoving) const;
    void Move(int nStep);
    void TakeRider(bool bLeaving);
    void CarryRider();
    void Arrive();
    void Rest();
    cDwarf* FindOnPlatform(int nAction) const;
    void DrawRow(int y, JrType nSet, int nFrame, int nLastFrame);
};
