// What the build commands stand for.
#pragma once

#include "ui/commands.h"

#include <array>

constexpr std::array<S32, 3> MATERIAL_MENU_Default = {CMD_MATERIAL_BAMBOO, CMD_MATERIAL_WOOD,
                                                      CMD_MATERIAL_STEEL};

// The order of the ladder and bridge menu. It is saved with the game.
inline std::array<S32, 3> MaterialMenuOrder = MATERIAL_MENU_Default;

// A command's house sort, mine kind, crop or material; for one of those, its first command; else 0.
int FindBuildPair(int nValue);

bool IsHouseCommand(int nCommand);
bool IsPlantationCommand(int nCommand);
bool IsOreCommand(int nCommand);
bool IsMaterialCommand(int nCommand);
