// Library4: the effects of assets/sound/effects.table and the sentences of speech.table.
#pragma once

#include "data/sound/samples.h"
#include "data/sources.h"

Bytes MakeSoundLibrary();

// One of them, as the game plays it.
Samples MakeSound(U32 nId);
