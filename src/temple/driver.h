// Runs a temple level: starts its script, lets the party in, and settles the visit when it is over.
#pragma once

#include "platform/types.h"

class cDwarf;
class cEntryPlace;

enum JrGauge : int { GAUGE_Gold = 5210, GAUGE_Crystals = 5211, GAUGE_Pieces = 5212 };

struct JrLevel {
    cEntryPlace* temple = nullptr;    // receives all results
    cDwarf* colony_dwarfs = nullptr;  // each dwarf of the level has a twin here, with the same id
    cDwarf* next_candidate = nullptr; // null: nobody is left to enter
    S32 spawn_countdown = 0;
    S32 end_countdown = 0;
    S32 entered = 0;
    S32 start_x = 0;
    S32 start_y = 0;
};
inline JrLevel JrLevelState;

inline bool bJrEmergencyExit = false;

// Animation phases. They run on from one level to the next.
inline S32 nJrPhase3[3] = {0, 1, 2};
inline S32 nJrPhase4 = 0;
inline S32 nJrPhase8 = 0;

// The level's map is current, the colony is set aside and qwSavedPiecesFound holds its pieces.
void JrStartLevel(U8 nScript, U16 xStart, U8 yStart, cEntryPlace* pTemple, cDwarf* pColonyDwarfs);

// Once a tick, after the dwarfs. Sets bLeaveJrMode when the level is over.
void JrTick();

// Deletes the level's objects and any dwarfs still in it, whether or not it ran to its end. Call it
// before the colony's lists are put back.
void JrCloseLevel();

// The dwarf goes out through an exit, and is deleted.
void JrLeaveLevel(cDwarf* pDwarf);
