// Random draws. Their number and order are part of the game's behaviour.
#pragma once

#include "platform/types.h"

// 0..nRange-1, from one draw of the calling thread's generator. An empty range draws too and gives 0.
int Random(int nRange);

// The lowest bit of one draw.
bool RandomCoin();

// True with a probability of nPercent in 100.
inline bool RandomPercent(int nPercent)
{
    return Random(100) < nPercent;
}

void SeedRandomFromClock();

// A second, tiny generator, whose results follow from the seed alone: 0..nRange-1.
int StepSeed(U32& nSeed, int nRange);

// The same on a seed of its own, for object names and temple pieces.
void NameSeed(U32 nValue);
int NameRandom(int nRange);
