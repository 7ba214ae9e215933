// The two palettes, made of named ramps from dark to light, and the shade table.
#pragma once

#include "data/image.h"
#include "data/sources.h"

#include <array>
#include <atomic>
#include <map>

class cPalette {
public:
    explicit cPalette(const std::string& sSource);

    const Colour& operator[](U8 nIndex) const { return aColours[nIndex]; }

    // fStep runs from 0, the ramp's darkest, to 9, its lightest.
    U8 Step(const std::string& sRamp, float fStep) const;
    U8 Named(std::string_view sName) const; // "wood4.5"

    // Never one of the twenty system colours, so never clear or white.
    U8 Nearest(Colour colour) const;
    // Leaves the ramp only below its dark end: a surface that fades across ramps looks blotchy.
    U8 NearestInRampOf(U8 nIndex, Colour colour) const;

    // What is less than half opaque becomes clear.
    Image Map(const Canvas& canvas, bool bDither = false) const;

private:
    void AddRamp(const Words& aRow);
    void Pin(U8 nIndex, std::string_view sName);

    std::array<Colour, 256> aColours{};
    std::array<std::array<float, 3>, 256> aLooks{};
    std::map<std::string, Bytes> ramps;
    int nNextFree;
    mutable std::vector<std::atomic<U8>> aNearest; // by colour; 0 until asked for
};

const cPalette& GamePalette();
const cPalette& MenuPalette();

// For each light level, the index that shows each colour of the game palette.
Bytes MakeShadeTable();
