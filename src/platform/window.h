// Windows: their classes, tree, places, painting, focus and pointer. Any thread may call any of this.
// A window has no frame of its own, so its rectangle is its client area. Siblings and children always clip.
// The foremost top-level without an owner fills the host's window; owned ones float over it and get no input.
#pragma once

#include "platform/messages.h"
#include "platform/rect.h"
#include "platform/types.h"

#include <functional>
#include <string>

enum : U32 {
    WS_POPUP = 0x80000000,
    WS_CHILD = 0x40000000,
    WS_VISIBLE = 0x10000000,
    WS_CLIPSIBLINGS = 0x04000000,
    WS_CLIPCHILDREN = 0x02000000, // without it, invalidating a window also invalidates its children
    WS_MAXIMIZE = 0x01000000,
    WS_CAPTION = 0x00C00000,
    WS_BORDER = 0x00800000,
    WS_SYSMENU = 0x00080000,
    WS_THICKFRAME = 0x00040000,
    WS_MINIMIZEBOX = 0x00020000,
    WS_MAXIMIZEBOX = 0x00010000, // the player may resize the host's window
    WS_OVERLAPPEDWINDOW = WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX,

    // For the built-in classes "EDIT" and "BUTTON".
    ES_MULTILINE = 0x04,
    ES_UPPERCASE = 0x08,
    ES_AUTOVSCROLL = 0x40,
    ES_AUTOHSCROLL = 0x80,
    ES_WANTRETURN = 0x1000,
    BS_PUSHBUTTON = 0x00,
    BS_DEFPUSHBUTTON = 0x01,
    BS_OWNERDRAW = 0x0B,
};

using WNDPROC = LRESULT (*)(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam);

struct WNDCLASSA {
    const char* lpszClassName = nullptr;
    WNDPROC lpfnWndProc = nullptr;
    HICON hIcon;
    HCURSOR hCursor; // set before every mouse move, unless null
    HBRUSH hbrBackground;
};

bool RegisterClassA(const WNDCLASSA& windowClass); // false if the name is taken
bool UnregisterClassA(const char* szClass);

// Sends WM_NCCREATE, WM_CREATE, WM_SIZE and, with WS_VISIBLE, WM_SHOWWINDOW. Without WS_CHILD, hParent is
// the owner and rc is on the screen. A new child lies beneath its siblings and belongs to its parent's
// thread.
HWND CreateWindowExA(const char* szClass, const char* szText, U32 nStyle, const RECT& rc, HWND hParent,
                     int nId = 0, void* pParameter = nullptr);
// WM_DESTROY goes to the window and then to its children; WM_NCDESTROY comes last.
void DestroyWindow(HWND hWnd);
LRESULT DefWindowProcA(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam);

enum WindowLong : U8 { GWL_USERDATA, GWL_STYLE };
LPARAM GetWindowLongA(HWND hWnd, WindowLong nWhich);
void SetWindowLongA(HWND hWnd, WindowLong nWhich, LPARAM nValue); // leaves WS_VISIBLE alone
WNDPROC SubclassWindow(HWND hWnd, WNDPROC pfnProcedure);          // returns the one before

std::string GetWindowTextA(HWND hWnd);
void SetWindowTextA(HWND hWnd, const std::string& sText); // an edit sends no EN_CHANGE for it
std::string GetClassNameA(HWND hWnd);

// The tree

bool IsWindow(HWND hWnd);
HWND GetDesktopWindow();
HWND GetParent(HWND hWnd);    // or the owner
HWND GetTopWindow(HWND hWnd); // the first child
HWND GetDlgItem(HWND hParent, int nId);
int GetDlgCtrlID(HWND hWnd);
// All descendants that exist at the call, topmost first. The desktop's are all windows.
void EnumChildWindows(HWND hParent, const std::function<void(HWND)>& visit);

// Showing and placing

enum ShowCommand : U8 { SW_HIDE = 0, SW_SHOWNORMAL = 1, SW_SHOWNOACTIVATE = 4, SW_SHOW = 5, SW_SHOWNA = 8 };
void ShowWindow(HWND hWnd, ShowCommand nCommand);
bool IsWindowVisible(HWND hWnd); // it and all its ancestors
bool HasVisibleStyle(HWND hWnd); // its own state alone

enum : U32 {
    SWP_NOSIZE = 0x01,
    SWP_NOMOVE = 0x02,
    SWP_NOZORDER = 0x04, // without it the window comes to the top
    SWP_NOREDRAW = 0x08, // this and the next two change nothing: what moves is always repainted
    SWP_NOACTIVATE = 0x10,
    SWP_NOCOPYBITS = 0x100,
    SWP_SHOWWINDOW = 0x40,
};

// rc is in the parent's coordinates.
void SetWindowPos(HWND hWnd, const RECT& rc, U32 nFlags);
void MoveWindow(HWND hWnd, const RECT& rc, bool bRepaint = true);
void BringWindowToTop(HWND hWnd);
void SetForegroundWindow(HWND hWnd);

RECT GetClientRect(HWND hWnd);
RECT GetWindowRect(HWND hWnd); // on the screen
POINT ClientToScreen(HWND hWnd, POINT pt);
POINT ScreenToClient(HWND hWnd, POINT pt);
// A null window stands for the screen.
[[nodiscard]] POINT MapWindowPoints(HWND hFrom, HWND hTo, POINT pt);
[[nodiscard]] RECT MapWindowPoints(HWND hFrom, HWND hTo, const RECT& rc);
HWND WindowFromPoint(POINT ptScreen);

// The host's desktop draws the frame, so borders and caption measure 0.
enum SystemMetric : U8 { SM_CXSCREEN, SM_CYSCREEN, SM_CXBORDER, SM_CYBORDER, SM_CYCAPTION };
int GetSystemMetrics(SystemMetric nMetric);

// The system menu is a list of SC_ commands with 0 for a separator. Past its end the id is -1.
int GetSystemMenuItemID(HWND hWnd, int nPosition);
bool DeleteSystemMenuItem(HWND hWnd, int nPosition);

// Painting. A null rectangle is the whole client area. The contexts' scope guards are in platform/gdi.h.

void InvalidateRect(HWND hWnd, const RECT* pRect, bool bErase);
void ValidateRect(HWND hWnd, const RECT* pRect);
RECT GetUpdateRect(HWND hWnd); // during WM_ERASEBKGND, what is being erased
void UpdateWindow(HWND hWnd);  // paints it and its descendants now

// Focus and pointer

void SetFocus(HWND hWnd);
HWND GetFocus();
void SetCapture(HWND hWnd);
void ReleaseCapture();
HWND GetCapture();

enum StockCursor : U8 { IDC_ARROW = 1, IDC_HELP };
HCURSOR LoadCursorA(StockCursor nCursor);
void SetCursor(HCURSOR hCursor); // null hides the pointer
HCURSOR GetCursor();
POINT GetCursorPos();
void SetCursorPos(POINT ptScreen);
