// Writes a planned colony as a map file.
#pragma once

#include "data/colony_plan.h"
#include "storage/library_index.h"

Bytes MakeColonyMap(const ColonyPlan& plan, const cLibraryIndex& tiles);
