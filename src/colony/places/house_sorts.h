// The 27 sorts of houses and what is fixed for each: door, size, cost, stock, and the running picture's
// draw flags and sounds.
#pragma once

#include "colony/places/workplace.h"
#include "world/material.h"

#include <vector>

class cMaterialStore;

enum HouseSort : U8 {
    HOUSE_TinyDwelling,
    HOUSE_SmallDwelling,
    HOUSE_MediumDwelling,
    HOUSE_LargeDwelling,
    HOUSE_HugeDwelling,
    HOUSE_SmallStore,
    HOUSE_MediumStore,
    HOUSE_LargeStore,
    HOUSE_Pizzeria,
    HOUSE_Supermarket,
    HOUSE_IceCreamParlour,
    HOUSE_Cinema,
    HOUSE_Drugstore,
    HOUSE_Factory,
    HOUSE_FoodFactory,
    HOUSE_Waterworks,
    HOUSE_PowerStation,
    HOUSE_CrystalCharger,
    HOUSE_Sawmill,
    HOUSE_Stonemason,
    HOUSE_Steelworks,
    HOUSE_GearMachine,
    HOUSE_Laboratory,
    HOUSE_SnackBar,
    HOUSE_Pub,
    HOUSE_FunFair,
    HOUSE_StartHouse,
};
constexpr int HOUSE_NumOfSorts = 27;

template <class T>
using PerHouseSort = std::array<T, HOUSE_NumOfSorts>;

extern const PerHouseSort<WorkPlaceSubKind> HouseSortKind;
extern const PerHouseSort<U8> HouseSortCapacity; // residents, or visitors at a time

// The door's column, counted from 1; 0 for the middle one. Negative: at the right side of its cell.
extern const PerHouseSort<S8> HouseSortDoor;

// Built by cHousePlace::InitSortTables. An empty vector stands for none.
extern PerHouseSort<std::optional<cMaterial>> pHouseSortCost; // of one building step
extern PerHouseSort<U32> HouseSortCostMask;
extern PerHouseSort<std::vector<U8>> pHouseSortFootprint;    // draw flags by cell, row by row
extern PerHouseSort<std::vector<S32>> pHouseSortFrameSounds; // by frame

// In cells. It is the size of the sort's picture.
SIZE GetHouseSize(int nSort);

cMaterial GetHouseCost(int nSort);
void LayOutHouseStore(int nSort, cMaterialStore& store);

// The developer's frame-sound editor: the console leaves a request, and a house's tick replies.
extern S32 nHouseSoundCmd;
extern S32 nHouseSoundArg;
extern const char* pszConsoleReply; // null while there is none
void ServeHouseSoundEditor();
