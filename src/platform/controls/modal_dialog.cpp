/*
 * Shows a dialog and holds its caller in a message loop of its own until there is an answer. Run
 * adds the window, lets the derived class create its contents, adds the buttons and then pumps
 * messages, offering each key press to OnKey before the focused window can get it. Keys, button
 * clicks and WM_CLOSE all end in OnButton, whose basic form sets nResult and so stops the loop.
 * Nothing clears nResult, so an object serves for one Run.
 */
#include "platform/controls/modal_dialog.h"

#include "platform/controls/look.h"
#include "platform/threads.h"
#include "platform/windows/queue.h"

namespace {

constexpr int BUTTON_GAP = 10;

// The Return that has closed one dialog must not answer the next, which may ask before overwriting.
bool IsHeldReturn(const MSG& key)
{
    // The low word of lParam is the repeat count; a fresh press has 1 and passes.
    return key.wParam == VK_RETURN && LOWORD(key.lParam) > 1;
}

} // namespace

// Needs at least one button, since the last one is the fallback answer and MarkButton divides by
// their number.
BoxAnswer cModalDialog::Run(const std::string& sCaption, SIZE size, std::vector<DialogButton> aOwnButtons)
{
    aButtons = std::move(aOwnButtons);
    Window window = WindowFor(shared_from_this());
    window.nStyle = WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN;
    window.sText = sCaption;
    window.nThreadId = GetCurrentThreadId(); // the one that waits here, even inside a sent message
    window.rc = RectAt(0, 0, size.cx, size.cy);
    window.pParent = &Desktop();
    window.nLevel = LEVEL_Modal;
    const HWND hCaptureBefore = GetCapture();
    AddWindow(std::move(window));
    CreateContents();
    CreateButtons();

    // The window can also be destroyed from elsewhere. The loop must end then too, though nResult
    // is still empty.
    for (MSG message; GetWindowMessageUntil(&message, [this] { return nResult || !IsWindow(hWnd); });) {
        // A key that is used up here is neither translated nor dispatched, so the focused control
        // gets no character from it either.
        if (message.message == WM_KEYDOWN && (IsHeldReturn(message) || OnKey(message.wParam)))
            continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }

    DestroyWindow(hWnd);
    if (!GetCapture())
        SetCapture(hCaptureBefore); // so that a hovered control still learns that the mouse has left
    // A window that went without an answer counts as cancelled, just like Escape.
    return nResult.value_or(aButtons.back().nAnswer);
}

// Lays the row out from the right edge. With two buttons in a width of 260, x starts at 260 - 18 +
// 10 - 2 * 98 = 56, and the second button ends at 242, one margin from the edge. The gap is added
// back because none follows the last button.
void cModalDialog::CreateButtons()
{
    const RECT rc = GetClientRect(hWnd);
    const int nPitch = DIALOG_BUTTON.cx + BUTTON_GAP;
    int x = rc.right - DIALOG_MARGIN + BUTTON_GAP - static_cast<int>(aButtons.size()) * nPitch;
    for (const DialogButton& button : aButtons) {
        const RECT rcButton =
            RectAt(x, rc.bottom - DIALOG_MARGIN - DIALOG_BUTTON.cy, DIALOG_BUTTON.cx, DIALOG_BUTTON.cy);
        // The answer doubles as the child's id, by which MarkButton finds the button and
        // WM_COMMAND names it. Two buttons must therefore not share an answer.
        CreateWindowExA("BUTTON", button.sLabel.c_str(), WS_CHILD | WS_VISIBLE, rcButton, hWnd,
                        button.nAnswer);
        x += nPitch;
    }
    MarkButton(nMarked);
}

// The remainder lets Tab go round: after the second of two buttons, 2 % 2 marks the first again.
void cModalDialog::MarkButton(std::size_t nButton)
{
    nMarked = nButton % aButtons.size();
    for (const DialogButton& button : aButtons) {
        const HWND hButton = GetDlgItem(hWnd, button.nAnswer);
        SetWindowLongA(hButton, GWL_STYLE,
                       WS_CHILD | (&button == &aButtons[nMarked] ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON));
        InvalidateRect(hButton, nullptr, false);
    }
}

bool cModalDialog::OnKey(WPARAM nKey)
{
    switch (nKey) {
    case VK_RETURN: OnButton(aButtons[nMarked].nAnswer); return true;
    case VK_ESCAPE: OnButton(aButtons.back().nAnswer); return true;
    case VK_TAB: MarkButton(nMarked + 1); return true;
    default: return false;
    }
}

LRESULT cModalDialog::OnMessage(UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    if (nMessage == WM_PAINT) {
        const cPaintDC dc(hWnd);
        // The slab covers the whole client area, so the contents have to be painted after it.
        DrawSlab(dc, GetClientRect(hWnd), GetWindowTextA(hWnd));
        PaintContents(dc);
    } else if (nMessage == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        OnButton(static_cast<BoxAnswer>(LOWORD(wParam)));
    } else if (nMessage == WM_CLOSE) {
        OnButton(aButtons.back().nAnswer);
    } else {
        return DefWindowProcA(hWnd, nMessage, wParam, lParam);
    }
    return 0;
}
