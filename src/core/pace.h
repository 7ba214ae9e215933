// The pace of the tick, and the figures on how the Main thread spends it.
#pragma once

#include "platform/types.h"

constexpr S32 TICK_PERIOD_Normal = 142; // ms
constexpr int TICKS_PER_SECOND = 7;

inline S32 nTickPeriod = 0;    // ms; 0 means TICK_PERIOD_Normal
inline bool bFastMode = false; // the Main thread does not wait for the tick
inline bool bTickDue = false;  // the next period has begun

inline U32 nTickRate = 0; // ticks a second, in hundredths
inline U32 nLoadWork = 0; // per cent of a cycle
inline U32 nLoadPresent = 0;
inline U32 nLoadWait = 0;

inline S32 nHistoryCountdown = 0; // ticks until the statistics may take their next sample
inline S32 nBreakCountdown = 0;   // censuses until the Think thread breaks into the debugger
