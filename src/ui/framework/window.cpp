/*
 * Ties window objects to system windows and sends events to the objects in a shared list. The
 * constructor appends the object, CreateOfClass hands it to the system as the creation parameter,
 * and GlobalWndProc stores it in the window's user data at WM_NCCREATE and finds it there for
 * later messages. Messages, broadcasts and Dispose each open a cCallScope; Dispose only marks the
 * object, and the outermost scope deletes the marked ones as it ends. After a Dispose outside any
 * other scope the object is therefore gone at once.
 */
#include "ui/framework/window.h"

#include "core/locks.h"
#include "platform/gdi.h"
#include "platform/resources.h"

#include <utility>

cWindow* cWindow::pFirst = nullptr;

namespace {

using WindowList = cRingList<cWindow>;

constexpr U16 ICON_Program = 1;

// Marks a message or a broadcast as under way, on whichever thread. While there is one, no window leaves
// the list or the memory, so a walk may go on from any window and a handler may outlive its own.
class [[nodiscard]] cCallScope {
public:
    cCallScope() { ++nDepth; }
    ~cCallScope()
    {
        // The depth drops only after the freeing: a destructor that sends a message or calls
        // Dispose then opens a scope of depth 2, which does not start a second freeing walk inside
        // the first.
        if (nDepth == 1)
            FreeDisposedWindows();
        --nDepth;
    }
    cCallScope(const cCallScope&) = delete;
    cCallScope& operator=(const cCallScope&) = delete;

    static inline bool bAnyDisposed = false;

private:
    static void FreeDisposedWindows()
    {
        // A destructor may dispose of further windows.
        while (std::exchange(bAnyDisposed, false)) {
            for (cWindow* pWindow : WindowList::Walk(cWindow::pFirst)) {
                if (pWindow->IsDisposed())
                    delete pWindow;
            }
        }
    }

    static inline int nDepth = 0;
};

template <class Visitor>
void ForAllWindows(Visitor visit)
{
    const cCallScope scope;
    // Next is read after the visit, so windows appended meanwhile are reached. pWindow is still
    // valid then even if the visit disposed of it, because the scope holds back the freeing.
    for (cWindow* pWindow = cWindow::pFirst; pWindow; pWindow = WindowList::Next(pWindow)) {
        if (!pWindow->IsDisposed())
            visit(*pWindow);
    }
}

template <class Predicate>
cWindow* FindWindowIf(Predicate matches)
{
    for (cWindow* pWindow : WindowList::Walk(cWindow::pFirst)) {
        if (!pWindow->IsDisposed() && matches(*pWindow))
            return pWindow;
    }
    return nullptr;
}

} // namespace

bool RegisterWindowClass(const WindowClass& windowClass)
{
    if (windowClass.bAnnounced)
        OutputDebugStringA(windowClass.szName);
    return RegisterClassA({
        .lpszClassName = windowClass.szName,
        .lpfnWndProc = GlobalWndProc,
        .hIcon = windowClass.bTopLevel ? LoadIconA(ICON_Program) : nullptr,
        .hCursor = windowClass.bArrowCursor ? LoadCursorA(IDC_ARROW) : nullptr,
        .hbrBackground = windowClass.bTopLevel ? GetStockObject(LTGRAY_BRUSH) : nullptr,
    });
}

void UnregisterWindowClass(const WindowClass& windowClass)
{
    UnregisterClassA(windowClass.szName);
}

cWindow::cWindow()
{
    Append(pFirst, this);
}

cWindow::~cWindow()
{
    SetWindowLongA(hWnd, GWL_USERDATA, 0);
    Unlink(pFirst, this);
}

void cWindow::Dispose()
{
    const cCallScope scope;
    bDisposed = true;
    cCallScope::bAnyDisposed = true;
}

bool cWindow::CreateOfClass(const WindowClass& windowClass, U32 nStyle, const RECT& rcWindow, HWND hParent,
                            int nId, const char* szTitle)
{
    return bool(CreateWindowExA(windowClass.szName, szTitle, nStyle, rcWindow, hParent, nId, this));
}

void cWindow::MoveToEndOfList()
{
    Unlink(pFirst, this);
    Append(pFirst, this);
}

RECT cWindow::ClientRect() const
{
    return GetClientRect(hWnd);
}

void cWindow::Invalidate(bool bErase) const
{
    // An object is in the list before it has a window, and Win32 takes a null handle here to mean
    // all windows.
    if (hWnd)
        InvalidateRect(hWnd, nullptr, bErase);
}

void cWindow::Suspend(bool bSuspend)
{
    // Calls must alternate: a second suspension in a row would record the hidden state, and the
    // window would stay hidden afterwards.
    if (bSuspend) {
        // Its own state, since a parent earlier in the list has just been hidden.
        bWasVisible = HasVisibleStyle(hWnd);
        ShowWindow(hWnd, SW_HIDE);
    } else if (bWasVisible) {
        ShowWindow(hWnd, SW_SHOWNA);
    }
}

LRESULT cWindow::Dispatch(HWND hWindow, U32 nMessage, WPARAM wParam, LPARAM lParam)
{
    return WndProc(hWindow, nMessage, wParam, lParam);
}

LRESULT GlobalWndProc(HWND hWindow, U32 nMessage, WPARAM wParam, LPARAM lParam)
{
    const cCallScope scope;
    auto* pWindow = FromParam<cWindow*>(GetWindowLongA(hWindow, GWL_USERDATA));
    if (!pWindow && nMessage == WM_NCCREATE) {
        pWindow = static_cast<cWindow*>(FromParam<CREATESTRUCTA*>(lParam)->lpCreateParams);
        pWindow->hWnd = hWindow;
        SetWindowLongA(hWindow, GWL_USERDATA, ToParam(pWindow));
    }
    if (!pWindow)
        return DefWindowProcA(hWindow, nMessage, wParam, lParam);
    // Later messages, such as WM_NCDESTROY, get the default handling; the object still receives
    // this one through pWindow.
    if (nMessage == WM_DESTROY)
        SetWindowLongA(hWindow, GWL_USERDATA, 0);
    return pWindow->Dispatch(hWindow, nMessage, wParam, lParam);
}

cWindow* FindWindowObject(HWND hWindow)
{
    // Without the null test, a null handle could match an object whose window is not made yet.
    return FindWindowIf([=](const cWindow& window) { return hWindow && window.hWnd == hWindow; });
}

bool IsLiveWindow(const cWindow* pWindow)
{
    // pWindow is compared but not dereferenced, so it may point to a freed object.
    return FindWindowIf([=](const cWindow& window) { return &window == pWindow; });
}

void DeleteWindowsExcept(const cWindow* pKept)
{
    ForAllWindows([=](cWindow& window) {
        if (&window == pKept)
            return;
        // Destroying a parent also destroys its children; those that dispose of themselves on
        // WM_DESTROY are then passed over by the walk. A second Dispose of the same object only
        // sets the flags again.
        DestroyWindow(window.hWnd);
        window.Dispose();
    });
}

void AllMapUnload()
{
    ForAllWindows([](cWindow& window) { window.OnMapUnload(); });
}

void AllEnterJrMode()
{
    ForAllWindows([](cWindow& window) { window.EnterJrMode(); });
}

void AllLeaveJrMode()
{
    ForAllWindows([](cWindow& window) { window.LeaveJrMode(); });
}

void AllSuspend(bool bSuspend)
{
    ForAllWindows([=](cWindow& window) { window.Suspend(bSuspend); });
}

void AllInfoCreated(cInfo* pInfo)
{
    ForAllWindows([=](cWindow& window) { window.OnInfoCreated(pInfo); });
}

void AllInfoDelete(cInfo* pInfo)
{
    // Held for the whole broadcast, so the handlers run with the lock taken.
    const cLockGuard lock(GameStateLock);
    ForAllWindows([=](cWindow& window) { window.OnInfoDelete(pInfo); });
}

void AllInfoSelect(cInfo* pInfo)
{
    ForAllWindows([=](cWindow& window) { window.OnInfoSelect(pInfo); });
}

void AllSetValue(int nId, int nValue)
{
    ForAllWindows([=](cWindow& window) { window.SetValue(nId, nValue); });
}

void AllShowViews(bool bShow)
{
    ForAllWindows([=](cWindow& window) { window.ShowViews(bShow); });
}

void AllCloseGame(bool bKeep)
{
    ForAllWindows([=](cWindow& window) { window.OnCloseGame(bKeep); });
}

void AllInvalidate(bool bErase)
{
    ForAllWindows([=](cWindow& window) { window.Invalidate(bErase); });
}

void SetProgressBar(int nId, int nPercent)
{
    AllSetValue(nId, nPercent);
}
