// How the simulation reaches the main window. All of it is harmless while there is none.
#include "colony/hooks.h"
#include "colony/places/post_it.h"
#include "ui/commands.h"
#include "ui/main/main_window.h"
#include "ui/main/palette.h"
#include "world/hooks.h"

void NotifyInfoCreated(cInfo* pInfo)
{
    if (pMainWindow)
        pMainWindow->AnnounceObject(pInfo);
}

void NotifyInfoDelete(cInfo* pInfo)
{
    AllInfoDelete(pInfo);
    if (pMainWindow)
        pMainWindow->ForgetObject(pInfo);
    DetachPostIts(pInfo);
}

void SetCrashSite(int x, int y)
{
    if (x != 0 && y != 0) {
        UnlockCommand(CMD_SHOW_CRASH_SITE);
        ptCrashSite = {x, y};
    } else {
        LockCommand(CMD_SHOW_CRASH_SITE);
        ptCrashSite = {};
    }
}

void cMainWindow::AnnounceObject(cInfo* pInfo)
{
    Unannounced.insert(pInfo);
    PostMessageA(hWnd, MSG_INFO_CREATED, ToParam(pInfo));
}

// By now the object may have died, have left its address to another, or have been set aside for a temple.
void cMainWindow::OnObjectAnnounced(cInfo* pInfo)
{
    if (Unannounced.erase(pInfo) && IsLiveInfo(pInfo))
        AllInfoCreated(pInfo);
}

void cMainWindow::ForgetObject(const cInfo* pInfo)
{
    Unannounced.erase(pInfo);
    if (pInfo == pPinTarget)
        pPinTarget = nullptr;
    if (pInfo == pContextObject) {
        pContextObject = nullptr;
        CloseContextMenu();
    }
}
