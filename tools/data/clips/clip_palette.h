// The 256 colours that suit one clip best.
#pragma once

#include "data/image.h"
#include "platform/media/avi.h"

class cClipPalette {
public:
    // Frames from all over the clip.
    explicit cClipPalette(const std::vector<Canvas>& aSamples);

    const AviPalette& Colours() const { return aColours; }

    // A pixel's index depends only on its colour and place, so what stands still costs nothing in the file.
    Image Map(const Canvas& frame);

private:
    U8 Nearest(int r, int g, int b) const;

    AviPalette aColours{};
    std::vector<S16> anNearest; // by bin; negative until asked for
};
