// A clip's script (*.clip): what is seen when, and all that is heard. assets/clips/README.md explains it.
#pragma once

#include "data/sound/samples.h"
#include "data/sources.h"

// One drawing's time on the stage. Times are seconds from the clip's start.
struct Appearance {
    double fSceneStart = 0;
    double fFrom = 0;
    double fTo = 0;
    std::string sDrawing;
    Words aSettings; // name=value, not yet filled in; of two with one name the first holds
};

struct ClipScript {
    SIZE size;
    int nRate = 0; // frames a second
    double fSeconds = 0;
    std::vector<Appearance> aAppearances; // from back to front
    Samples aSpeech;
    Samples aEffects;
    Samples aMusic;
};

ClipScript ReadClipScript(const std::string& sSource);
