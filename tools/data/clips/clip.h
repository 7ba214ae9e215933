// From a script under assets/clips to an AVI file.
#pragma once

#include "data/sources.h"

Bytes MakeClip(const std::string& sSource);
