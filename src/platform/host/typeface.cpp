/*
 * Turns characters into horizontal runs of pixels with FreeType. GlyphOf renders a character on
 * its first use, at the typeface's height and weight, cuts the one-bit bitmap into runs and keeps
 * the result. Typefaces of one weight share an open face, which is why the size is set again
 * before each rendering.
 */
#include "platform/host/typeface.h"

#include "platform/rect.h"
#include "platform/system/lasting.h"
#include "platform/threads.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_DRIVER_H
#include FT_MODULE_H

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Where the distributions keep it, Debian first. The font's version 1 has the better hints for one-bit text.
constexpr const char* aszFontFolders[] = {
    "/usr/share/fonts/truetype/liberation/",
    "/usr/share/fonts/truetype/liberation2/",
    "/usr/share/fonts/liberation-sans/",
    "/usr/share/fonts/liberation/",
    "/usr/share/fonts/truetype/",
};

class cFontFiles {
public:
    cFontFiles()
    {
        FT_Init_FreeType(&pLibrary);
        // The later interpreter hints only vertically, and one-bit text then loses strokes.
        const FT_UInt nInterpreter = TT_INTERPRETER_VERSION_35;
        FT_Property_Set(pLibrary, "truetype", "interpreter-version", &nInterpreter);
    }

    FT_Face Face(bool bBold)
    {
        // A reference, so that the opened face is stored in the matching member and the file is
        // opened just once.
        FT_Face& pFace = bBold ? pBold : pRegular;
        if (!pFace)
            pFace = Open(bBold ? "LiberationSans-Bold.ttf" : "LiberationSans-Regular.ttf");
        return pFace;
    }

private:
    FT_Face Open(const std::string& sName)
    {
        for (const char* szFolder : aszFontFolders) {
            // FreeType returns 0 for success, and the first folder that has the file wins.
            if (FT_Face pFace = nullptr; FT_New_Face(pLibrary, (szFolder + sName).c_str(), 0, &pFace) == 0)
                return pFace;
        }
        std::fprintf(stderr, "The font %s is missing (package fonts-liberation).\n", sName.c_str());
        ExitProcess(EXIT_FAILURE);
    }

    FT_Library pLibrary = nullptr;
    FT_Face pRegular = nullptr;
    FT_Face pBold = nullptr;
};

std::vector<RECT> RunsOf(const FT_Bitmap& bitmap, POINT ptCorner)
{
    std::vector<RECT> aRuns;
    for (int y = 0; y < static_cast<int>(bitmap.rows); ++y) {
        bool bInRun = false;
        for (int x = 0; x < static_cast<int>(bitmap.width); ++x) {
            // Eight pixels to a byte, the leftmost in the highest bit: x = 10 is in byte 1 under
            // the mask 0x80 >> 2 = 0x20.
            const bool bSet = bitmap.buffer[y * bitmap.pitch + x / 8] & 0x80 >> x % 8;
            // A set pixel widens the current run or starts a new one. bInRun starts as false in
            // each row, so a run never crosses rows.
            if (bSet && bInRun)
                ++aRuns.back().right;
            else if (bSet)
                aRuns.push_back(RectAt(ptCorner.x + x, ptCorner.y + y, 1, 1));
            bInRun = bSet;
        }
    }
    return aRuns;
}

Glyph Rasterise(U8 nCharacter, int nHeight, bool bBold)
{
    const FT_Face pFace = Lasting<cFontFiles>().Face(bBold);
    // Control characters, and those that FreeType fails to load, become an empty glyph without
    // advance. Latin-1 codes equal the Unicode ones, so they need no conversion.
    if (nCharacter < ' ' || FT_Set_Pixel_Sizes(pFace, 0, nHeight) != 0 ||
        FT_Load_Char(pFace, nCharacter, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0)
        return {};
    const FT_GlyphSlot pSlot = pFace->glyph;
    // The advance is in 64ths of a pixel: 448 is 7. bitmap_top counts upwards from the base line,
    // so at a height of 16 a top of 12 puts the first row at 4.
    return {static_cast<int>(pSlot->advance.x / 64),
            RunsOf(pSlot->bitmap, {pSlot->bitmap_left, nHeight - pSlot->bitmap_top})};
}

} // namespace

const Glyph& cTypeface::GlyphOf(char cLatin1)
{
    // Where char is signed, codes from 0x80 would be negative indices without the cast.
    std::optional<Glyph>& glyph = aGlyphs[static_cast<U8>(cLatin1)];
    if (!glyph)
        glyph = Rasterise(cLatin1, nHeight, bBold);
    return *glyph;
}
