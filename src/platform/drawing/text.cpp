// Fonts and lines of text.

#include "platform/drawing/context.h"
#include "platform/host/typeface.h"

namespace {

// Measures text and draws it as filled rectangles, the runs of each letter's glyph. Measuring and
// drawing add up the same advances, so the background and the alignment fit the letters exactly. A
// missing context, or a font handle that is no longer found, falls back on the default font, which
// must therefore always exist.
cTypeface& SelectedTypeface(const DeviceContext* pContext)
{
    const auto* ppTypeface = pContext ? Drawing().fonts.Find(pContext->hFont) : nullptr;
    return ppTypeface ? **ppTypeface : **Drawing().fonts.Find(DEFAULT_FONT);
}

SIZE Measure(cTypeface& typeface, std::string_view sText)
{
    SIZE size = {0, typeface.LineHeight()};
    for (const char cLetter : sText)
        size.cx += typeface.GlyphOf(cLetter).nAdvance;
    return size;
}

} // namespace

HFONT CreateFontA(int nCharacterHeight, FontWeight nWeight)
{
    // A negative height gives the same font as a positive one, and weights below 700 are drawn as
    // normal.
    return Drawing().fonts.Add(std::make_shared<cTypeface>(std::abs(nCharacterHeight), nWeight >= FW_BOLD));
}

SIZE GetTextExtentPoint32A(HDC hdc, std::string_view sText)
{
    return Measure(SelectedTypeface(Drawing().contexts.Find(hdc)), sText);
}

void TextOutA(HDC hdc, int x, int y, std::string_view sText)
{
    cCanvas canvas(hdc);
    if (!canvas)
        return;
    const DeviceContext& context = canvas.Context();
    cTypeface& typeface = SelectedTypeface(&context);
    const SIZE size = Measure(typeface, sText);
    // From here on x is the left edge: centred text 41 wide moves left by 20, right-aligned text
    // by 41.
    if (context.nTextAlign != TA_LEFT)
        x -= context.nTextAlign == TA_CENTER ? size.cx / 2 : size.cx;

    if (context.nBackgroundMode == OPAQUE)
        canvas.Fill(RectAt(x, y, size.cx, size.cy), SwapRedAndBlue(context.nBackgroundColour));
    for (const char cLetter : sText) {
        const Glyph& glyph = typeface.GlyphOf(cLetter);
        for (const RECT& rcRun : glyph.aRuns)
            canvas.Fill(OffsetRect(rcRun, x, y), SwapRedAndBlue(context.nTextColour));
        x += glyph.nAdvance;
    }
}
