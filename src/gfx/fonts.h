// The three fonts in which everything is written.
#pragma once

#include "platform/types.h"

inline HFONT hFontSmall;  // 8 pixels
inline HFONT hFontNormal; // 10 pixels
inline HFONT hFontLarge;  // 12 pixels

void CreateFonts();
void DeleteFonts();
