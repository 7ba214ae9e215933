// Writes an image as an 8-bit BMP file.
#pragma once

#include "data/palette.h"

Bytes MakeBitmapFile(const Image& image, const cPalette& palette);
