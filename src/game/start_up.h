// The program from its start to its end, on the first thread.
#pragma once

#include "platform/types.h"

int WinMain(HINSTANCE hInstance, HINSTANCE hPrevious, const char* szCommandLine, int nShow);
