// The numbers of the panel's tabs, pages and controls. The pages are laid out in
// assets/interface/panel.pages.
#pragma once

#include "ui/commands.h"

// Each is also the id of the tab's picture and tool tip. The cameras' is CMD_TAB_CAMERAS.
enum TabCommand : int {
    TAB_Gap = -1,
    TAB_Close = 3057,
    TAB_Dwarfs = 3058,
    TAB_Recreation = 3059,
    TAB_Dwellings = 3060,
    TAB_Statistics = 3061,
    TAB_Object = 3062,
    TAB_Stores = 3063,
    TAB_Previous = 3064,
    TAB_List = 3065,
    TAB_Machines = 3066,
    TAB_Mines = 3067,
    TAB_Plantations = 3068,
    TAB_Notes = 3069,
    TAB_Next = 3070,
    TAB_Mood = 3071,
    TAB_MaterialStatistics = 3072,
};

enum PageId : int {
    PAGE_None = 0,
    PAGE_Mood = 7000,
    PAGE_Dwarf = 7001,
    PAGE_Unknown = 7002,
    PAGE_Mine = 7003,
    PAGE_Store2 = 7012, // by the number of slots
    PAGE_Store4 = 7014,
    PAGE_Store6 = 7016,
    PAGE_Store8 = 7018,
    PAGE_Heap6 = 7036,
    PAGE_Heap8 = 7038,
    PAGE_StoreList = 7039,
    PAGE_DwellingList = 7040,
    PAGE_MachineList = 7041,
    PAGE_RecreationList = 7042,
    PAGE_Dwelling = 7043,
    PAGE_Drugstore = 7044,
    PAGE_Supermarket = 7046,
    PAGE_Statistics = 7047,
    PAGE_Machine2 = 7048,
    PAGE_Machine4 = 7049,
    PAGE_Machine6 = 7050,
    PAGE_Machine8 = 7051,
    PAGE_Temple = 7052,
    PAGE_Plantation = 7053,
    PAGE_Way = 7054,
    PAGE_DwarfList = 7055,
    PAGE_MineList = 7056,
    PAGE_Recreation2 = 7057,
    PAGE_Recreation4 = 7058,
    PAGE_ClosedMine = 7059,
    PAGE_Note = 7060,
    PAGE_PlantationList = 7061,
    PAGE_NoteList = 7062,
    PAGE_Cameras = 7063,
    PAGE_MaterialStatistics = 7064,
};

// Each is also the id of the control's tool tip.
enum PageControl : int {
    CONTROL_FirstClock = 3003, // seven buttons
    CONTROL_Switch = 3053,
    CONTROL_OnTheWay = 3074,
    CONTROL_Visitors = 3075,
    CONTROL_Showering = 3076,
    CONTROL_Sleeping = 3077,
    CONTROL_FirstSlot = 4055,
    CONTROL_Output = 4141,
    CONTROL_Mood = 4142,
    CONTROL_Load = 4143,
    CONTROL_Moods = 4144,
    CONTROL_Name = 4145,
    CONTROL_Workers = 4151,
    CONTROL_Water = 4155,
    CONTROL_Age = 4156,
    CONTROL_ListHeader = 4157,
    CONTROL_Props = 5187,
    CONTROL_Errand = 5190,
    CONTROL_Tool = 5197,
    CONTROL_Home = 5204,
    CONTROL_HotKey = 5205,
    CONTROL_Commander = 5206,
    CONTROL_Alarm = 5207,
    CONTROL_WayMaterial = 5208,
    CONTROL_Ore = 30134,
    CONTROL_MineClosed = 30150,
};

// Every slot has five ids, of which three are used.
enum SlotPart : int { SLOT_PART_Icon, SLOT_PART_Next, SLOT_PART_Previous };
constexpr int CONTROLS_PER_SLOT = 5;

struct SlotControl {
    int nSlot;
    int nPart;

    constexpr explicit SlotControl(int nId)
        : nSlot((nId - CONTROL_FirstSlot) / CONTROLS_PER_SLOT),
          nPart((nId - CONTROL_FirstSlot) % CONTROLS_PER_SLOT)
    {
    }
    constexpr bool IsValid() const
    {
        return nSlot >= 0 && nSlot < 8 && nPart >= 0 && nPart <= SLOT_PART_Previous;
    }
};
