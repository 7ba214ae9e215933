// The events of which a dwarf will tell the player when the talker button is clicked.
#pragma once

#include "colony/hooks.h"

#include <array>

struct TalkRequest {
    bool bNew = false;
    S32 nTopic = 0; // 0: a free entry
    cInfo* pObject = nullptr;
};

extern std::array<TalkRequest, 32> TalkQueue; // head first

void ClearTalkQueue();
