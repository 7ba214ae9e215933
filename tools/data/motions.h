// The tables of poses (*.motions): key frames of a drawing's variables.
#pragma once

#include "data/expression.h"

// Sets the motion's variables for this frame. Numbers glide from key to key; a word holds from its
// key to the next.
void ApplyMotion(const std::string& sMotion, int nFrame, Variables& variables);
