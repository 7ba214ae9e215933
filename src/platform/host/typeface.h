// Liberation Sans at one size, as hinted one-bit glyphs that are made when first needed.
#pragma once

#include "platform/types.h"

#include <array>
#include <optional>
#include <vector>

struct Glyph {
    int nAdvance = 0;
    std::vector<RECT> aRuns; // the set pixels, from the top left of the character's cell
};

class cTypeface {
public:
    cTypeface(int nCharacterHeight, bool bBoldFace) : nHeight(nCharacterHeight), bBold(bBoldFace) {}

    // The base line lies a character height down, which leaves room for the dots on capital umlauts.
    int LineHeight() const { return nHeight + (nHeight + 2) / 4; }

    // Ends the process, with a word on standard error, if the font is not installed.
    const Glyph& GlyphOf(char cLatin1);

private:
    int nHeight;
    bool bBold;
    std::array<std::optional<Glyph>, 256> aGlyphs;
};
