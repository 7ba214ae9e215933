/*
 * Creates and deletes the shared fonts, leaving the handles null after deletion so that none
 * dangles.
 */
#include "gfx/fonts.h"

#include "platform/gdi.h"

#include <utility>

void CreateFonts()
{
    hFontSmall = CreateFontA(8, FW_THIN);
    hFontNormal = CreateFontA(10);
    hFontLarge = CreateFontA(12);
}

void DeleteFonts()
{
    for (HFONT* phFont : {&hFontSmall, &hFontNormal, &hFontLarge})
        DeleteObject(std::exchange(*phFont, nullptr));
}
