// The player's control of the party, and how a dwarf meets the object on its tile.
#pragma once

#include "platform/types.h"

class cDwarf;

enum JrCommand : int {
    JRCMD_EmergencyExit = 3083,
    JRCMD_FlipCell = 5068, // lParam: row << 16 | column
    JRCMD_Right = 5081,
    JRCMD_Left = 5082,
    JRCMD_Up = 5083,
    JRCMD_Down = 5084,
    JRCMD_Use = 5085,
};

inline cDwarf* pJrActingDwarf = nullptr; // who last met an object
inline bool bJrTeleportClick = false;    // developer switch: a click also moves the dwarf there

// For the windows. These three queue their work, which the Main thread does between two ticks.
void JrOnCommand(int nCommand, LPARAM lParam); // ignores all but a JrCommand
void JrProcessClick(U16 x, U8 y);
void JrRequestSelect(cDwarf* pDwarf);

// For the Main thread.
void JrSelectDwarf(cDwarf* pDwarf); // or null
void JrSetDirection(int nDirection);
void JrTeleportDwarf(cDwarf* pDwarf, U16 x, U8 y);
