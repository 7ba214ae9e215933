// The raw noises from which effects are put together. assets/sound/effects.table says what each is.
#pragma once

#include "data/sound/samples.h"

#include <string>

struct Layer {
    std::string sKind;
    float fSeconds = 0;
    float fFrom = 0; // hertz, at the start and at the end
    float fTo = 0;
    float fRise = 0.002f; // seconds to full strength
    float fFade = 5;      // how steeply it dies away; 0 holds it
    float fShake = 0;     // hertz, of a tone's wavering or a hiss's throbbing
    float fNarrow = 1.5f; // of a hiss's band
    int nCount = 1;       // strokes, spread over the length
    bool bScattered = false;
    int nSeed = 0;
};

// Every layer comes out with the same peak.
Samples Synthesize(const Layer& layer);
