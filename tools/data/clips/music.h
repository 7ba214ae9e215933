// A tune as sound, played by the game's own synthesizer.
#pragma once

#include "data/sound/samples.h"

#include <string>

// So many seconds of it, from fFrom on. Silence if the machine has no sound font.
Samples RenderTune(const std::string& sSource, double fFrom, double fSeconds);
