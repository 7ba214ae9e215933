// PCM sound and the WAVE file that holds it; shared by the mixer, the clips and the data builder.
#pragma once

#include "platform/media/audio_output.h"

#include <optional>
#include <vector>

// As it lies in a file. Samples of 8 bits are unsigned, those of 16 signed.
struct PcmFormat {
    U16 nTag = 1;
    U16 nChannels = 1;
    U32 nRate = AUDIO_RATE;
    U32 nBytesPerSecond = AUDIO_RATE * 2;
    U16 nFrameBytes = 2;
    U16 nBits = 16;

    bool IsPlayable() const;
};

// The samples belong to someone else.
struct Wave {
    PcmFormat format;
    std::span<const U8> aSamples;

    std::size_t Frames() const { return aSamples.size() / format.nFrameBytes; }
    U32 Milliseconds() const { return U32(Frames() * 1000 / format.nRate); }
};

// Mono samples at AUDIO_RATE.
Wave WaveOf(std::span<const S16> anSamples);

// Nothing unless it is a whole file in a playable format.
std::optional<Wave> ReadWave(std::span<const U8> aFile);
std::vector<U8> EncodeWave(const Wave& wave);

// Plays the wave once, resampled, from that many milliseconds into it.
std::unique_ptr<cVoice> MakeWaveVoice(const Wave& wave, U64 nFromMilliseconds = 0);
