// A tune of assets/sound/tunes as a standard MIDI file. The README there explains the notation.
#pragma once

#include "data/sources.h"

Bytes MakeTune(const std::string& sSource);
