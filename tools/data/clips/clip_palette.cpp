/*
 * Reduces a clip's colours to a palette of 256 and maps frames onto it. The constructor counts the
 * sampled pixels by bin, splits the tints found into boxes and makes each box's mean an entry. Map
 * shifts each pixel by a small pattern, then looks up its bin. A bin's entry is searched for when
 * first needed and kept in anNearest, so Map changes the object, and the first colour to reach a
 * bin decides for all the others in it.
 */
#include "data/clips/clip_palette.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace {

// Colours are counted and looked up in bins of 4 x 4 x 4.
constexpr int BIN_Shift = 2;
constexpr int BIN_Bits = 8 - BIN_Shift;
constexpr int BINS = 1 << 3 * BIN_Bits;

constexpr int aDither[2][2] = {{-2, 2}, {3, -1}};

using Rgb = std::array<double, 3>;

struct Tint {
    Rgb rgb{};
    double fWeight = 0;
};

// Tints that share one entry of the palette.
struct Box {
    std::span<Tint> aTints;
    Rgb mean{};
    Rgb spread{}; // the weighted squares of the distances from the mean

    explicit Box(std::span<Tint> aMembers) : aTints(aMembers)
    {
        // Per channel, the spread is the sum of squares less the sum times the mean. Values 10 and
        // 20 of weight 1 give 500 - 30 * 15 = 50. There must be at least one tint, as the mean
        // divides by the weight.
        for (int n = 0; n < 3; ++n) {
            double fWeight = 0, fSum = 0, fSquares = 0;
            for (const Tint& tint : aTints) {
                fWeight += tint.fWeight;
                fSum += tint.fWeight * tint.rgb[n];
                fSquares += tint.fWeight * tint.rgb[n] * tint.rgb[n];
            }
            mean[n] = fSum / fWeight;
            spread[n] = fSquares - fSum * mean[n];
        }
    }

    double Error() const { return spread[0] + spread[1] + spread[2]; }
};

int BinOf(int r, int g, int b)
{
    // Six bits each, red on top: (8, 4, 255) gives 2, 1 and 63, hence bin 2 * 4096 + 1 * 64 + 63 =
    // 8319.
    return (r >> BIN_Shift << BIN_Bits | g >> BIN_Shift) << BIN_Bits | b >> BIN_Shift;
}

// A tint weighs less than its area, or the backdrop would leave no colours for the faces.
std::vector<Tint> CountTints(const std::vector<Canvas>& aSamples)
{
    std::vector<Tint> aTints(BINS);
    for (const Canvas& sample : aSamples)
        for (const Colour c : sample.aPixels) {
            Tint& tint = aTints[BinOf(c.r, c.g, c.b)];
            // The bin keeps the last colour seen in it, not an average, while its count goes on.
            tint = {{double(c.r), double(c.g), double(c.b)}, tint.fWeight + 1};
        }
    std::erase_if(aTints, [](const Tint& tint) { return tint.fWeight == 0; });
    // 10000 pixels come to weigh 1000 and 16 pixels 8, so a lead of 625 to 1 shrinks to 125 to 1.
    for (Tint& tint : aTints)
        tint.fWeight = std::pow(tint.fWeight, 0.75);
    return aTints;
}

// Halves the worst box across its longest side, again and again.
std::vector<Box> SplitIntoBoxes(std::span<Tint> aTints, std::size_t nBoxes)
{
    std::vector<Box> aBoxes = {Box(aTints)};
    while (aBoxes.size() < nBoxes) {
        Box& worst = *std::ranges::max_element(aBoxes, {}, &Box::Error);
        // A box of one tint cannot be split, so there may be fewer boxes than asked for.
        if (worst.aTints.size() < 2)
            break;
        const auto nSide = std::ranges::max_element(worst.spread) - worst.spread.begin();
        // Reorders the tints in place. The boxes are views of separate stretches of one vector,
        // which must outlive them.
        const std::span<Tint> aUpper = std::ranges::partition(
            worst.aTints, [&](const Tint& tint) { return tint.rgb[nSide] < worst.mean[nSide]; });
        // Must come before emplace_back, which may move the boxes and leave this reference
        // dangling.
        worst = Box(worst.aTints.first(worst.aTints.size() - aUpper.size()));
        aBoxes.emplace_back(aUpper);
    }
    return aBoxes;
}

} // namespace

// Index 0 stays black.
cClipPalette::cClipPalette(const std::vector<Canvas>& aSamples) : anNearest(BINS, -1)
{
    std::vector<Tint> aTints = CountTints(aSamples);
    // Entries left without a box stay black.
    for (std::size_t nIndex = 1; const Box& box : SplitIntoBoxes(aTints, aColours.size() - 1))
        aColours[nIndex++] = {
            .rgbBlue = U8(box.mean[2]), .rgbGreen = U8(box.mean[1]), .rgbRed = U8(box.mean[0])};
    // Settles the whole bin of the darkest colours, or a pixel such as (3, 3, 3) might claim it
    // for another entry.
    anNearest[BinOf(0, 0, 0)] = 0;
}

U8 cClipPalette::Nearest(int r, int g, int b) const
{
    // Green differences count most and blue ones least, roughly as the eye sees them. Of equal
    // entries the lowest index wins.
    const auto nearest = std::ranges::min_element(aColours, {}, [&](const RGBQUAD& c) {
        const int nRed = c.rgbRed - r, nGreen = c.rgbGreen - g, nBlue = c.rgbBlue - b;
        return 3 * nRed * nRed + 4 * nGreen * nGreen + 2 * nBlue * nBlue;
    });
    return U8(nearest - aColours.begin());
}

Image cClipPalette::Map(const Canvas& frame)
{
    Image image(frame.nWidth, frame.nHeight);
    image.ForEach([&](int x, int y, U8& nIndex) {
        const Colour c = frame.At(x, y);
        // In a flat grey of 100 the four places of the pattern give 98, 102, 103 and 99, which
        // fall into bins 24 and 25 by turns.
        const auto Shifted = [nShift = aDither[y & 1][x & 1]](int n) {
            return std::clamp(n + nShift, 0, 255);
        };
        const int r = Shifted(c.r), g = Shifted(c.g), b = Shifted(c.b);
        S16& nKnown = anNearest[BinOf(r, g, b)];
        if (nKnown < 0)
            nKnown = Nearest(r, g, b);
        nIndex = U8(nKnown);
    });
    return image;
}
