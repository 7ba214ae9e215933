/*
 * Builds a palette of 256 colours from a text table and finds the entry that looks closest to a
 * given colour. The constructor sets the system colours at both ends, fills the middle with ramps,
 * carries out the pins and then works out the looks on which the searches rest. Map turns whole
 * canvases into indices this way, and MakeShadeTable finds, for 256 levels of light, the entry
 * that stands for each colour when lit.
 */
#include "data/palette.h"

#include "data/expression.h"
#include "storage/library_format.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace {

// Ramps fill the indices 10 to 245, which makes 236 entries.
constexpr int FIRST_PAINT = 10;
constexpr int END_OF_PAINT = 246;
constexpr float LIGHTEST_STEP = 9;
constexpr int FULL_LIGHT = 128;

// The twenty colours that Windows reserves in a 256-colour palette, as red, green and blue. The
// first ten go to indices 0 to 9, the others to 246 to 255.
constexpr U32 aSystemColours[] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080,
                                  0xC0C0C0, 0xC0DCC0, 0xA6CAF0, 0xFFFBF0, 0xA0A0A4, 0x808080, 0xFF0000,
                                  0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

constexpr int aDitherOrder[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

Colour FromHex(U32 nRgb)
{
    return {U8(nRgb >> 16), U8(nRgb >> 8), U8(nRgb), 255};
}

Colour Rounded(double r, double g, double b)
{
    const auto Channel = [](double f) { return U8(std::clamp(f + 0.5, 0.0, 255.0)); };
    return {Channel(r), Channel(g), Channel(b), 255};
}

// Lightness and two axes of hue. A wrong hue stands out more than a wrong lightness, so it weighs more.
std::array<float, 3> LookOf(Colour c)
{
    return {0.3f * c.r + 0.55f * c.g + 0.15f * c.b, 0.7f * (c.r - c.g), 0.55f * (0.5f * (c.r + c.g) - c.b)};
}

U8 NearestOf(const auto& aIndices, Colour colour, const auto& aLooks)
{
    const auto aLook = LookOf(colour);
    return U8(std::ranges::min(aIndices, {}, [&](int n) {
        const float a = aLook[0] - aLooks[n][0], b = aLook[1] - aLooks[n][1], c = aLook[2] - aLooks[n][2];
        return a * a + b * b + c * c;
    }));
}

} // namespace

cPalette::cPalette(const std::string& sSource) : nNextFree(FIRST_PAINT), aNearest(1 << 24)
{
    for (int n = 0; n < FIRST_PAINT; ++n) {
        aColours[n] = FromHex(aSystemColours[n]);
        aColours[END_OF_PAINT + n] = FromHex(aSystemColours[FIRST_PAINT + n]);
    }
    ReadTable(sSource, [&](const Words& aRow) {
        // A pin looks its colour up at once, so the ramp that it names must stand above it in the
        // table.
        if (aRow[0] == "pin")
            Pin(U8(ToInteger(aRow.at(1))), aRow.at(2));
        else
            AddRamp(aRow);
    });
    if (nNextFree != END_OF_PAINT)
        Fail(sSource + ": " + std::to_string(END_OF_PAINT - nNextFree) + " entries are left over");
    // Comes after the last pin, since a pin moves colours to other indices.
    std::ranges::transform(aColours, aLooks.begin(), LookOf);
}

// name, number of entries, colours to run through
void cPalette::AddRamp(const Words& aRow)
{
    const int nLength = ToInteger(aRow.at(1));
    const int nSpans = int(aRow.size()) - 3;
    // A length of 1 would divide by zero below.
    if (nLength < 2 || nSpans < 1 || nNextFree + nLength > END_OF_PAINT)
        Fail("the ramp is too short, or does not fit");
    for (int n = 0; n < nLength; ++n) {
        // With three colours there are two spans, and a ramp of 5 entries falls on the places 0,
        // 0.5, 1, 1.5 and 2. The limit on the next line puts place 2 at the end of the second
        // span, with t = 1, where a third span would need a fourth colour.
        const double fPlace = double(n) * nSpans / (nLength - 1);
        const int nSpan = std::min(int(fPlace), nSpans - 1);
        const Colour from = FromHex(std::stoul(aRow[2 + nSpan], nullptr, 16));
        const Colour to = FromHex(std::stoul(aRow[3 + nSpan], nullptr, 16));
        const double t = fPlace - nSpan;
        aColours[nNextFree] =
            Rounded(std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t));
        ramps[aRow[0]].push_back(U8(nNextFree++));
    }
}

// Swaps the named colour into an index that the game uses by number.
void cPalette::Pin(U8 nIndex, std::string_view sName)
{
    const U8 nOld = Named(sName);
    std::swap(aColours[nIndex], aColours[nOld]);
    // The ramps follow the swap, so they still run through the same colours in the same order.
    for (auto& [sRamp, aIndices] : ramps)
        for (U8& n : aIndices)
            n = n == nOld ? nIndex : n == nIndex ? nOld : n;
}

U8 cPalette::Step(const std::string& sRamp, float fStep) const
{
    const auto ramp = ramps.find(sRamp);
    if (ramp == ramps.end())
        Fail("unknown colour ramp \"" + sRamp + "\"");
    const Bytes& aIndices = ramp->second;
    // Step 0 is the first entry and step 9 the last, and steps beyond are held there. In a ramp of
    // 4 entries, step 4.5 falls on 1.5, which rounds to 2, the third entry.
    return aIndices[std::lround(std::clamp(fStep / LIGHTEST_STEP, 0.f, 1.f) * (aIndices.size() - 1))];
}

U8 cPalette::Named(std::string_view sName) const
{
    // A name such as moss4.5 is cut before its first digit, dot or minus sign, so the name of a
    // ramp cannot contain these. If there is none, min keeps the cut within the text.
    const std::size_t nDigits = std::min(sName.find_first_of("-.0123456789"), sName.size());
    const auto fStep = AsNumber(sName.substr(nDigits));
    if (!fStep)
        Fail("the colour \"" + std::string(sName) + "\" lacks its step");
    return Step(std::string(sName.substr(0, nDigits)), float(*fStep));
}

U8 cPalette::Nearest(Colour colour) const
{
    // 0 means not looked up yet, which cannot be mistaken for a result, since results lie between
    // 10 and 245. Two threads may work out the same colour at once, but they store the same value,
    // so relaxed order is enough.
    std::atomic<U8>& known = aNearest[colour.r << 16 | colour.g << 8 | colour.b];
    U8 nBest = known.load(std::memory_order_relaxed);
    if (nBest)
        return nBest;
    nBest = NearestOf(std::views::iota(FIRST_PAINT, END_OF_PAINT), colour, aLooks);
    known.store(nBest, std::memory_order_relaxed);
    return nBest;
}

U8 cPalette::NearestInRampOf(U8 nIndex, Colour colour) const
{
    // Staying within the ramp keeps the hue from jumping as the light changes. A colour darker
    // than the ramp's first entry, or an index that is in no ramp, is matched against all paint
    // entries.
    for (const auto& [sRamp, aIndices] : ramps)
        if (std::ranges::count(aIndices, nIndex) > 0 && LookOf(colour)[0] >= aLooks[aIndices[0]][0])
            return NearestOf(aIndices, colour, aLooks);
    return Nearest(colour);
}

Image cPalette::Map(const Canvas& canvas, bool bDither) const
{
    Image image(canvas.nWidth, canvas.nHeight);
    image.ForEach([&](int x, int y, U8& nIndex) {
        const Colour c = canvas.At(x, y);
        // The shift runs from -6 to 6 in a pattern that repeats every 4 pixels, and moves the
        // three channels together.
        const double fShift = bDither ? (aDitherOrder[y % 4][x % 4] - 7.5) * 0.8 : 0;
        if (c.a >= HALF_COVERED)
            nIndex = Nearest(Rounded(c.r + fShift, c.g + fShift, c.b + fShift));
    });
    return image;
}

const cPalette& GamePalette()
{
    // Built on first use, and just once even if several threads ask together.
    static const cPalette palette("palettes/game.palette");
    return palette;
}

const cPalette& MenuPalette()
{
    static const cPalette palette("palettes/menu.palette");
    return palette;
}

Bytes MakeShadeTable()
{
    std::vector<std::array<int, 4>> aCurve; // level; red, green and blue in percent
    ReadTable("palettes/shade.table", [&](const Words& aRow) {
        aCurve.push_back(
            {ToInteger(aRow[0]), ToInteger(aRow.at(1)), ToInteger(aRow.at(2)), ToInteger(aRow.at(3))});
    });

    const cPalette& palette = GamePalette();
    Bytes aTable(SHADE_TABLE_BYTES);
    std::size_t nSpan = 0;
    for (int nLevel = 0; nLevel < 256; ++nLevel) {
        // Moves on by at most one span a level, so the levels of the curve must rise from row to
        // row. If the curve ends before 255, at() throws.
        if (nLevel > aCurve.at(nSpan + 1)[0])
            ++nSpan;
        const auto &aFrom = aCurve[nSpan], &aTo = aCurve.at(nSpan + 1);
        const auto Share = [&](int nChannel) {
            // Between 20 percent at level 0 and 100 percent at level 128, level 32 gives 40
            // percent, a factor of 0.4.
            return std::lerp(aFrom[nChannel], aTo[nChannel],
                             double(nLevel - aFrom[0]) / (aTo[0] - aFrom[0])) /
                   100;
        };
        for (int n = 0; n < 256; ++n) {
            const Colour lit =
                Rounded(palette[n].r * Share(1), palette[n].g * Share(2), palette[n].b * Share(3));
            const bool bBlack = lit.r + lit.g + lit.b < 12;
            // At FULL_LIGHT an index stands for itself, whatever the curve says.
            aTable[nLevel * 256 + n] = nLevel == FULL_LIGHT ? n
                                       : bBlack             ? INDEX_Clear
                                                            : palette.NearestInRampOf(U8(n), lit);
        }
    }
    return aTable;
}
