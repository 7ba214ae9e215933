// The numbers by which windows talk to each other. A command's number is also the id of its picture and
// of its tool tip.
#pragma once

#include "platform/types.h"

constexpr int CMD_PLACE_OFFSET = 1000; // added to a build command: the placement is committed
constexpr int CMD_ON_OFFSET = 2000;    // added to a toggle: switch it on

// WM_COMMAND ids.
enum Command : S32 {
    // The main view.
    CMD_CENTRE_START_HOUSE = 3000,
    CMD_SHOW_MAP = 3001,
    CMD_PAGE_DOWN = 3026,
    CMD_PAGE_LEFT = 3027,
    CMD_PAGE_RIGHT = 3028,
    CMD_PAGE_UP = 3029,
    CMD_SHOW_CRASH_SITE = 5214,
    CMD_VIEW_OBJECT = 5065, // lParam: the clicked object
    CMD_VIEW_CELL = 5068,   // lParam: the clicked cell, row << 16 | column

    // The context menu and the panel's tool bar.
    CMD_SEND_HOME = 3002,
    CMD_INFORMATION = 3019,
    CMD_PIN_NOTE = 3021,
    CMD_REVERSE = 3022,
    CMD_CALL_DWARFS = 3023,
    CMD_DELIVER = 3082,
    CMD_DESTROY = 5055,
    CMD_CANCEL = 5056,
    CMD_SHOW_WORKER = 5057,
    CMD_CENTRE_OBJECT = 5058,
    CMD_SHOW_OBJECT = 5061,
    CMD_OPEN_CAMERA = 5067,

    // What a palette tells its parent.
    CMD_PALETTE_OPENED = 5063,    // lParam 0 when it closes
    CMD_PALETTE_DESTROYED = 5064, // lParam: its handle

    // The handles of the palettes and of the context menu.
    CMD_GROUP_EARTHWORKS = 5003,
    CMD_GROUP_HOUSES = 5051,
    CMD_GROUP_CONTEXT = 5066,
    CMD_GROUP_FILE = 5070,
    CMD_GROUP_ENTERTAINMENT = 5088,
    CMD_GROUP_MACHINES = 5122,
    CMD_GROUP_SPECIAL = 5123,
    CMD_GROUP_PLANTATIONS = 5151,

    // Houses.
    CMD_BUILD_HOUSE = 5004, // no palette has it; it builds the first sort
    CMD_BUILD_SAWMILL = 5010,
    CMD_BUILD_TOOL_FACTORY = 5014,
    CMD_BUILD_STEELWORKS = 5015,
    CMD_BUILD_LABORATORY = 5020,
    CMD_BUILD_WATERWORKS = 5021,
    CMD_BUILD_GEAR_MACHINE = 5022,
    CMD_BUILD_STONEMASON = 5023,
    CMD_BUILD_TINY_DWELLING = 5026,
    CMD_BUILD_SMALL_DWELLING = 5027,
    CMD_BUILD_MEDIUM_DWELLING = 5028,
    CMD_BUILD_LARGE_DWELLING = 5029,
    CMD_BUILD_HUGE_DWELLING = 5030,
    CMD_BUILD_LARGE_STORE = 5033,
    CMD_BUILD_MEDIUM_STORE = 5034,
    CMD_BUILD_SMALL_STORE = 5035,
    CMD_BUILD_POWER_STATION = 5037,
    CMD_BUILD_CHARGER = 5038,
    CMD_BUILD_INN = 5089,
    CMD_BUILD_ICE_CAFE = 5090,
    CMD_BUILD_CINEMA = 5091,
    CMD_BUILD_PIZZERIA = 5092,
    CMD_BUILD_SNACK_BAR = 5093,
    CMD_BUILD_DRUGSTORE = 5094,
    CMD_BUILD_SUPERMARKET = 5095,
    CMD_BUILD_FAIR = 5096,
    CMD_BUILD_FOOD_FACTORY = 5097,

    // Plantations.
    CMD_PLANT_BAMBOO = 5002,
    CMD_PLANT_MUSHROOMS = 5016,
    CMD_PLANT_TREES = 5124,
    CMD_PLANT_BERRIES = 5131,
    CMD_PLANT_GRAIN = 5132,

    // The other workplaces that one click places.
    CMD_BUILD_LIFT = 5001,
    CMD_BUILD_MINE = 5053,
    CMD_BUILD_NOTE = 5200,
    CMD_BUILD_PINNED_NOTE = 5201,
    CMD_BUILD_SIGN = 5215,

    // Works that are dragged out. The second stage has its own command, and that one is committed.
    CMD_BUILD_BRIDGE = 5005,
    CMD_BUILD_CAVE = 5072,
    CMD_BUILD_TUNNEL = 5073,
    CMD_BUILD_LADDER = 5076,
    CMD_DRAG_TUNNEL = 5074,
    CMD_DRAG_CAVE = 5075,
    CMD_DRAG_LADDER = 5077,
    CMD_DRAG_BRIDGE = 5078,

    // The menus that follow the placement of a mine, and of a ladder or bridge.
    CMD_ORE_IRON = 5006,
    CMD_ORE_GOLD = 5007,
    CMD_ORE_COAL = 5011,
    CMD_ORE_CRYSTAL = 5012,
    CMD_ORE_MYSTRIUM = 5017,
    CMD_MATERIAL_BAMBOO = 5148,
    CMD_MATERIAL_WOOD = 5149,
    CMD_MATERIAL_STEEL = 5150,

    // The game as a whole.
    CMD_SPEED = 4158,
    CMD_QUIT = 5047,
    CMD_SAVE = 5048,
    CMD_LOAD = 5049,
    CMD_TOGGLE_SOUNDS = 5115,
    CMD_TOGGLE_MUSIC = 5116,
    CMD_TOGGLE_VOICES = 5209,
    CMD_TOGGLE_TOOL_HELP = 5213,
    CMD_SHOW_STONES = 5128,
    CMD_STONES_LATER = 5216,

    // The arrow keys scroll the colony; in a temple they steer.
    CMD_RIGHT = 5081,
    CMD_LEFT = 5082,
    CMD_UP = 5083,
    CMD_DOWN = 5084,

    // Temple mode.
    CMD_EMERGENCY_EXIT = 3083,
    CMD_SEND_TO_TEMPLE = 4153,
    CMD_NEXT_DWARF = 5080,
    CMD_JR_ACTION = 5085,
    CMD_DIGIT_0 = 5175, // and the nine after it
    CMD_PREV_DWARF = 5185,
    CMD_CENTRE_DWARF = 5186,

    // The information panel's tab that other windows select.
    CMD_TAB_CAMERAS = 3073,

    // The buttons of the pop-up windows.
    CMD_CLOSE = 3010,
    CMD_TALK_CENTRE = 3011,
    CMD_TALK_REPLAY = 3013,
    CMD_MAP_CLOSE = 3033,
    CMD_MAP_ZOOM_OUT = 3045,
    CMD_MAP_ZOOM_IN = 3046,
    CMD_STONES_CLOSE = 30132,
};

constexpr int CONTROL_None = -1;

// The ids of the two edit fields, which keep their keys to themselves.
constexpr int CONTROL_NoteText = 195;
constexpr int CONTROL_Console = 40003;

// Private messages. A frame passes them from its child to its parent. An object that travels in a posted
// message may be gone when it arrives.
enum PrivateMessage : U32 {
    // To the main window.
    MSG_SELECT_OBJECT = 1024,  // wParam: row << 16 | column; lParam: the object or null
    MSG_CONTEXT_MENU = 1025,   // likewise
    MSG_TALK = 1124,           // wParam: the topic; lParam: the object
    MSG_SHOW_BLAUPAUSE = 1125, // wParam: the house sort
    MSG_PICK_BLAUPAUSE = 1126, // wParam: the seed
    MSG_OPEN_MAP = 1127,       // lParam: the cMapWindow
    MSG_MOVE_MAIN = 1128,      // wParam: y << 16 | x; lParam: height << 16 | width
    MSG_ENABLE_COMMAND = 1129, // wParam: the command; lParam: 0 locks it
    MSG_INFO_CREATED = 1130,   // wParam: the object
    MSG_RESTORE_CAMERAS = 1131,

    // To the temple's portrait strip.
    MSG_JR_ADD_DWARF = 1026,
    MSG_JR_REMOVE_DWARF = 1027,
    MSG_JR_REMOVE_ALL = 1028,
    MSG_VIEW_CLICK = 1029, // lParam: the cViewWindow
    MSG_JR_REPAINT = 1030,

    MSG_INFO_SELECT_TAB = 1224, // to the information panel; wParam: the tab's command
    MSG_STONES_END_VIDEO = 1324,
};
