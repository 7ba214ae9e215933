// The blocks by which a map or a temple level sets a game up. Each reads the current block.
#pragma once

#include "storage/map_format.h"

// Picks one of the map's start points and founds the colony there.
void ReadStartPoints();

void ReadTempleEntry();
void ReadJrScript();
void ReadJrStart();

// The one map block that saved games carry too. BLOCK_None when the main map has no layers.
BlockType SerializeLayers(bool bSave);
