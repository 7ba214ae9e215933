/*
 * Holds orders until the Run functions carry them out; both stores keep plain pointers, so
 * ForgetOrdersFor must be called for an object before its memory goes.
 */
#include "world/orders.h"

#include "world/info.h"

#include <deque>
#include <utility>

namespace {

struct WorldChange {
    const cInfo* pSubject;
    std::function<void()> change;
};

cInfo* pPendingCommandPlace = nullptr;
int nPendingCommand = 0;
std::deque<WorldChange> changes;

} // namespace

void PostPlaceCommand(cInfo* pPlace, int nCode)
{
    pPendingCommandPlace = pPlace;
    nPendingCommand = nCode;
}

void RunPlaceCommand()
{
    // The slot is emptied before the command runs, so an order that the command itself posts is
    // kept for the next call.
    if (cInfo* pPlace = std::exchange(pPendingCommandPlace, nullptr))
        pPlace->Command(nPendingCommand);
}

void QueueWorldChange(std::function<void()> change)
{
    QueueWorldChange(nullptr, std::move(change));
}

void QueueWorldChange(cInfo* pSubject, std::function<void()> change)
{
    changes.push_back({pSubject, std::move(change)});
}

void RunWorldChanges()
{
    // A change may delete the subject of a later one, so they leave the queue one at a time.
    while (!changes.empty()) {
        // The change leaves the queue before it runs, so it may queue more, which this same loop
        // still runs, or call ForgetOrdersFor without destroying itself.
        const auto change = std::move(changes.front().change);
        changes.pop_front();
        change();
    }
}

void ForgetOrdersFor(const cInfo* pInfo)
{
    if (pPendingCommandPlace == pInfo)
        pPendingCommandPlace = nullptr;
    std::erase_if(changes, [pInfo](const WorldChange& queued) { return queued.pSubject == pInfo; });
}

void ClearOrders()
{
    pPendingCommandPlace = nullptr;
    changes.clear();
}
