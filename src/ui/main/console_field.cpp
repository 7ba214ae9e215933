// The edit field of the developer console, hidden behind a spot in the main window's corner.
#include "colony/places/house_sorts.h"
#include "gfx/fonts.h"
#include "ui/commands.h"
#include "ui/main/console.h"
#include "ui/main/main_window.h"

#include <utility>

namespace {

constexpr RECT CONSOLE_SPOT = RectAt(4, 4, 3, 3);
constexpr RECT CONSOLE_FIELD = RectAt(2, 0, 128, 10);
constexpr std::size_t MAX_LINE_LENGTH = 79;

// The edit control's own procedure, to which ConsoleEditProc passes on what it does not finish
// itself. One variable is enough, as only one field is open at a time.
WNDPROC pfnPlainEditProc;

// Selected, so that the next line replaces it.
void ShowReply(HWND hEdit, const std::string& sReply)
{
    SetWindowTextA(hEdit, sReply);
    SendMessageA(hEdit, EM_SETSEL, 0, -1);
}

LRESULT ConsoleEditProc(HWND hEdit, U32 nMessage, WPARAM wParam, LPARAM lParam)
{
    if (nMessage == WM_CHAR && wParam == '\r') {
        const auto sReply = RunConsoleLine(GetWindowTextA(hEdit).substr(0, MAX_LINE_LENGTH));
        if (!sReply) {
            // The field is gone after this, so the message must not reach the plain procedure.
            DestroyWindow(hEdit);
            return 0;
        }
        ShowReply(hEdit, *sReply);
    }
    return pfnPlainEditProc(hEdit, nMessage, wParam, lParam);
}

} // namespace

void cMainWindow::OnLButtonDown(POINT ptMouse)
{
    // While the field exists, a further click on the spot does not make a second one.
    if (IsWindow(hConsoleEdit) || !PtInRect(CONSOLE_SPOT, ptMouse))
        return;
    hConsoleEdit =
        CreateWindowExA("EDIT", "", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | ES_UPPERCASE,
                        CONSOLE_FIELD, hWnd, CONTROL_Console);
    SetFocus(hConsoleEdit);
    SendMessageA(hConsoleEdit, WM_SETFONT, ToParam(hFontSmall));
    pfnPlainEditProc = SubclassWindow(hConsoleEdit, ConsoleEditProc);
}

// Called by the idle timer. A waiting reply is kept until a field is open, and the exchange clears
// it so that it is shown once and does not overwrite later typing.
void cMainWindow::ShowWaitingReply()
{
    if (pszConsoleReply && IsWindow(hConsoleEdit))
        ShowReply(hConsoleEdit, std::exchange(pszConsoleReply, nullptr));
}
