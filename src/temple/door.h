// cJrDoor: sends a dwarf to another tile of the level, or out of it.
#pragma once

#include "temple/object.h"

// State 0 is passable and 1 is shut. A new door leads to its own tile.
class cJrDoor final : public cJrObject {
public:
    U16 target_x;
    U8 target_y;
    bool alt_look;             // another picture when shut, and other sounds
    U8 look;                   // the group of frames
    cJrDoor* target = nullptr; // follows this door's changes; while it is shut, nobody passes

    cJrDoor(int x, int y, S32 nState, JrType nType, bool bAltLook, U8 nLook);

    void Draw() override;
    void Tick() override;
    void SetState(U8 nValue, bool bSilent) override;

    bool IsExit() const { return target_x == 0 && target_y == 0; }

private:
    void DrawPortal();
    void DrawGate();
    int Sound() const;
};
