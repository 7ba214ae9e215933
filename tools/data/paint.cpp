/*
 * Renders the frames of catalogue items in colour and reduces them to palette indices. PaintItems
 * spreads the frames over parallel jobs. Each job runs PaintFrame, which gets a canvas from
 * RenderFrame, passes it through the effects that the item's form flags ask for, and maps it to
 * the item's palette. Masks are derived last, from the indices. Effects that look at other pixels
 * read them from an unchanged source, so that the order of the pixels does not matter.
 */
#include "data/paint.h"

#include "data/motions.h"
#include "data/render.h"

#include <algorithm>

namespace {

bool IsOpaque(const Canvas& canvas, int x, int y)
{
    return canvas.Has(x, y) && canvas.At(x, y).a >= HALF_COVERED;
}

std::array<POINT, 4> NeighboursOf(int x, int y)
{
    return {{{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}};
}

Canvas Moved(const Canvas& source, SIZE size, int dx, int dy)
{
    Canvas canvas(size.cx, size.cy);
    canvas.ForEach([&](int x, int y, Colour& colour) {
        if (source.Has(x - dx, y - dy))
            colour = source.At(x - dx, y - dy);
    });
    return canvas;
}

// The line takes a trace of the colour that it borders, which looks softer than plain black.
Canvas Outlined(const Canvas& source)
{
    Canvas canvas = source;
    canvas.ForEach([&](int x, int y, Colour& colour) {
        if (IsOpaque(source, x, y))
            return;
        // There is no break, so the last opaque neighbour gives the tint, in the order left,
        // right, above, below. Testing the source and not the canvas keeps the line one pixel
        // thick.
        for (const POINT pt : NeighboursOf(x, y))
            if (IsOpaque(source, pt.x, pt.y)) {
                const Colour inner = source.At(pt.x, pt.y);
                // An eighth of 255 is 31, so the brightest sum is 53 and fits a byte.
                colour = {U8(OUTLINE_INK.r + inner.r / 8), U8(OUTLINE_INK.g + inner.g / 8),
                          U8(OUTLINE_INK.b + inner.b / 8), 255};
            }
    });
    return canvas;
}

// Gives back some of the crispness that a drawing loses in shrinking to an icon.
Canvas Sharpened(const Canvas& source)
{
    Canvas canvas = source;
    canvas.ForEach([&](int x, int y, Colour& colour) {
        for (U8 Colour::*pChannel : {&Colour::r, &Colour::g, &Colour::b}) {
            // Adds up how far the channel stands out from the drawn neighbours. A value of 100
            // among four of 82 collects 72 and rises by 72 / 9 to 108.
            int nExcess = 0;
            for (const POINT pt : NeighboursOf(x, y))
                if (IsOpaque(source, pt.x, pt.y))
                    nExcess += colour.*pChannel - source.At(pt.x, pt.y).*pChannel;
            colour.*pChannel = U8(std::clamp(colour.*pChannel + nExcess / 9, 0, 255));
        }
    });
    return canvas;
}

Canvas Mirrored(const Canvas& source)
{
    Canvas canvas = source;
    canvas.ForEach([&](int x, int y, Colour& colour) { colour = source.At(source.nWidth - 1 - x, y); });
    return canvas;
}

Canvas Pressed(const Canvas& source)
{
    Canvas canvas = source;
    canvas.ForEach([&](int x, int y, Colour& colour) {
        // Taking the pixel up and to the left moves the picture one step down and right. The top
        // row and left column repeat the source's edge as a dark rim: a channel of 200 becomes 80
        // there and 164 elsewhere.
        const Colour c = source.At(std::max(x - 1, 0), std::max(y - 1, 0));
        const int nPercent = x == 0 || y == 0 ? 40 : 82;
        colour = {U8(c.r * nPercent / 100), U8(c.g * nPercent / 100), U8(c.b * nPercent / 100), c.a};
    });
    return canvas;
}

Canvas Reddened(Canvas canvas)
{
    for (Colour& c : canvas.aPixels) {
        const int nLight = (c.r + c.g + c.b) / 3;
        c = {U8(std::min(50 + nLight, 255)), U8(10 + nLight / 4), U8(14 + nLight / 5), c.a};
    }
    return canvas;
}

// Map picks from the paint entries and leaves the system colours out, so exact black and white are
// put in here afterwards. Black ends up with the same index as clear.
void KeepBlackAndWhite(Image& image, const Canvas& canvas)
{
    image.ForEach([&](int x, int y, U8& nIndex) {
        const Colour c = canvas.At(x, y);
        if (nIndex != INDEX_Clear && (c.r | c.g | c.b) == 0)
            nIndex = INDEX_Clear;
        else if (nIndex != INDEX_Clear && (c.r & c.g & c.b) == 255)
            nIndex = INDEX_White;
    });
}

Image MaskOf(Image image)
{
    for (U8& nIndex : image.aPixels)
        nIndex = nIndex == INDEX_Clear ? INDEX_White : INDEX_Clear;
    return image;
}

Image SideBySide(const std::vector<Image>& aImages)
{
    const int nWidth = aImages[0].nWidth;
    Image row(nWidth * int(aImages.size()), aImages[0].nHeight);
    for (std::size_t n = 0; n < aImages.size(); ++n)
        Paste(row, int(n) * nWidth, 0, aImages[n]);
    return row;
}

// The game learns a cursor's two mask colours from its top corners, so these must be clear.
Image CursorOf(Canvas canvas, const cPalette& palette)
{
    canvas.At(0, 0) = canvas.At(canvas.nWidth - 1, 0) = {};
    // Reddened keeps the opacity, so one mask serves both pictures.
    const Image allowed = palette.Map(canvas);
    return SideBySide({palette.Map(Reddened(canvas)), allowed, MaskOf(allowed)});
}

Variables VariablesOf(const Item& item, int nFrame)
{
    Variables variables = {{"id", std::to_string(item.nId)},
                           {"frame", std::to_string(nFrame)},
                           {"frames", std::to_string(item.nFrames)},
                           {"width", std::to_string(item.size.cx)},
                           {"height", std::to_string(item.size.cy)}};
    for (const std::string& sSetting : item.aSettings) {
        // Settings take effect in order: one before motion= can change the frame that the pose is
        // taken from, and one after it can override the pose.
        Assign(sSetting, variables);
        if (sSetting.starts_with("motion="))
            ApplyMotion(variables["motion"], ToInteger(variables["frame"]), variables);
    }
    return variables;
}

Canvas RenderFrame(const Item& item, int nFrame)
{
    const Drawing drawing = ExpandDrawing(item.sDrawing, VariablesOf(item, nFrame));
    if (!(item.nForms & FORM_Fit))
        return Render(drawing, item.size);
    // Leaves a rim for the line: an outlined item of 32 x 32 is rendered at 30 x 30 and moved in
    // by 1.
    const int nMargin = item.nForms & FORM_Outline ? 1 : 0;
    const SIZE inner{item.size.cx - 2 * nMargin, item.size.cy - 2 * nMargin};
    return Moved(Sharpened(Render(CropToInk(drawing), inner)), item.size, nMargin, nMargin);
}

Image PaintFrame(const Item& item, int nFrame)
{
    Canvas canvas = RenderFrame(item, nFrame);
    if (item.nForms & FORM_Outline)
        canvas = Outlined(canvas);
    if (item.nForms & FORM_Mirror)
        canvas = Mirrored(canvas);
    if (item.nForms & FORM_Pressed)
        canvas = Pressed(canvas);
    // Returns at once, so dithering, FORM_Pure and FORM_Masked have no effect on a cursor.
    if (item.nForms & FORM_Cursor)
        return CursorOf(canvas, item.Palette());
    Image image = item.Palette().Map(canvas, item.nForms & FORM_Dither);
    if (item.nForms & FORM_Pure)
        KeepBlackAndWhite(image, canvas);
    // The mask is taken after KeepBlackAndWhite, so black that turned clear counts as clear there
    // too.
    return item.nForms & FORM_Masked ? SideBySide({image, MaskOf(image)}) : image;
}

} // namespace

void PaintItems(std::vector<Item>& aItems)
{
    std::vector<std::pair<Item*, int>> aJobs;
    for (Item& item : aItems) {
        // The frames get their room before the jobs start, so that each job writes to an element
        // of its own and nothing moves under the others.
        item.aFrames.resize(item.nFrames);
        for (int nFrame = 0; nFrame < item.nFrames; ++nFrame)
            aJobs.emplace_back(&item, nFrame);
    }
    ForEachInParallel(aJobs.size(), [&](std::size_t nJob) {
        Item& item = *aJobs[nJob].first;
        const int nFrame = aJobs[nJob].second;
        Within(item.sCatalogue + ", id " + std::to_string(item.nId),
               [&] { item.aFrames[nFrame] = PaintFrame(item, nFrame); });
    });
}
