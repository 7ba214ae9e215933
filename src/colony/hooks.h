// What this folder calls in the folders above it.
#pragma once

#include "platform/types.h"

class cDwarf;
class cInfo;

// temple: the dwarf meets the object on the cell. With bUse it works it; without, it only queues what it
// will do. False if the dwarf has left the level by it, and is deleted.
bool JrUseObject(cDwarf* pDwarf, int x, int y, bool bUse);

// ui/main: a dwarf cries out on this cell as it begins to fall.
void SetCrashSite(int x, int y);

// ui/popups: a dwarf has something to tell the player, perhaps about an object.
constexpr int TOPIC_EntranceFound = 1001;
constexpr int TOPIC_PieceMissed = 1002;
constexpr int TOPIC_GaveUp = 1003;
constexpr int TOPIC_PieceWon = 1004;
void AddTalkRequest(int nTopic, cInfo* pObject);

// ui/framework: every window lets go of the object.
void AllInfoDelete(cInfo* pInfo);
