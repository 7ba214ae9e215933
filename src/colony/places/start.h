// A new colony's beginning. cWorkPlace::CreateStartHouse sets it up.
#pragma once

#include "platform/types.h"

#include <array>

enum StartPool : U8 { POOL_Farmers, POOL_Diggers, POOL_Plain };

// The dwarfs that the start house may still release.
extern std::array<U8, 3> nStartDwarfPool;
