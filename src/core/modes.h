// How the game is being played, and the requests by which other threads steer the game loop.
#pragma once

#include "platform/types.h"

constexpr S32 DIFFICULTY_Easiest = 10; // the four that the start menu offers
constexpr S32 DIFFICULTY_Easy = 30;
constexpr S32 DIFFICULTY_Hard = 60;
constexpr S32 DIFFICULTY_Hardest = 90;

inline S32 nDifficulty = DIFFICULTY_Easy; // per cent: one of those, or what the console or a file sets
inline bool bJrMode = false;              // a temple level is being played

// Whatever the console or a file says, nDifficulty stays so near 0 that no rule overflows.
constexpr S32 DIFFICULTY_Limit = 10000;

// 0 for the easiest of the four, 3 for the hardest.
inline int DifficultyGrade()
{
    return (nDifficulty >= DIFFICULTY_Easy) + (nDifficulty >= DIFFICULTY_Hard) +
           (nDifficulty >= DIFFICULTY_Hardest);
}

enum IdleState : S32 {
    IDLE_None = 0,
    IDLE_Resting = 1, // nobody has clicked for long: nothing is called, made, grown or worn
    IDLE_Paused = 2,  // no object ticks at all
};
inline S32 nIdleState = IDLE_None;

// Command-line options.
inline bool bNoSound = false;
inline bool bNoLoad = false;

// Polled by the game loop once a tick.
inline bool bGameRunning = false;
inline bool bLoadRequested = false; // by the start menu: a game's first load asks for a file
inline bool bReloadRequest = false;
inline bool bSaveRequest = false;
inline bool bJrModeRequest = false;
inline bool bLeaveJrMode = false;
inline bool bCloseGame = false;

inline bool bInGameLoop = false; // the tick loop is running

// Developer switches that more than one folder reads. The others live with their one reader.
inline bool bDisasterMode = false;
inline bool bLightOff = false;
inline bool bInstantBuild = false;
inline S32 nForceJrLevel = 0;
inline S32 nDebugPlanes = 0;
inline S32 nDebugFlipMask = 0;
