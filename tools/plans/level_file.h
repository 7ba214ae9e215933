// Writes a plan as the file that the game reads, JR-NNN.DM.
#pragma once

#include "plans/plan.h"
#include "storage/library_index.h"

// Without Library1 the level has no pictures, but plays the same.
Bytes MakeLevelFile(const TemplePlan& plan, const cLibraryIndex* pTiles);

// One file for each plan among the sources.
void WriteLevelFiles(const std::filesystem::path& folder, const cLibraryIndex& tiles);
