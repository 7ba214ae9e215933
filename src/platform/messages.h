// Window messages, their parameters, and each thread's queue and timers.
#pragma once

#include "platform/types.h"

#include <type_traits>

using UINT = U32;

enum : UINT {
    WM_NULL = 0x00,
    WM_CREATE = 0x01, // lParam: CREATESTRUCTA; the result -1 refuses
    WM_DESTROY = 0x02,
    WM_SIZE = 0x05,     // wParam: SIZE_; lParam: width and height
    WM_ACTIVATE = 0x06, // wParam: WA_ in the low word, minimised in the high one
    WM_SETFOCUS = 0x07,
    WM_KILLFOCUS = 0x08,
    WM_SETTEXT = 0x0C, // after SetWindowTextA has stored the text
    WM_PAINT = 0x0F,
    WM_CLOSE = 0x10,
    WM_QUIT = 0x12,
    WM_ERASEBKGND = 0x14,    // wParam: the HDC
    WM_SHOWWINDOW = 0x18,    // wParam: shown
    WM_GETMINMAXINFO = 0x24, // lParam: MINMAXINFO
    WM_DRAWITEM = 0x2B,      // lParam: DRAWITEMSTRUCT
    WM_SETFONT = 0x30,       // wParam: the HFONT
    WM_DISPLAYCHANGE = 0x7E, // the layer never sends it
    WM_NCCREATE = 0x81,      // lParam: CREATESTRUCTA; the result 0 refuses
    WM_NCDESTROY = 0x82,
    WM_NCHITTEST = 0x84,     // lParam: a point on the screen; the result is an HT code
    WM_NCLBUTTONDOWN = 0xA1, // wParam: the HT code; lParam: a point on the screen
    EM_SETSEL = 0xB1,        // from wParam to lParam; 0 and -1 select everything

    WM_KEYFIRST = 0x100,
    WM_KEYDOWN = 0x100, // wParam: VK_ code; lParam: repeat count, above 1 for a key that is held
    WM_KEYUP = 0x101,
    WM_CHAR = 0x102,       // wParam: a Latin-1 character; lParam: repeat count
    WM_SYSKEYDOWN = 0x104, // the same three with Alt
    WM_SYSKEYUP = 0x105,
    WM_SYSCHAR = 0x106,
    WM_KEYLAST = 0x108,

    WM_INITDIALOG = 0x110,
    WM_COMMAND = 0x111, // wParam: id in the low word, notification code in the high one
    WM_SYSCOMMAND = 0x112,
    WM_TIMER = 0x113,        // wParam: the id
    WM_CTLCOLOREDIT = 0x133, // wParam: the HDC; lParam: the edit; the result is an HBRUSH or 0

    WM_MOUSEFIRST = 0x200,
    WM_MOUSEMOVE = 0x200, // wParam: MK_ flags; lParam: a point in the client area
    WM_LBUTTONDOWN = 0x201,
    WM_LBUTTONUP = 0x202,
    WM_RBUTTONDOWN = 0x204,
    WM_RBUTTONUP = 0x205,
    WM_MBUTTONDOWN = 0x207,
    WM_MBUTTONUP = 0x208,
    WM_MOUSELAST = 0x209,
    WM_MOUSEWHEEL = 0x20A, // only to the layer's own dialogs; wParam: steps away from the user

    WM_ENTERSIZEMOVE = 0x231,
    WM_EXITSIZEMOVE = 0x232,
    WM_QUERYNEWPALETTE = 0x30F, // the desktop has no palette, so the layer sends neither of these
    WM_PALETTECHANGED = 0x311,
    MM_MCINOTIFY = 0x3B9,
    MM_WOM_DONE = 0x3BD,
    MM_MCISIGNAL = 0x3CB,
    WM_USER = 0x400,
    WM_APP = 0x8000,
};

enum : U32 { SIZE_RESTORED = 0, SIZE_MINIMIZED = 1 };
enum : U32 { WA_INACTIVE = 0, WA_ACTIVE = 1 };
enum : U32 { MK_LBUTTON = 0x01, MK_RBUTTON = 0x02, MK_MBUTTON = 0x10 };
enum : U32 { BN_CLICKED = 0, EN_CHANGE = 0x300 };
enum : U32 { ODT_BUTTON = 4, ODA_DRAWENTIRE = 1, ODS_SELECTED = 1 };

// WM_SYSCOMMAND with SC_DRAGMOVE drags a child window for as long as the left button is down.
enum : U32 {
    SC_SIZE = 0xF000,
    SC_MOVE = 0xF010,
    SC_DRAGMOVE = 0xF012,
    SC_MINIMIZE = 0xF020,
    SC_MAXIMIZE = 0xF030,
    SC_CLOSE = 0xF060,
    SC_RESTORE = 0xF120,
};

enum HitTest : LRESULT {
    HTTRANSPARENT = -1, // the mouse goes to whatever lies beneath
    HTNOWHERE = 0,
    HTCLIENT = 1,
    HTCAPTION = 2,
    HTLEFT = 10,
    HTRIGHT,
    HTTOP,
    HTTOPLEFT,
    HTTOPRIGHT,
    HTBOTTOM,
    HTBOTTOMLEFT,
    HTBOTTOMRIGHT,
};

// A letter or digit key has the code of its capital character.
enum VirtualKey : U16 {
    VK_BACK = 0x08,
    VK_TAB = 0x09,
    VK_RETURN = 0x0D,
    VK_ESCAPE = 0x1B,
    VK_SPACE = 0x20,
    VK_PRIOR, // Page Up
    VK_NEXT,  // Page Down
    VK_END,
    VK_HOME,
    VK_LEFT,
    VK_UP,
    VK_RIGHT,
    VK_DOWN,
    VK_DELETE = 0x2E,
    VK_F1 = 0x70,
    VK_F2,
    VK_F3,
    VK_OTHER = 0xFF,
};

struct MSG {
    HWND hwnd;
    UINT message = WM_NULL;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    char cTyped = 0; // the character that TranslateMessage makes of a key press
};

struct CREATESTRUCTA {
    void* lpCreateParams;
};

struct MINMAXINFO {
    POINT ptMaxSize;
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
};

struct DRAWITEMSTRUCT {
    U32 CtlType;
    U32 CtlID;
    U32 itemID;
    U32 itemAction;
    U32 itemState;
    HWND hwndItem;
    HDC hDC;
    RECT rcItem;
};

constexpr U16 LOWORD(U64 nValue)
{
    return static_cast<U16>(nValue);
}

constexpr U16 HIWORD(U64 nValue)
{
    return static_cast<U16>(nValue >> 16);
}

constexpr U32 MAKELONG(int nLow, int nHigh)
{
    return static_cast<U16>(nLow) | static_cast<U32>(static_cast<U16>(nHigh)) << 16;
}

// Both halves are signed.
constexpr POINT PointFromParam(U64 nParam)
{
    return {static_cast<S16>(LOWORD(nParam)), static_cast<S16>(HIWORD(nParam))};
}

// A pointer or a handle as a message parameter or result, and back: FromParam<HDC>(wParam).
template <class T>
LPARAM ToParam(T* pObject)
{
    return reinterpret_cast<LPARAM>(pObject);
}

template <class Tag>
constexpr LPARAM ToParam(Handle<Tag> hObject)
{
    return hObject.nValue;
}

template <class T>
T FromParam(U64 nParam)
{
    if constexpr (std::is_pointer_v<T>)
        return reinterpret_cast<T>(nParam);
    else
        return T(static_cast<U32>(nParam));
}

// Runs the window's procedure at once, whichever thread owns it; the caller's locks count as held.
LRESULT SendMessageA(HWND hWnd, UINT nMessage, WPARAM wParam = 0, LPARAM lParam = 0);

// False, and nothing happens, if there is no such window or thread.
bool PostMessageA(HWND hWnd, UINT nMessage, WPARAM wParam = 0, LPARAM lParam = 0);
bool PostThreadMessageA(U32 nThreadId, UINT nMessage, WPARAM wParam = 0, LPARAM lParam = 0);
void PostQuitMessage(int nExitCode);

// Posted messages come first, then input, then painting, then timers.
bool GetMessageA(MSG* pMessage);  // waits; false for WM_QUIT
bool PeekMessageA(MSG* pMessage); // takes one message if there is one
void TranslateMessage(const MSG* pMessage);
LRESULT DispatchMessageA(const MSG* pMessage);

// True if the key was in the table and its WM_COMMAND has been sent to hWnd.
bool TranslateAcceleratorA(HWND hWnd, HACCEL hTable, const MSG* pMessage);

// Periodic. Setting a timer again restarts it.
void SetTimer(HWND hWnd, U32 nId, U32 nMilliseconds);
void KillTimer(HWND hWnd, U32 nId);
