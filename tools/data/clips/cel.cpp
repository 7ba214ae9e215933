/*
 * Poses a drawing, renders it once and blends the result onto frames. The constructor settles what
 * depends on the script: pose, zoom, crop, pin and outline. LayOn then leaves the cel as it is,
 * and either copies its pixels or, for a turned or scaled placement, samples them. From the
 * constructor on, colours have their opacity multiplied in, which Cover and Sample count on.
 */
#include "data/clips/cel.h"

#include "data/motions.h"
#include "data/render.h"
#include "data/sources.h"

#include <algorithm>
#include <numbers>
#include <sstream>

namespace {

constexpr int OPAQUE = 255;

// Of colours whose opacity is multiplied in.
Colour Faded(Colour c, int nOpacity)
{
    // Adding half the divisor rounds to the nearest: 3 at an opacity of 128 is 1.506 and becomes
    // 2.
    const auto Fade = [&](int n) { return U8((n * nOpacity + OPAQUE / 2) / OPAQUE); };
    return {Fade(c.r), Fade(c.g), Fade(c.b), Fade(c.a)};
}

// Both colours must have their opacity multiplied in. No channel then exceeds its opacity, and the
// sums stay within a byte: 128 over an opaque pixel gives 127 + 128 = 255.
void Cover(Colour& below, Colour above)
{
    if (above.a == OPAQUE) {
        below = above;
    } else if (above.a != 0) {
        const Colour c = Faded(below, OPAQUE - above.a);
        below = {U8(c.r + above.r), U8(c.g + above.g), U8(c.b + above.b), U8(c.a + above.a)};
    }
}

// What the script sets holds over what the motion does.
Drawing Posed(const std::string& sDrawing, const Variables& settings)
{
    Variables variables = settings;
    // Does nothing if the script sets a frame, so 0 is only the default.
    variables.emplace("frame", "0");
    if (settings.contains("motion"))
        ApplyMotion(settings.at("motion"), ToInteger(variables["frame"]), variables);
    for (const auto& [sName, sValue] : settings)
        variables[sName] = sValue;
    return ExpandDrawing(sDrawing, variables);
}

// A soft dark line around it, for which it grows by a pixel on each side.
Canvas Outlined(const Canvas& source)
{
    Canvas canvas(source.nWidth + 2, source.nHeight + 2);
    canvas.ForEach([&](int x, int y, Colour& colour) {
        // The pixel x - 1, y - 1 of the source lies under this one, so the loops cover it and its
        // eight neighbours. Half their summed opacity is used: one opaque neighbour gives 127, two
        // give the full 255.
        int nNear = 0;
        for (int nRow = y - 2; nRow <= y; ++nRow)
            for (int nColumn = x - 2; nColumn <= x; ++nColumn)
                nNear += source.Has(nColumn, nRow) ? source.At(nColumn, nRow).a : 0;
        colour = Faded(OUTLINE_INK, std::min(nNear / 2, OPAQUE));
        if (source.Has(x - 1, y - 1))
            Cover(colour, source.At(x - 1, y - 1));
    });
    return canvas;
}

} // namespace

Spot ToSpot(std::string_view sText)
{
    const Words aNumbers = SplitAt(sText, ',');
    if (aNumbers.size() != 2)
        Fail("\"" + std::string(sText) + "\" should read x,y");
    return {float(Evaluate(aNumbers[0], {})), float(Evaluate(aNumbers[1], {}))};
}

float NumberOr(const Variables& variables, std::string_view sName, float fOtherwise)
{
    const auto variable = variables.find(sName);
    return variable != variables.end() ? float(Evaluate(variable->second, {})) : fOtherwise;
}

cCel::cCel(const std::string& sDrawing, const Variables& settings)
{
    const Drawing drawing = Posed(sDrawing, settings);
    float fLeft = 0, fTop = 0, fWidth = 0, fHeight = 0;
    std::istringstream(drawing.sViewBox) >> fLeft >> fTop >> fWidth >> fHeight;
    const float fZoom = NumberOr(settings, "zoom", 1);

    const Canvas whole =
        Render(drawing, {int(std::lround(fWidth * fZoom)), int(std::lround(fHeight * fZoom))});
    const RECT rcInk = InkedArea(whole, 1);
    ink = whole.Cut(rcInk.left, rcInk.top, rcInk.Width(), rcInk.Height());
    // Done once, and before any blending. The opacity itself comes out unchanged, since 255 faded
    // by it is the same number.
    for (Colour& c : ink.aPixels)
        c = Faded({c.r, c.g, c.b, OPAQUE}, c.a);

    const Spot pinInDrawing = settings.contains("pin") ? ToSpot(settings.at("pin")) : Spot();
    // The pin is given in the drawing's units and is kept in pixels of the cropped ink. At zoom 2,
    // with the view box at 0,0 and the crop at 4,6, a pin of 10,10 becomes 16,14.
    pin = (pinInDrawing - Spot(fLeft, fTop)) * fZoom - Spot(rcInk.left, rcInk.top);
    if (NumberOr(settings, "outline", 0) != 0) {
        ink = Outlined(ink);
        pin += Spot(1, 1);
    }
}

void cCel::LayOn(Canvas& frame, const Placement& place) const
{
    const int nOpacity = int(std::clamp(place.fOpacity, 0.f, 1.f) * OPAQUE);
    if (nOpacity == 0 || place.fScale <= 0)
        return;
    // Without turn or scale, whole pixels are copied and stay sharp.
    if (place.fScale == 1 && place.fTurn == 0)
        return Copy(frame, place.at - pin, nOpacity);

    const Spot middle = Spot(ink.nWidth, ink.nHeight) / 2.f;
    const Spot forth = std::polar(place.fScale, place.fTurn * std::numbers::pi_v<float> / 180);
    const Spot back = 1.f / forth;
    // With the pin at 0,0, the middle at 3,4 and a scale of 2, the centre lands 6,8 from the
    // place; a loose cel keeps it at 3,4.
    const Spot centre = place.at + (middle - pin) * (place.bLoose ? 1 : forth);
    // Half the diagonal reaches every corner at any turn, and 2 more pixels allow for rounding and
    // the soft edge.
    const int nReach = int(std::abs(middle) * place.fScale) + 2;
    const int nX = int(centre.real()), nY = int(centre.imag());
    for (int y = std::max(nY - nReach, 0); y < std::min(nY + nReach, frame.nHeight); ++y)
        for (int x = std::max(nX - nReach, 0); x < std::min(nX + nReach, frame.nWidth); ++x)
            Cover(frame.At(x, y),
                  Faded(Sample(middle + (Spot(x + 0.5f, y + 0.5f) - centre) * back), nOpacity));
}

void cCel::Copy(Canvas& frame, Spot corner, int nOpacity) const
{
    const int nLeft = int(std::lround(corner.real())), nTop = int(std::lround(corner.imag()));
    const int nRight = std::min(nLeft + ink.nWidth, frame.nWidth);
    // Starting at 0 clips a cel that begins outside the frame: with nLeft at -3 the first column
    // read is 3.
    for (int y = std::max(nTop, 0); y < std::min(nTop + ink.nHeight, frame.nHeight); ++y)
        for (int x = std::max(nLeft, 0); x < nRight; ++x) {
            const Colour colour = ink.At(x - nLeft, y - nTop);
            Cover(frame.At(x, y), nOpacity == OPAQUE ? colour : Faded(colour, nOpacity));
        }
}

// Blends the four pixels around the spot.
Colour cCel::Sample(Spot spot) const
{
    // Pixel centres lie at halves, so after this shift int(fX) - 1 and int(fX) are the columns on
    // either side. A spot at 2.25 takes a quarter of column 1 and three quarters of column 2.
    const float fX = spot.real() + 0.5f, fY = spot.imag() + 0.5f;
    if (fX < 0 || fY < 0 || fX >= ink.nWidth + 1 || fY >= ink.nHeight + 1)
        return {};
    // Starting at a half makes the final cut to whole numbers round to the nearest.
    float r = 0.5f, g = 0.5f, b = 0.5f, a = 0.5f;
    for (const int y : {int(fY) - 1, int(fY)})
        for (const int x : {int(fX) - 1, int(fX)}) {
            const float fWeight = (1 - std::abs(fX - 1 - x)) * (1 - std::abs(fY - 1 - y));
            const Colour c = ink.Has(x, y) ? ink.At(x, y) : Colour();
            r += c.r * fWeight;
            g += c.g * fWeight;
            b += c.b * fWeight;
            a += c.a * fWeight;
        }
    return {U8(r), U8(g), U8(b), U8(a)};
}
