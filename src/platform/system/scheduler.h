// The turn that the game threads pass among themselves, and the clock. Whoever has the turn may touch
// everything in the layer and the game without a lock.
#pragma once

#include "platform/types.h"

#include <functional>
#include <string>
#include <string_view>

// Milliseconds, on the real or the virtual clock.
using Instant = U64;
constexpr Instant NEVER = ~Instant{0};

Instant Now();
Instant DeadlineIn(U32 nMilliseconds); // NEVER for INFINITE

// Asked on whichever thread passes the turn on, so it must be cheap and must not wait.
using Condition = std::function<bool()>;

// Gives up the turn, unless the condition holds already. True if it holds on return; false at the deadline.
// sWhat names the thing waited for in the report of a deadlock.
bool WaitUntil(const Condition& condition, Instant nDeadline, std::string_view sWhat);

// Lets everyone run who can, once.
void YieldTurn();

U32 NewThreadId();
// The thread joins the end of the line.
void LaunchThread(U32 nId, std::string sName, std::function<void()> body);
// Makes a thread for the layer's own use, such as a player that sleeps between frames, and returns its id.
U32 LaunchServiceThread(std::string sName, std::function<void()> body);
// True from NewThreadId to its end.
bool IsThreadAlive(U32 nId);
void StopThread(U32 nId);

// The one call for threads outside the game, the host's and the audio device's: something that a condition
// looks at has changed.
void WakeScheduler();

// The caller stops being a game thread, and none runs again. The next thread to call the layer has the turn.
void RetireFromScheduler();
