// The threads' message queues, as the layer itself sees them.
#pragma once

#include "platform/messages.h"
#include "platform/system/scheduler.h"

struct Window;

// Makes a thread that waits for a message look again.
void StirQueue(U32 nThreadId);

// Drops the timers of a window that is going, and what was posted to it but WM_QUIT.
void PurgeQueue(const Window& window);

// For the layer's own loops: waits for the next message to one of the caller's windows, and leaves WM_QUIT
// and the thread's own messages to the outer loop. False as soon as the condition holds.
bool GetWindowMessageUntil(MSG* pMessage, const Condition& isDone);
