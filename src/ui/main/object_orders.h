// What the context menu and the panel's tool bar can do with an object.
#pragma once

class cDwarf;
class cInfo;

// nCommand is a window's command, such as CMD_DESTROY; both are false if it stands for no order.
bool AcceptsOrder(cInfo* pInfo, int nCommand);
bool PostOrder(cInfo* pInfo, int nCommand);

cDwarf* WorkerOf(cInfo* pInfo); // null unless it is a workplace that has one

// Does nothing without an object or a main view.
void CentreMainViewOnObject(const cInfo* pInfo);
