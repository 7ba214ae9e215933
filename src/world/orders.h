// The two ways by which windows change the world. The Main thread serves both between ticks.
#pragma once

#include <functional>

class cInfo;

// The one-slot mailbox for an order to an existing workplace. A later order replaces an earlier one.
void PostPlaceCommand(cInfo* pPlace, int nCode);
void RunPlaceCommand();

// The queue for every other change, run in order, also while the game is paused. A change with a
// subject is dropped if that object is deleted first.
void QueueWorldChange(std::function<void()> change);
void QueueWorldChange(cInfo* pSubject, std::function<void()> change);
void RunWorldChanges();

void ForgetOrdersFor(const cInfo* pInfo);
void ClearOrders();
