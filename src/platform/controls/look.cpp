/*
 * Paints the dialogs' stone, metal edges and text, and fits text into a given width. DrawSlab
 * builds a whole background out of the smaller drawing functions, nearly all of which come down to
 * FillWith. Text is measured with the font selected in the DC, so a caller must select it before
 * breaking, shortening or drawing. Colours are passed as COLORREF and have red and blue swapped
 * just before they become pixels.
 */
#include "platform/controls/look.h"

#include "platform/drawing/context.h"

namespace {

// As wide as the four nested one-pixel bevels that DrawSlab draws around the edge.
constexpr int RIM = 4;

// The same for the same place, so that a repaint changes nothing: -nStrength..nStrength.
int Noise(int x, int y, int nStrength)
{
    U32 nBits = static_cast<U32>(x) * 0x9E3779B1 ^ static_cast<U32>(y) * 0x85EBCA6B;
    nBits = (nBits ^ nBits >> 15) * 0xC2B2AE35;
    // For strength 3 the remainder is 0 to 6, and so the result -3 to 3. The arithmetic before it
    // is unsigned, so overflow simply wraps.
    return static_cast<int>((nBits >> 16) % (2 * nStrength + 1)) - nStrength;
}

void DrawStone(HDC hdc, const RECT& rc, COLORREF nColour)
{
    Surface stone({rc.Width(), rc.Height()});
    for (int y = 0; y < stone.size.cy; ++y) {
        for (int x = 0; x < stone.size.cx; ++x) {
            // Fine grain for each pixel plus two layers of slanted patches, about 5 by 2 and 23 by
            // 5 pixels; together they reach from -6 to 6.
            const int nGrain =
                Noise(x, y, 3) + Noise((x + y / 2) / 5, y / 2, 2) + Noise((x + 3 * y) / 23, y / 5, 1);
            // Adds the same amount to all three channels. Each must stay within 0 to 255, or it
            // would carry into its neighbour; the darkest in use, 36, goes down to 30.
            stone.aPixels[stone.OffsetOf(x, y)] = SwapRedAndBlue(nColour) + nGrain * 0x010101;
        }
    }
    cCanvas(hdc).Copy(rc, stone, {}, SRCCOPY);
}

void DrawRivet(HDC hdc, POINT ptCentre)
{
    DrawDisc(hdc, ptCentre, 4, COLOUR_Brass, COLOUR_Shadow);
    FillWith(hdc, RectAt(ptCentre.x - 2, ptCentre.y - 2, 2, 2), COLOUR_BrassLight);
}

// How much of the text's first line fits: at least one character, if there is one.
std::size_t FittingLength(HDC hdc, std::string_view sLine, int nWidth)
{
    // With characters 6 wide and a width of 20, "ab cd" overflows at "c" and breaks after the
    // blank, at 3; "abcdef" has no blank and breaks before "d", also at 3.
    std::size_t nAfterBlank = 0;
    for (std::size_t nAt = 0; nAt < sLine.size(); ++nAt) {
        nWidth -= GetTextExtentPoint32A(hdc, sLine.substr(nAt, 1)).cx;
        // A blank never causes a break itself, so blanks at a line's end may stick out.
        if (sLine[nAt] == ' ')
            nAfterBlank = nAt + 1;
        else if (nWidth < 0 && nAt > 0)
            return nAfterBlank != 0 ? nAfterBlank : nAt;
    }
    return sLine.size();
}

} // namespace

HFONT BoldFont()
{
    // One font shared by all callers, who must not delete it.
    static const HFONT hFont = CreateFontA(12, FW_BOLD);
    return hFont;
}

void FillWith(HDC hdc, const RECT& rc, COLORREF nColour)
{
    cCanvas(hdc).Fill(rc, SwapRedAndBlue(nColour));
}

void DrawBevel(HDC hdc, const RECT& rc, COLORREF nTopLeft, COLORREF nBottomRight)
{
    FillWith(hdc, {rc.left, rc.top, rc.right, rc.top + 1}, nTopLeft);
    FillWith(hdc, {rc.left, rc.top, rc.left + 1, rc.bottom}, nTopLeft);
    FillWith(hdc, {rc.left, rc.bottom - 1, rc.right, rc.bottom}, nBottomRight);
    // Drawn after the top and the left, so the bottom left and top right corners get the second
    // colour.
    FillWith(hdc, {rc.right - 1, rc.top, rc.right, rc.bottom}, nBottomRight);
}

void DrawDisc(HDC hdc, POINT ptCentre, int nRadius, COLORREF nFill, COLORREF nEdge)
{
    const HBRUSH hBrush = CreateSolidBrush(nFill);
    const HPEN hPen = CreatePen(1, nEdge);
    {
        const cSelection brush(hdc, hBrush);
        const cSelection pen(hdc, hPen);
        // The corners are as wide as the whole rectangle, which makes it a circle: radius 4 gives
        // 8 by 8 with corners of 8.
        RoundRect(hdc, InflateRect(RectAt(ptCentre.x, ptCentre.y, 0, 0), nRadius, nRadius), 2 * nRadius,
                  2 * nRadius);
    }
    // The selections end with the block above, because GDI objects must not be deleted while a DC
    // still uses them.
    DeleteObject(hBrush);
    DeleteObject(hPen);
}

void DrawSlab(HDC hdc, const RECT& rc, std::string_view sCaption)
{
    const RECT rcCaption = {rc.left + RIM, rc.top + RIM, rc.right - RIM, rc.top + CAPTION_HEIGHT - 2};
    // The stone covers all of rc, so it comes first and the edges are drawn over it.
    DrawStone(hdc, rc, COLOUR_Stone);
    DrawStone(hdc, rcCaption, COLOUR_StoneDark);
    DrawBevel(hdc, {rcCaption.left, rc.top + CAPTION_HEIGHT, rcCaption.right, rc.bottom - RIM},
              COLOUR_StoneLight, COLOUR_StoneDark);
    // Only two pixels high, so the bevel becomes a brass line with a shadow line below it.
    DrawBevel(hdc, {rcCaption.left, rcCaption.bottom, rcCaption.right, rcCaption.bottom + 2}, COLOUR_Brass,
              COLOUR_Shadow);

    DrawBevel(hdc, rc, COLOUR_Shadow, COLOUR_Shadow);
    DrawBevel(hdc, InflateRect(rc, -1, -1), COLOUR_BrassLight, COLOUR_BrassDark);
    DrawBevel(hdc, InflateRect(rc, -2, -2), COLOUR_Brass, COLOUR_Brass);
    DrawBevel(hdc, InflateRect(rc, -3, -3), COLOUR_BrassDark, COLOUR_BrassDark);

    const int nHalf = rcCaption.Height() / 2;
    DrawRivet(hdc, {rcCaption.left + nHalf, rcCaption.top + nHalf});
    DrawRivet(hdc, {rcCaption.right - nHalf, rcCaption.top + nHalf});
    const cSelection font(hdc, BoldFont());
    DrawLine(hdc, OffsetRect(rcCaption, 1, 1), sCaption, COLOUR_Shadow, TA_CENTER);
    DrawLine(hdc, rcCaption, sCaption, COLOUR_BrassLight, TA_CENTER);
}

void DrawRecess(HDC hdc, const RECT& rc)
{
    // Lies wholly outside rc, up to two pixels away, so the field's content is untouched. Dark
    // above and light below make it look sunken.
    DrawBevel(hdc, InflateRect(rc, 1, 1), COLOUR_Shadow, COLOUR_Shadow);
    DrawBevel(hdc, InflateRect(rc, 2, 2), COLOUR_StoneDark, COLOUR_StoneLight);
}

void DrawLine(HDC hdc, const RECT& rc, std::string_view sText, COLORREF nColour, TextAlign nAlign)
{
    // Mode, colour and alignment stay set in the DC afterwards.
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, nColour);
    SetTextAlign(hdc, nAlign);
    const int x = nAlign == TA_LEFT ? rc.left : nAlign == TA_RIGHT ? rc.right : (rc.left + rc.right) / 2;
    // The empty text has no width but the full height of the font's line.
    TextOutA(hdc, x, rc.top + (rc.Height() - GetTextExtentPoint32A(hdc, "").cy) / 2, sText);
}

void DrawLabel(HDC hdc, const RECT& rc, std::string_view sText, TextAlign nAlign)
{
    DrawLine(hdc, OffsetRect(rc, 1, 1), sText, COLOUR_Shadow, nAlign);
    DrawLine(hdc, rc, sText, COLOUR_Parchment, nAlign);
}

// Gives at least one line, even for an empty text, and cTextLayout relies on that. "ab\r\n" gives
// "ab" and an empty line.
std::vector<std::string_view> BreakIntoLines(HDC hdc, std::string_view sText, int nWidth)
{
    std::vector<std::string_view> aLines;
    for (;;) {
        const std::string_view sParagraph = sText.substr(0, sText.find_first_of("\r\n"));
        aLines.push_back(sParagraph.substr(0, FittingLength(hdc, sParagraph, nWidth)));
        sText.remove_prefix(aLines.back().size());
        if (sText.empty())
            return aLines;
        // A break is removed only when the whole paragraph was taken; after a wrap the next
        // character is still text. Each round takes at least one character, so the loop ends.
        if (aLines.back().size() == sParagraph.size())
            sText.remove_prefix(sText.starts_with("\r\n") ? 2 : 1);
    }
}

std::string ShortenedToFit(HDC hdc, std::string sText, int nWidth)
{
    constexpr std::string_view ELLIPSIS = "...";
    while (sText.size() > ELLIPSIS.size() && GetTextExtentPoint32A(hdc, sText).cx > nWidth)
        sText.replace(0, ELLIPSIS.size() + 1, ELLIPSIS);
    return sText;
}
