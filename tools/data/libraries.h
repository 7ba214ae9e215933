// The contents of the four libraries.
#pragma once

#include "data/sources.h"

Bytes MakeTileLibrary();
Bytes MakeSpriteLibrary();
Bytes MakePictureLibrary();
