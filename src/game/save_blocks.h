// Which blocks a file holds, and how each becomes an object or a piece of the game's state.
#pragma once

#include "platform/types.h"

#include <vector>

void WriteSaveBlocks();

// The whole file: the current map as play has changed it, and fresh blocks.
std::vector<U8> ComposeSavedGame();

void ResetGameState(bool bTemple);

// Reads the current map's stream.
void ReadSaveBlocks(bool bTemple);

// What a temple level's blocks say.
extern S32 nJrScriptNumber;
extern POINT ptJrStart;
