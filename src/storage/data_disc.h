// Where data files are found: beside the program, else on the data disc.
#pragma once

#include "platform/types.h"

#include <string>

extern std::string szDiscDir; // with its closing backslash; empty without a disc drive
extern bool bDiscFound;
extern bool bDiscPromptCancelled;

void FindDataDisc();

// Asks for the disc until the file is found. Null when the player gives up.
HANDLE OpenDataFile(const std::string& sName);
