// AVI files of 8-bit video, raw or run-length coded, with or without PCM sound. The game reads them, and
// the data builder writes them.
#pragma once

#include "platform/gdi.h"
#include "platform/media/wave.h"

#include <array>

using AviPalette = std::array<RGBQUAD, 256>;

// The frames lie in the file's bytes, which must outlive this.
struct AviClip {
    SIZE size;
    U32 nFrameMicroseconds = 0;
    AviPalette aPalette{};
    bool bRunLength = false;
    std::vector<std::span<const U8>> aFrames; // at least one
    PcmFormat soundFormat;
    std::vector<U8> aSound;

    // Changes aPixels, top row first, from the frame before into this one. Damage in it draws less.
    void DecodeFrame(std::size_t nFrame, std::span<U8> aPixels) const;
};

// Nothing for another codec or a damaged file.
std::optional<AviClip> ReadAvi(std::span<const U8> aFile);

// Writes each frame as its run-length coded difference from the one before.
class cAviWriter {
public:
    cAviWriter(SIZE frameSize, int nFramesPerSecond, const AviPalette& aColours);

    void AddFrame(std::span<const U8> aPixels); // top row first

    // The sound may be empty.
    std::vector<U8> Finish(const Wave& sound) const;

private:
    std::vector<U8> Headers(const Wave& sound) const;

    SIZE size;
    int nRate;
    AviPalette aPalette;
    std::vector<U8> aLastPixels;
    std::vector<std::vector<U8>> aFrames;
};
