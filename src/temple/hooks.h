// What this folder calls in the folders above it.
#pragma once

// ui: shows a JrGauge at a percentage; -1 greys it out.
void SetProgressBar(int nControl, int nPercent);

// ui: a scroll was picked up; the seed decides which blueprint it holds.
void PostPickBlauPause(unsigned nSeed);
