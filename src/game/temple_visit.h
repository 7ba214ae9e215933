// Setting the colony aside while a party is in a temple, and bringing it back. A visit is
// EnterTemple, BuildWorld(true), StartTempleLevel, ticks until bLeaveJrMode, and LeaveTemple.
#pragma once

#include "platform/types.h"

extern S32 nTempleNumber; // of the running level's file

// Reads the level of pEnteredTemple. If that fails, bLeaveJrMode is set.
void EnterTemple();

// EnterTemple's first half, for a caller that brings its own level (AdoptJrLevelImage).
void SetColonyAside();

void StartTempleLevel();
void LeaveTemple();
