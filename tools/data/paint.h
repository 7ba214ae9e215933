// From a catalogue's line to palette images: renders each frame and derives the forms asked for.
#pragma once

#include "data/catalogue.h"

void PaintItems(std::vector<Item>& aItems);
