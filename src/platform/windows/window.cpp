// Classes, the life of a window, and what can be asked of the tree.

#include "platform/controls/control.h"
#include "platform/gdi.h"
#include "platform/latin1.h"
#include "platform/system/handle_table.h"
#include "platform/system/lasting.h"
#include "platform/windows/desktop.h"
#include "platform/windows/queue.h"
#include "platform/windows/screen.h"

namespace {

constexpr SIZE DEFAULT_DESKTOP = {1024, 768};
// WindowTree's constructor has to add the desktop before anything else, and the table has to give
// that first entry the handle 1, because Desktop() dereferences the lookup unchecked.
constexpr HWND DESKTOP_WINDOW{1};
constexpr int MENU_Separator = 0;

struct RegisteredClass {
    std::string sName;
    WNDCLASSA windowClass;
};

struct WindowTree {
    WindowTree()
    {
        windows.Add({.hWnd = DESKTOP_WINDOW,
                     .nStyle = WS_VISIBLE,
                     .rc = {0, 0, DEFAULT_DESKTOP.cx, DEFAULT_DESKTOP.cy}});
    }

    cHandleTable<HWND, Window> windows;
    std::vector<RegisteredClass> aClasses;
};

const RegisteredClass* FindClass(std::string_view sName)
{
    for (const RegisteredClass& registered : Lasting<WindowTree>().aClasses) {
        if (EqualsNoCase(registered.sName, sName))
            return &registered;
    }
    return nullptr;
}

// A field of a window, or nothing for a stale handle.
template <class Value>
Value FieldOf(HWND hWnd, Value Window::*pField)
{
    const Window* pWindow = FindWindow(hWnd);
    return pWindow ? pWindow->*pField : Value{};
}

// Handles are taken instead of pointers because a message sent during a walk can destroy windows.
// A stale handle is noticed by FindWindow, while a stale pointer would dangle.
std::vector<HWND> HandlesOf(const std::vector<Window*>& aWindows)
{
    std::vector<HWND> aHandles;
    for (const Window* pWindow : aWindows)
        aHandles.push_back(pWindow->hWnd);
    return aHandles;
}

// Parents come before their children: with children A and B, where A has a child A1, the result is
// A, A1, B.
void CollectDescendants(HWND hParent, std::vector<HWND>& aFound)
{
    for (const HWND hChild : HandlesOf(FieldOf(hParent, &Window::aChildren))) {
        aFound.push_back(hChild);
        CollectDescendants(hChild, aFound);
    }
}

// Works from the top down. bDying is set before the message goes out, so a window gets WM_DESTROY
// once even if its handler calls DestroyWindow again. The children are read after the message, so
// those the handler destroyed are left out.
void AnnounceDestruction(HWND hWnd)
{
    Window* pWindow = FindWindow(hWnd);
    if (pWindow && !std::exchange(pWindow->bDying, true))
        SendMessageA(hWnd, WM_DESTROY);
    for (const HWND hChild : HandlesOf(FieldOf(hWnd, &Window::aChildren)))
        AnnounceDestruction(hChild);
}

// Works from the bottom up, so a window gets WM_NCDESTROY when its children are gone but its own
// handle still resolves.
void RemoveWindow(HWND hWnd)
{
    // The loop ends because each removed child takes itself off this window's list.
    while (const HWND hChild = GetTopWindow(hWnd))
        RemoveWindow(hChild);
    SendMessageA(hWnd, WM_NCDESTROY);
    if (const Window* pWindow = FindWindow(hWnd)) {
        PurgeQueue(*pWindow);
        // The parent is reached through the window itself, so this must come before the table
        // entry is removed.
        std::erase(pWindow->pParent->aChildren, pWindow);
        Lasting<WindowTree>().windows.Remove(hWnd);
    }
}

void ObeySystemCommand(HWND hWnd, WPARAM nCommand)
{
    // Commands other than these two are ignored. Closing sends WM_CLOSE, so the window procedure
    // can still keep the window open.
    if (nCommand == SC_DRAGMOVE)
        DragWindow(hWnd, HTCAPTION);
    else if (nCommand == SC_CLOSE)
        SendMessageA(hWnd, WM_CLOSE);
}

bool EraseWithClassBrush(HWND hWnd, HDC hdc)
{
    const HBRUSH hBrush = FieldOf(hWnd, &Window::windowClass).hbrBackground;
    FillRect(hdc, GetClientRect(hWnd), hBrush);
    // The result answers WM_ERASEBKGND: false tells the sender that there was no brush to erase
    // with.
    return static_cast<bool>(hBrush);
}

} // namespace

Window& Desktop()
{
    return *FindWindow(DESKTOP_WINDOW);
}

Window* FindWindow(HWND hWnd)
{
    return Lasting<WindowTree>().windows.Find(hWnd);
}

// Names differing only in case count as the same class, so FindClass has at most one match.
bool RegisterClassA(const WNDCLASSA& windowClass)
{
    if (FindClass(windowClass.lpszClassName))
        return false;
    Lasting<WindowTree>().aClasses.push_back({windowClass.lpszClassName, windowClass});
    return true;
}

// Windows of the class live on, as each holds its own copy of the class data.
bool UnregisterClassA(const char* szClass)
{
    return std::erase_if(Lasting<WindowTree>().aClasses,
                         [=](auto& registered) { return EqualsNoCase(registered.sName, szClass); });
}

HWND CreateWindowExA(const char* szClass, const char* szText, U32 nStyle, const RECT& rc, HWND hParent,
                     int nId, void* pParameter)
{
    Window window;
    // A registered class hides a built-in control of the same name. WindowFor replaces the whole
    // window, so the fields below must be filled in afterwards.
    if (const RegisteredClass* pClass = FindClass(szClass))
        window.windowClass = pClass->windowClass;
    else if (const auto pControl = MakeBuiltInControl(szClass))
        window = WindowFor(pControl);
    else
        return nullptr;

    Window* pParent = FindWindow(hParent);
    if ((nStyle & WS_CHILD) && (!pParent || pParent->bDying))
        return nullptr;
    // A window without WS_CHILD whose hParent is an ordinary window is owned: it hangs under the
    // desktop and keeps hParent as hOwner only.
    const bool bOwned = !(nStyle & WS_CHILD) && pParent && pParent != &Desktop();
    window.sClass = szClass;
    window.sText = szText ? szText : "";
    window.nStyle = nStyle;
    window.nId = nId;
    window.rc = rc;
    window.pParent = nStyle & WS_CHILD ? pParent : &Desktop();
    window.hOwner = bOwned ? hParent : nullptr;
    window.nLevel = bOwned ? LEVEL_Owned : LEVEL_Hosted;
    window.nThreadId = pParent && pParent != &Desktop() ? pParent->nThreadId : ActingThreadId();
    if (nStyle & WS_SYSMENU)
        window.aSystemMenu = {SC_RESTORE,  SC_MOVE,        SC_SIZE, SC_MINIMIZE,
                              SC_MAXIMIZE, MENU_Separator, SC_CLOSE};
    return AddWindow(std::move(window), pParameter);
}

HWND AddWindow(Window window, void* pParameter)
{
    // The window stays hidden until its creation messages are handled; ShowWindow then makes it
    // visible.
    const bool bShow = window.nStyle & WS_VISIBLE;
    window.nStyle &= ~WS_VISIBLE;
    const HWND hWnd = Lasting<WindowTree>().windows.Add(std::move(window));
    Window& added = *FindWindow(hWnd);
    added.hWnd = hWnd;
    ChangeLayout(added, [&] { MoveInOrder(added, added.IsTopLevel()); });

    CREATESTRUCTA creation = {pParameter};
    // Zero from WM_NCCREATE or -1 from WM_CREATE refuses the window. After the first refusal
    // WM_CREATE is not sent at all.
    if (!SendMessageA(hWnd, WM_NCCREATE, 0, ToParam(&creation)) ||
        SendMessageA(hWnd, WM_CREATE, 0, ToParam(&creation)) == -1)
        DestroyWindow(hWnd);
    // From here on hWnd may be stale, through a refusal or a handler that destroyed the window;
    // the IsWindow test at the end turns that into null.
    const RECT rcClient = GetClientRect(hWnd);
    SendMessageA(hWnd, WM_SIZE, SIZE_RESTORED, MAKELONG(rcClient.right, rcClient.bottom));
    if (bShow)
        ShowWindow(hWnd, SW_SHOWNA);
    return IsWindow(hWnd) ? hWnd : nullptr;
}

void DestroyWindow(HWND hWnd)
{
    Window* pWindow = FindWindow(hWnd);
    // Stale handles, the desktop, which has no parent, and windows already being destroyed are
    // left alone.
    if (!pWindow || !pWindow->pParent || pWindow->bDying)
        return;
    ChangeLayout(*pWindow, [&] { pWindow->nStyle &= ~WS_VISIBLE; });
    // Owned windows are children of the desktop, so the walk down from hWnd would miss them. The
    // handles are copied first, since each destruction changes the desktop's list.
    for (const HWND hTopLevel : HandlesOf(Desktop().aChildren)) {
        if (FieldOf(hTopLevel, &Window::hOwner) == hWnd)
            DestroyWindow(hTopLevel);
    }
    AnnounceDestruction(hWnd);
    RemoveWindow(hWnd);
}

LRESULT DefWindowProcA(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM)
{
    switch (nMessage) {
    // AddWindow would destroy a window whose procedure leaves this message to the default if the
    // answer were 0.
    case WM_NCCREATE: return true;
    case WM_NCHITTEST: return HTCLIENT;
    case WM_ERASEBKGND: return EraseWithClassBrush(hWnd, FromParam<HDC>(wParam));
    case WM_PAINT: EndPaint(BeginPaint(hWnd)); break;
    case WM_CLOSE: DestroyWindow(hWnd); break;
    case WM_NCLBUTTONDOWN: DragWindow(hWnd, static_cast<HitTest>(wParam)); break;
    case WM_SYSCOMMAND: ObeySystemCommand(hWnd, wParam); break;
    }
    return 0;
}

LPARAM GetWindowLongA(HWND hWnd, WindowLong nWhich)
{
    return nWhich == GWL_STYLE ? FieldOf(hWnd, &Window::nStyle) : FieldOf(hWnd, &Window::nUserData);
}

void SetWindowLongA(HWND hWnd, WindowLong nWhich, LPARAM nValue)
{
    Window* pWindow = FindWindow(hWnd);
    // The visible bit is carried over from the present style, so a caller can't show or hide a
    // window by writing its style.
    if (pWindow && nWhich == GWL_STYLE)
        pWindow->nStyle = (static_cast<U32>(nValue) & ~WS_VISIBLE) | (pWindow->nStyle & WS_VISIBLE);
    else if (pWindow)
        pWindow->nUserData = nValue;
}

// Changes this window's copy of the class alone. The former procedure is returned so that the new
// one can pass messages on to it.
WNDPROC SubclassWindow(HWND hWnd, WNDPROC pfnProcedure)
{
    Window* pWindow = FindWindow(hWnd);
    return pWindow ? std::exchange(pWindow->windowClass.lpfnWndProc, pfnProcedure) : nullptr;
}

std::string GetWindowTextA(HWND hWnd)
{
    return FieldOf(hWnd, &Window::sText);
}

void SetWindowTextA(HWND hWnd, const std::string& sText)
{
    if (Window* pWindow = FindWindow(hWnd)) {
        pWindow->sText = sText;
        if (pWindow->IsTopLevel())
            NoteHostChange();
        // The message carries no text, so it is sent after sText is stored, where a handler can
        // read it.
        SendMessageA(hWnd, WM_SETTEXT);
    }
}

std::string GetClassNameA(HWND hWnd)
{
    return FieldOf(hWnd, &Window::sClass);
}

bool IsWindow(HWND hWnd)
{
    return FindWindow(hWnd);
}

HWND GetDesktopWindow()
{
    return DESKTOP_WINDOW;
}

HWND GetParent(HWND hWnd)
{
    const Window* pWindow = FindWindow(hWnd);
    if (!pWindow || !pWindow->pParent)
        return nullptr;
    // A top-level window answers with its owner, or null without one, and not with the desktop.
    return pWindow->IsTopLevel() ? pWindow->hOwner : pWindow->pParent->hWnd;
}

HWND GetTopWindow(HWND hWnd)
{
    const Window* pWindow = FindWindow(hWnd);
    return pWindow && !pWindow->aChildren.empty() ? pWindow->aChildren.front()->hWnd : nullptr;
}

// Looks at direct children only; if an id occurs twice, the one nearer the front wins.
HWND GetDlgItem(HWND hParent, int nId)
{
    for (const Window* pChild : FieldOf(hParent, &Window::aChildren)) {
        if (pChild->nId == nId)
            return pChild->hWnd;
    }
    return nullptr;
}

int GetDlgCtrlID(HWND hWnd)
{
    return FieldOf(hWnd, &Window::nId);
}

void EnumChildWindows(HWND hParent, const std::function<void(HWND)>& visit)
{
    std::vector<HWND> aDescendants;
    // The list is complete before the first visit: windows created by visit are not visited, and
    // those it destroys are skipped.
    CollectDescendants(hParent, aDescendants);
    for (const HWND hDescendant : aDescendants) {
        if (IsWindow(hDescendant))
            visit(hDescendant);
    }
}

int GetSystemMenuItemID(HWND hWnd, int nPosition)
{
    const std::vector<int> aMenu = FieldOf(hWnd, &Window::aSystemMenu);
    return nPosition >= 0 && nPosition < std::ssize(aMenu) ? aMenu[nPosition] : -1;
}

bool DeleteSystemMenuItem(HWND hWnd, int nPosition)
{
    // The -1 covers a stale handle as well as a bad position, so the lookup below can be
    // dereferenced. Later items move up: without the separator at 5, SC_CLOSE goes from position 6
    // to 5.
    if (GetSystemMenuItemID(hWnd, nPosition) == -1)
        return false;
    std::vector<int>& aMenu = FindWindow(hWnd)->aSystemMenu;
    aMenu.erase(aMenu.begin() + nPosition);
    return true;
}
