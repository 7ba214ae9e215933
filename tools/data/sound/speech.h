// German speech, from espeak-ng.
#pragma once

#include "data/sound/samples.h"

#include <string>

// Pitch from 0 to 99, and words a minute.
struct Speaker {
    int nPitch = 68;
    int nPace = 150;
};

// The text is UTF-8.
Samples Speak(const std::string& sText, Speaker speaker = {});
