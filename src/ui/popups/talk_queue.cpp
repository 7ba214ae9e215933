#include "ui/popups/talk_queue.h"

#include <algorithm>

std::array<TalkRequest, 32> TalkQueue;

void AddTalkRequest(int nTopic, cInfo* pObject)
{
    const auto pFree = std::ranges::find(TalkQueue, 0, &TalkRequest::nTopic);
    if (pFree != TalkQueue.end())
        *pFree = {true, nTopic, pObject};
}

void ClearTalkQueue()
{
    TalkQueue = {};
}
