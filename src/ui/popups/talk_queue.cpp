/*
 * Queues talk requests first in, first out, and turns a workplace's shortage into a posted
 * complaint. Queued requests leave through TakeTalkRequest or DropTalkRequest, and UpdateTalker
 * tells the talker whether some remain. Complaints do not enter the queue: TalkAbout picks a slot,
 * and PostTalkRequest posts its topic to the main window as MSG_TALK.
 */
#include "ui/popups/talk_queue.h"

#include "colony/places/heap.h"
#include "colony/places/house.h"
#include "core/application.h"
#include "core/random.h"
#include "platform/messages.h"
#include "ui/commands.h"
#include "ui/popups/talk_topics.h"
#include "ui/popups/talk_window.h"
#include "ui/popups/talker_window.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace {

constexpr std::size_t MAX_TALK_REQUESTS = 32;

std::deque<TalkRequest> TalkQueue;

// The slots that the object could complain about; none for most kinds.
cMaterialStore StoreOf(const cInfo* pInfo)
{
    if (!pInfo || pInfo->nClass != INFO_WorkPlace)
        return {};

    switch (pInfo->nSubKind) {
    case WORKPLACE_SUBKIND_Store:
    case WORKPLACE_SUBKIND_Machine:
    case WORKPLACE_SUBKIND_Entertainment: return static_cast<const cHousePlace*>(pInfo)->Store;
    case WORKPLACE_SUBKIND_Heap: return static_cast<const cHaufenPlace*>(pInfo)->AsStore();
    default: return {};
    }
}

bool IsPreferred(const cStoreSlot& slot)
{
    return slot.Has(SLOT_Preferred);
}

// A preferred slot counts as lacking whatever it holds; an input slot only when its amount is
// zero.
bool IsLacking(const cStoreSlot& slot)
{
    return IsPreferred(slot) || (slot.Has(SLOT_Input | SLOT_LockedInput) && slot.nAmount == 0);
}

// Shuffles all slot numbers by drawing again on duplicates, then takes the first slot that
// qualifies, so the qualifying slots have equal chances. An empty store gives null without a draw.
// The result points into the given store.
const cStoreSlot* PickSlot(const cMaterialStore& store, bool (*Qualifies)(const cStoreSlot&))
{
    std::vector<int> anOrder;
    while (anOrder.size() < store.nSlots) {
        if (const int nSlot = Random(store.nSlots); std::ranges::count(anOrder, nSlot) == 0)
            anOrder.push_back(nSlot);
    }
    const auto found = std::ranges::find_if(anOrder, [&](int nSlot) { return Qualifies(store.Slot[nSlot]); });
    return found != anOrder.end() ? &store.Slot[*found] : nullptr;
}

} // namespace

void AddTalkRequest(int nTopic, cInfo* pInfo)
{
    // A full queue drops the new request and keeps the older ones, but the blinking restarts
    // either way.
    if (TalkQueue.size() < MAX_TALK_REQUESTS)
        TalkQueue.push_back({nTopic, pInfo ? pInfo->nId : 0});
    if (pTalkerWindow)
        pTalkerWindow->RestartBlinking();
}

std::optional<TalkRequest> TakeTalkRequest()
{
    if (TalkQueue.empty())
        return std::nullopt;
    const TalkRequest request = TalkQueue.front();
    TalkQueue.pop_front();
    return request;
}

void DropTalkRequest()
{
    TakeTalkRequest();
}

void ClearTalkQueue()
{
    TalkQueue.clear();
}

void UpdateTalker()
{
    if (pTalkerWindow)
        pTalkerWindow->SetWaiting(!TalkQueue.empty());
}

bool CanTalkAbout(const cInfo* pInfo)
{
    const cMaterialStore store = StoreOf(pInfo);
    return !pTalkWindow && std::ranges::any_of(store.Slots(), IsLacking);
}

void TalkAbout(cInfo* pInfo)
{
    // Held in a local because pSlot points into it until the request is posted.
    const cMaterialStore store = StoreOf(pInfo);
    const cStoreSlot* pSlot = PickSlot(store, IsPreferred);
    if (!pSlot)
        pSlot = PickSlot(store, IsLacking);
    if (pSlot)
        PostTalkRequest(pSlot->nMaterial, TALK_REASON_Lacking, pInfo);
}

void PostTalkRequest(int nMaterial, int nReason, cInfo* pInfo)
{
    PostMessageA(hMainWnd, MSG_TALK, ComplaintTopic(nMaterial, nReason), ToParam(pInfo));
}
