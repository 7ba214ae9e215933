// A whole level, lit and with its objects, as the game's renderer draws it.
#pragma once

#include "plans/plan.h"

// Writes a PNG file. The folder holds the game's libraries.
void WritePicture(const TemplePlan& plan, const std::filesystem::path& dataFolder,
                  const std::filesystem::path& file);
