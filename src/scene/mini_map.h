// The schematic image of the world that the overview map shows, two pixels to a cell.
#pragma once

#include "platform/types.h"

class cView;

inline bool bShowRouteMap = false; // developer overlay: the last route search

// Draws over what pImage holds; the cell (nOriginCol, nOriginRow) is at its top left. The corners of
// pView, if there is one, are marked.
void gfxDrawMiniMap(int nOriginCol, int nOriginRow, U8* pImage, int nWidth, int nHeight, const cView* pView);
