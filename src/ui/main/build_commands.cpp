/*
 * Maps build commands to the sub types they stand for and back, and tells whether a command
 * belongs to a family. One table serves both: FindBuildPair goes through it in order and takes the
 * first hit, while the yes-or-no functions look for a row with the given command and family.
 */
#include "ui/main/build_commands.h"

#include "colony/places/house_sorts.h"
#include "colony/places/mine.h"

#include <algorithm>

namespace {

enum BuildFamily : U8 { BUILD_House, BUILD_Ore, BUILD_Plantation, BUILD_Way };

struct BuildPair {
    Command nCommand;
    int nSubType;
    BuildFamily nFamily;
};

// Spaces the ores MINE_NumOfVariants apart, so that the variants of one ore fit between its
// product and the next. The table holds the first number of such a range.
constexpr int MineOf(Material nOre)
{
    return nOre * int(MINE_NumOfVariants);
}

// Houses come first, since the blueprints ask for a sort's command and the families share numbers.
constexpr BuildPair BuildPairTable[] = {
    {CMD_BUILD_TINY_DWELLING, HOUSE_TinyDwelling, BUILD_House},
    {CMD_BUILD_SMALL_DWELLING, HOUSE_SmallDwelling, BUILD_House},
    {CMD_BUILD_MEDIUM_DWELLING, HOUSE_MediumDwelling, BUILD_House},
    {CMD_BUILD_LARGE_DWELLING, HOUSE_LargeDwelling, BUILD_House},
    {CMD_BUILD_HUGE_DWELLING, HOUSE_HugeDwelling, BUILD_House},
    {CMD_BUILD_SMALL_STORE, HOUSE_SmallStore, BUILD_House},
    {CMD_BUILD_MEDIUM_STORE, HOUSE_MediumStore, BUILD_House},
    {CMD_BUILD_LARGE_STORE, HOUSE_LargeStore, BUILD_House},
    {CMD_BUILD_FAIR, HOUSE_FunFair, BUILD_House},
    {CMD_BUILD_CINEMA, HOUSE_Cinema, BUILD_House},
    {CMD_BUILD_SUPERMARKET, HOUSE_Supermarket, BUILD_House},
    {CMD_BUILD_DRUGSTORE, HOUSE_Drugstore, BUILD_House},
    {CMD_BUILD_ICE_CAFE, HOUSE_IceCreamParlour, BUILD_House},
    {CMD_BUILD_PIZZERIA, HOUSE_Pizzeria, BUILD_House},
    {CMD_BUILD_SNACK_BAR, HOUSE_SnackBar, BUILD_House},
    {CMD_BUILD_INN, HOUSE_Pub, BUILD_House},
    {CMD_BUILD_TOOL_FACTORY, HOUSE_Factory, BUILD_House},
    {CMD_BUILD_FOOD_FACTORY, HOUSE_FoodFactory, BUILD_House},
    {CMD_BUILD_WATERWORKS, HOUSE_Waterworks, BUILD_House},
    {CMD_BUILD_POWER_STATION, HOUSE_PowerStation, BUILD_House},
    {CMD_BUILD_CHARGER, HOUSE_CrystalCharger, BUILD_House},
    {CMD_BUILD_SAWMILL, HOUSE_Sawmill, BUILD_House},
    {CMD_BUILD_STONEMASON, HOUSE_Stonemason, BUILD_House},
    {CMD_BUILD_STEELWORKS, HOUSE_Steelworks, BUILD_House},
    {CMD_BUILD_GEAR_MACHINE, HOUSE_GearMachine, BUILD_House},
    {CMD_BUILD_LABORATORY, HOUSE_Laboratory, BUILD_House},
    {CMD_ORE_GOLD, MineOf(MATERIAL_Gold), BUILD_Ore},
    {CMD_ORE_COAL, MineOf(MATERIAL_Coal), BUILD_Ore},
    {CMD_ORE_CRYSTAL, MineOf(MATERIAL_Crystals), BUILD_Ore},
    {CMD_ORE_MYSTRIUM, MineOf(MATERIAL_Mystrium), BUILD_Ore},
    {CMD_ORE_IRON, MineOf(MATERIAL_IronOre), BUILD_Ore},
    {CMD_PLANT_BAMBOO, MATERIAL_Bamboo, BUILD_Plantation},
    {CMD_PLANT_TREES, MATERIAL_Logs, BUILD_Plantation},
    {CMD_PLANT_MUSHROOMS, MATERIAL_Mushrooms, BUILD_Plantation},
    {CMD_PLANT_GRAIN, MATERIAL_Grain, BUILD_Plantation},
    {CMD_PLANT_BERRIES, MATERIAL_Berries, BUILD_Plantation},
    {CMD_MATERIAL_BAMBOO, MATERIAL_Bamboo, BUILD_Way},
    {CMD_MATERIAL_WOOD, MATERIAL_Logs, BUILD_Way},
    {CMD_MATERIAL_STEEL, MATERIAL_SteelGirders, BUILD_Way},
};

// Compares commands only, unlike FindBuildPair: a sub type is not translated first, so callers
// must pass a command.
bool IsOfFamily(int nCommand, BuildFamily nFamily)
{
    return std::ranges::any_of(BuildPairTable, [=](const BuildPair& pair) {
        return pair.nCommand == nCommand && pair.nFamily == nFamily;
    });
}

} // namespace

// Takes a command or a sub type without being told which, and the order of the rows decides where
// a number occurs twice. MATERIAL_Logs stands in a plantation row and in a way row below it, so
// looking it up can never give CMD_MATERIAL_WOOD. A row for a new house belongs above the other
// families.
int FindBuildPair(int nValue)
{
    for (const BuildPair& pair : BuildPairTable) {
        // The command is tested before the sub type of the same row, but a sub type in an earlier
        // row still beats a command in a later one.
        if (pair.nCommand == nValue)
            return pair.nSubType;
        if (pair.nSubType == nValue)
            return pair.nCommand;
    }
    return 0;
}

bool IsHouseCommand(int nCommand)
{
    // CMD_BUILD_HOUSE has no row in the table, so it needs a test of its own.
    return nCommand == CMD_BUILD_HOUSE || IsOfFamily(nCommand, BUILD_House);
}

bool IsPlantationCommand(int nCommand)
{
    return IsOfFamily(nCommand, BUILD_Plantation);
}

bool IsOreCommand(int nCommand)
{
    return IsOfFamily(nCommand, BUILD_Ore);
}

bool IsMaterialCommand(int nCommand)
{
    return IsOfFamily(nCommand, BUILD_Way);
}
