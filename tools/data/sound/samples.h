// Sound while it is being made: mono, at AUDIO_RATE, from -1 to 1.
#pragma once

#include "platform/media/audio_output.h"

#include <vector>

using Samples = std::vector<float>;

constexpr std::size_t SamplesIn(float fSeconds)
{
    return std::size_t(fSeconds * AUDIO_RATE);
}

// aTrack grows as far as it must.
void MixInto(Samples& aTrack, const Samples& aSound, std::size_t nAt, float fGain = 1);

// The echoes of a cave; fShare is how much of them is heard.
void AddEchoes(Samples& aSound, float fShare);

// Scales it so that its loudest moment has the loudness that all sounds share, plus so many decibels, and
// cuts off the silence at its end.
void Level(Samples& aSound, float fDecibels = 0);

std::vector<S16> ToPcm(const Samples& aSound);
