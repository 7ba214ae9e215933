// What this folder calls in the folders above it.
#pragma once

#include "platform/types.h"

// ui/framework: shows a JrGauge at a percentage; -1 greys it out.
void SetProgressBar(int nId, int nPercent);

// ui: a scroll was picked up; the seed decides which blueprint it holds.
void PostPickBlauPause(U32 nSeed);
