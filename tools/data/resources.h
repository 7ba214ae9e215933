// The contents of the resource file: palettes, texts, keys and the program's icon.
#pragma once

#include "data/sources.h"

Bytes MakeResourceFile();
