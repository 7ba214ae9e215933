// The only code that touches librsvg and Cairo.
#pragma once

#include "data/drawing.h"
#include "data/image.h"

#include <filesystem>

// Rendered drawings are kept here, so that a step renders only what has changed.
void SetRenderCache(const std::filesystem::path& folder);

std::string SvgText(const Drawing& drawing, SIZE size);

// The drawing's view box, as large as it fits, in the middle of a canvas of this size.
Canvas Render(const Drawing& drawing, SIZE size);

// The box around all pixels of at least that opacity; empty if there are none.
RECT InkedArea(const Canvas& canvas, U8 nLeastOpacity);

// Narrows the view box to what is drawn in it.
Drawing CropToInk(Drawing drawing);

void WritePng(const std::filesystem::path& file, const Canvas& canvas);
