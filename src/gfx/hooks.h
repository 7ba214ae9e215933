// What this folder calls in the folders above it.
#pragma once

#include "platform/types.h"

class cView;

// ui/view: a changed rectangle of the back buffer, and the call to show all that were reported.
// Both do nothing for a view without a window.
void ReportUpdateRect(cView* pView, const RECT& rcChanged);
void ReportFlush(cView* pView);

// ui/view: the player is dragging the main view with the right button.
bool IsRightDragScrolling();
