// The table of the program's named threads.
#pragma once

#include "platform/types.h"

#include <functional>

// The thread starts suspended, and seeds its generator from the clock before it runs its body. It takes
// the table entry of an earlier thread of that name, if there was one.
HANDLE CreateGameThread(std::function<void()> body, U32& nThreadId, const char* szName);

U32 FindThreadId(HANDLE hThread); // 0 when it is not in the table
int CurrentThreadNumber();        // the caller's place in the table, from 1; 31 when it has none
void ClearThreadTable();
