// What dwarfs have to tell. News from the temples waits in a queue until the player clicks the talker; a
// workplace's complaint is asked for, and told at once.
#pragma once

#include "colony/hooks.h" // AddTalkRequest

#include <optional>

class cInfo;

struct TalkRequest {
    int nTopic = 0;
    U32 nObjectId = 0; // not a pointer: the object may go while the request waits
};

std::optional<TalkRequest> TakeTalkRequest();
void DropTalkRequest();
void ClearTalkQueue();

// Lets the talker show whether requests wait.
void UpdateTalker();

// Whether the object lacks a material, and the telling of one that it lacks.
bool CanTalkAbout(const cInfo* pInfo);
void TalkAbout(cInfo* pInfo);
void PostTalkRequest(int nMaterial, int nReason, cInfo* pInfo);
