// What a row of a list shows of each kind of object.
#pragma once

#include "platform/types.h"

class cInfo;

constexpr SIZE LIST_ROW_SIZE = {420, 29};

// At the context's origin.
void DrawListRow(HDC hdc, cInfo& info, bool bMarked);
