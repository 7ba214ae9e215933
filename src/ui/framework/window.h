// cWindow, the base of every window object, and the broadcasts that reach all of them. A window class is
//
//     class cBayWindow : public cWindowOf<cBayWindow> {
//     public:
//         static constexpr WindowClass CLASS = {.szName = "Delvmoor::Bay"};
//         static bool LoadShared();        // if its windows share anything
//         cBayWindow(HWND hParent, ...);   // calls Create
//     private:
//         LRESULT WndProc(HWND, U32, WPARAM, LPARAM) override;   // calls Dispose on WM_DESTROY
//     };
#pragma once

#include "core/memory.h"
#include "core/ring_list.h"
#include "platform/window.h"

class cInfo;

struct WindowClass {
    const char* szName;
    bool bArrowCursor = true; // otherwise the window sets its cursor itself
    bool bTopLevel = false;   // has the program's icon and a light grey background
    bool bAnnounced = true;   // registering writes the name to the debug output
};

bool RegisterWindowClass(const WindowClass& windowClass);
void UnregisterWindowClass(const WindowClass& windowClass);

// Window objects own themselves: `new` puts one into the list, Dispose ends it.
class cWindow : public cManaged, public cRingList<cWindow> {
public:
    static cWindow* pFirst; // in creation order; disposed windows stay in it until they are freed

    HWND hWnd; // set before the first message arrives; stale once the window is destroyed

    virtual ~cWindow();

    // In place of `delete`. Broadcasts pass the object by from now on, but it is freed only when no
    // message or broadcast is under way any more, since its callers may still be at work in it. So what
    // must be gone at once is let go on WM_DESTROY, not in the destructor.
    void Dispose();
    bool IsDisposed() const { return bDisposed; }

    RECT ClientRect() const;
    void Invalidate(bool bErase = false) const;

    virtual bool HasToolHelp() { return false; }
    // The tip's text id for a client point, or 0. May fill in the area for which the answer holds.
    virtual int GetToolHelp(int /*x*/, int /*y*/, RECT& /*rcArea*/) { return 0; }
    virtual void OnMapUnload() {}
    virtual void EnterJrMode() {}
    virtual void LeaveJrMode() {}
    virtual void Suspend(bool bSuspend);
    virtual void OnInfoCreated(cInfo* /*pInfo*/) {}
    virtual void OnInfoDelete(cInfo* /*pInfo*/) {}
    virtual void OnInfoSelect(cInfo* /*pInfo*/) {}
    // A command with its notification code, or a gauge's id with its value.
    virtual void SetValue(int /*nId*/, int /*nValue*/) {}
    virtual void ShowViews(bool /*bShow*/) {}
    virtual void OnCloseGame(bool /*bKeep*/) {}
    virtual LRESULT WndProc(HWND hWindow, U32 nMessage, WPARAM wParam, LPARAM lParam) = 0;
    virtual LRESULT Dispatch(HWND hWindow, U32 nMessage, WPARAM wParam, LPARAM lParam);

protected:
    cWindow();

    bool CreateOfClass(const WindowClass& windowClass, U32 nStyle, const RECT& rcWindow, HWND hParent,
                       int nId, const char* szTitle);

    // For a window that must hear each broadcast after the children that its constructor made.
    void MoveToEndOfList();

private:
    bool bWasVisible = false;
    bool bDisposed = false;
};

// Gives the class T, described by T::CLASS, its registration and the creation of its windows.
template <class T>
class cWindowOf : public cWindow {
public:
    static bool Register() { return T::LoadShared() && RegisterWindowClass(T::CLASS); }

    static void Unregister()
    {
        UnregisterWindowClass(T::CLASS);
        T::FreeShared();
    }

    // T hides these two if its windows share pictures, pens or tables.
    static bool LoadShared() { return true; }
    static void FreeShared() {}

protected:
    // The rectangle is in the parent's client coordinates. Messages arrive before this returns.
    bool Create(U32 nStyle, const RECT& rcWindow, HWND hParent, int nId = 0, const char* szTitle = "")
    {
        return CreateOfClass(T::CLASS, nStyle, rcWindow, hParent, nId, szTitle);
    }
};

LRESULT GlobalWndProc(HWND hWindow, U32 nMessage, WPARAM wParam, LPARAM lParam);

cWindow* FindWindowObject(HWND hWindow);
bool IsLiveWindow(const cWindow* pWindow); // for a pointer that came in a posted message

// At the end of a game: destroys and frees every window but this one.
void DeleteWindowsExcept(const cWindow* pKept);

// The broadcasts. They run on the caller's thread, in list order, and reach the windows that are made
// meanwhile too.
void AllMapUnload();
void AllEnterJrMode();
void AllLeaveJrMode();
void AllSuspend(bool bSuspend);
void AllInfoCreated(cInfo* pInfo);
void AllInfoDelete(cInfo* pInfo); // under GameStateLock
void AllInfoSelect(cInfo* pInfo);
void AllSetValue(int nId, int nValue);
void AllShowViews(bool bShow);
void AllCloseGame(bool bKeep);
void AllInvalidate(bool bErase);

void SetProgressBar(int nId, int nPercent); // -1 greys the gauge out

void CentreWindow(HWND hWindow);

// A window's place in the INI file. Reading returns how many of the four numbers were there; the others
// are RECT_Unset.
constexpr S32 RECT_Unset = INT32_MIN;
int ReadWindowRect(const char* szName, RECT& rcWindow);
void WriteWindowRect(const char* szName, const RECT& rcWindow);
