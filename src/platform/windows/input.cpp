/*
 * Queues what the host reports about mouse and keys, and turns it into window messages when the
 * receiving thread asks. The Put functions update the reported state and store a snapshot of it
 * with each mouse event. TakeInput later copies that snapshot into the state the program is told,
 * so GetCursorPos and HeldButtons match the message last taken and not the newest report. Routing
 * picks the window only at that moment, by focus, capture or hit test. A change of the receiving
 * top-level empties the queue and brings both states together.
 */
#include "platform/windows/input.h"

#include "platform/system/lasting.h"
#include "platform/windows/desktop.h"
#include "platform/windows/queue.h"
#include "platform/windows/screen.h"

#include <deque>
#include <utility>

namespace {

struct InputEvent {
    MSG message; // without its window, and a mouse message without its point
    // The pointer and the buttons as they were when the event was reported.
    POINT ptHost;
    U32 nButtons = 0;
};

// Who got the last mouse move, and what lay under the pointer.
struct Hover {
    HWND hTarget;
    HWND hBeneath;

    bool operator==(const Hover&) const = default;
};

struct Input {
    // As the host has reported it.
    std::deque<InputEvent> events;
    POINT ptReported = POINTER_OUTSIDE;
    U32 nReportedButtons = 0;
    HWND hReceiver; // the top-level for which the events are meant

    // As the program has been told.
    POINT ptHost = POINTER_OUTSIDE;
    U32 nButtons = 0;
    Hover hover;
    // Set when windows have changed, since another one may now lie under a pointer that has not
    // moved.
    bool bHoverInDoubt = false;

    // While a captured drag puts the pointer back after every move, the host's pointer runs on and this makes
    // up the difference. No move is then lost or counted twice, even where the host cannot warp.
    POINT ptDrift;
    // Where the host has yet to put its pointer.
    std::optional<POINT> ptWarp;

    HWND hCapture;
    HCURSOR hCursor = LoadCursorA(IDC_ARROW);
};

Input& TheInput()
{
    return Lasting<Input>();
}

void Put(const MSG& message)
{
    Input& input = TheInput();
    // Only neighbouring moves merge. Move, move, press, move becomes move, press, move, so the
    // press still follows the move that led to it.
    if (message.message == WM_MOUSEMOVE && !input.events.empty() &&
        input.events.back().message.message == WM_MOUSEMOVE)
        input.events.pop_back();
    // With no window to receive it the event is dropped, but the reported state has already been
    // updated.
    if (const Window* pReceiver = InputWindow()) {
        input.events.push_back({message, input.ptReported, input.nReportedButtons});
        StirQueue(pReceiver->nThreadId);
    }
}

void WarpHostPointer(POINT ptHost)
{
    Input& input = TheInput();
    // Moves still queued hold points from before the warp and would pull the pointer back.
    std::erase_if(input.events,
                  [](const InputEvent& event) { return event.message.message == WM_MOUSEMOVE; });
    input.ptWarp = input.ptHost = input.ptReported = ptHost;
    input.ptDrift = {};
    // An empty hover differs from any window under the pointer, so TakeInput makes up a move there
    // even if the host reports none.
    input.hover = {};
    NoteLayoutChange();
    NoteHostChange();
}

struct Hit {
    HWND hWnd;
    HitTest nWhere = HTNOWHERE;
};

Hit HitTestTree(HWND hWnd, POINT ptScreen)
{
    if (!HasVisibleStyle(hWnd) || !PtInRect(GetWindowRect(hWnd), ptScreen))
        return {};
    // Handles are copied because the hit test messages may destroy windows and change the list of
    // children.
    std::vector<HWND> aChildren;
    for (const Window* pChild : FindWindow(hWnd)->aChildren)
        aChildren.push_back(pChild->hWnd);
    for (const HWND hChild : aChildren) {
        // Children come topmost first, so the first hit wins. One that is missed or transparent
        // gives a null window, and the search goes on beneath it.
        if (const Hit hit = HitTestTree(hChild, ptScreen); hit.hWnd)
            return hit;
    }
    const auto nWhere =
        static_cast<HitTest>(SendMessageA(hWnd, WM_NCHITTEST, 0, MAKELONG(ptScreen.x, ptScreen.y)));
    return nWhere == HTTRANSPARENT ? Hit{} : Hit{hWnd, nWhere};
}

// A capture behind a dialog waits until that is gone.
HWND EffectiveCapture()
{
    Window* pCapture = FindWindow(TheInput().hCapture);
    return pCapture && &pCapture->TopLevel() == InputWindow() ? pCapture->hWnd : nullptr;
}

Hover CurrentHover()
{
    const HWND hBeneath = WindowFromPoint(GetCursorPos());
    return {EffectiveCapture() ? EffectiveCapture() : hBeneath, hBeneath};
}

void ShowCursorFor(const Hit& hit)
{
    const Window* pWindow = FindWindow(hit.hWnd);
    // A class without a cursor leaves the current one alone, so that the window can set its own.
    if (!pWindow || hit.nWhere != HTCLIENT)
        SetCursor(LoadCursorA(IDC_ARROW));
    else if (pWindow->windowClass.hCursor)
        SetCursor(pWindow->windowClass.hCursor);
}

struct ButtonMessages {
    U32 nButton;
    UINT nDown;
    UINT nUp;
};

constexpr ButtonMessages aButtonMessages[] = {
    {MK_LBUTTON, WM_LBUTTONDOWN, WM_LBUTTONUP},
    {MK_RBUTTON, WM_RBUTTONDOWN, WM_RBUTTONUP},
    {MK_MBUTTON, WM_MBUTTONDOWN, WM_MBUTTONUP},
};

bool IsPress(UINT nMessage)
{
    return std::ranges::count(aButtonMessages, nMessage, &ButtonMessages::nDown) > 0;
}

std::optional<MSG> RouteMouse(UINT nMessage, const Window& receiver)
{
    Input& input = TheInput();
    const HWND hReceiver = receiver.hWnd;
    const bool bHosted = receiver.nLevel == LEVEL_Hosted;
    const POINT ptScreen = GetCursorPos();
    const HWND hCapture = EffectiveCapture();
    // A capture gets everything as if in its client area, so its coordinates may be negative or
    // beyond its size.
    const Hit hit = hCapture ? Hit{hCapture, HTCLIENT} : HitTestTree(hReceiver, ptScreen);

    if (nMessage == WM_MOUSEMOVE) {
        input.hover = CurrentHover();
        if (!hCapture)
            ShowCursorFor(hit);
    }
    // A click elsewhere takes the keys away from an edit.
    if (IsPress(nMessage) && bHosted && hit.hWnd != GetFocus())
        SetFocus(hReceiver);

    if (hit.nWhere == HTCLIENT) {
        const POINT pt = ScreenToClient(hit.hWnd, ptScreen);
        return MSG{hit.hWnd, nMessage, input.nButtons, MAKELONG(pt.x, pt.y)};
    }
    // Outside a client area only a left press is passed on, with the part that was hit and the
    // point on the screen. Everything else there is swallowed.
    if (hit.hWnd && nMessage == WM_LBUTTONDOWN)
        return MSG{hit.hWnd, WM_NCLBUTTONDOWN, static_cast<WPARAM>(hit.nWhere),
                   MAKELONG(ptScreen.x, ptScreen.y)};
    return {};
}

std::optional<MSG> Route(const InputEvent& event, const Window& receiver)
{
    MSG message = event.message;
    if (message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST) {
        // Keys go to the focus at the time they are taken, so one that moves the focus redirects
        // those queued behind it.
        message.hwnd = GetFocus();
        return message;
    }
    if (message.message == WM_MOUSEWHEEL) {
        message.hwnd = receiver.hWnd;
        return receiver.nLevel == LEVEL_Modal ? std::optional(message) : std::nullopt;
    }

    Input& input = TheInput();
    input.ptHost = event.ptHost;
    input.nButtons = event.nButtons;
    // With the last button up, the host's pointer is moved to where the program believes it is.
    // Host (100, 100) with drift (-30, 0) becomes (70, 100) without drift, and GetCursorPos gives
    // the same point before and after.
    if (input.nButtons == 0 && input.ptDrift != POINT{})
        WarpHostPointer(input.ptHost + input.ptDrift);
    return RouteMouse(message.message, receiver);
}

MSG KeyMessage(UINT nMessage, const KeyStroke& stroke)
{
    const int nRepeatCount = stroke.bRepeated ? 2 : 1;
    return {nullptr, nMessage, stroke.nVirtualKey, nRepeatCount};
}

HWND FocusIn(const Window* pTopLevel)
{
    // A focus that is hidden or gone falls back to the top-level. It is not forgotten, so a hidden
    // window has the focus again once it is shown.
    return !pTopLevel ? nullptr : IsWindowVisible(pTopLevel->hFocus) ? pTopLevel->hFocus : pTopLevel->hWnd;
}

} // namespace

void PutMouseMove(POINT ptHost)
{
    // This must come before Put, which copies the reported point into the event.
    TheInput().ptReported = ptHost;
    Put({nullptr, WM_MOUSEMOVE});
}

void PutMouseButton(U32 nButton, bool bDown)
{
    U32& nButtons = TheInput().nReportedButtons;
    nButtons = bDown ? nButtons | nButton : nButtons & ~nButton;
    for (const ButtonMessages& messages : aButtonMessages) {
        if (messages.nButton == nButton)
            Put({nullptr, bDown ? messages.nDown : messages.nUp});
    }
}

void PutMouseWheel(int nSteps)
{
    Put({nullptr, WM_MOUSEWHEEL, static_cast<WPARAM>(nSteps)});
}

void PutKeyDown(const KeyStroke& stroke)
{
    MSG message = KeyMessage(stroke.bAlt ? WM_SYSKEYDOWN : WM_KEYDOWN, stroke);
    message.cTyped = stroke.cTyped;
    Put(message);
}

void PutKeyUp(const KeyStroke& stroke)
{
    Put(KeyMessage(stroke.bAlt ? WM_SYSKEYUP : WM_KEYUP, stroke));
}

std::optional<MSG> TakeInput(U32 nThreadId)
{
    Input& input = TheInput();
    // The receiver is looked up anew each time round, because routing sends messages that may
    // destroy it or bring another window to the front.
    for (const Window* pReceiver; (pReceiver = InputWindow()) && pReceiver->nThreadId == nThreadId;) {
        // With an empty queue this stands as a move on the spot. It is used only if the hover is
        // in doubt and has really changed; otherwise the loop ends.
        InputEvent event = {{nullptr, WM_MOUSEMOVE}, input.ptHost, input.nButtons};
        if (!input.events.empty()) {
            event = input.events.front();
            input.events.pop_front();
        } else if (!std::exchange(input.bHoverInDoubt, false) || CurrentHover() == input.hover) {
            break;
        }
        // An event that no window wants is dropped and the next one is tried.
        if (const auto message = Route(event, *pReceiver))
            return message;
    }
    return {};
}

void NoteLayoutChange()
{
    Input& input = TheInput();
    const Window* pReceiver = InputWindow();
    const HWND hReceiver = pReceiver ? pReceiver->hWnd : nullptr;
    // What was meant for one window must not answer a box that has come up in front of it.
    if (std::exchange(input.hReceiver, hReceiver) != hReceiver) {
        input.events.clear();
        input.ptHost = input.ptReported;
        // The dropped events may include a release. Without catching up here, that button would
        // seem held until its next report.
        input.nButtons = input.nReportedButtons;
        input.ptDrift = {};
        SetCursor(LoadCursorA(IDC_ARROW));
    }
    input.bHoverInDoubt = true;
    if (pReceiver)
        StirQueue(pReceiver->nThreadId);
}

U32 HeldButtons()
{
    return TheInput().nButtons;
}

POINT HostPointerFor(POINT pt)
{
    // The inverse of what GetCursorPos adds: with drift (-30, 0), the point (70, 100) needs the
    // host's pointer at (100, 100).
    return pt - TheInput().ptDrift;
}

std::optional<POINT> TakePointerWarp()
{
    return std::exchange(TheInput().ptWarp, std::nullopt);
}

HWND WindowFromPoint(POINT ptScreen)
{
    // Only the top-level that receives input is searched, so a window behind a dialog is not
    // found.
    const Window* pReceiver = InputWindow();
    return pReceiver ? HitTestTree(pReceiver->hWnd, ptScreen).hWnd : nullptr;
}

void SetFocus(HWND hWnd)
{
    Window* pWindow = FindWindow(hWnd);
    if (!pWindow)
        return;
    // Each top-level keeps its own focus. It is stored before the messages go out, so a handler
    // that asks already sees the new one.
    if (const HWND hBefore = std::exchange(pWindow->TopLevel().hFocus, hWnd); hBefore != hWnd) {
        SendMessageA(hBefore, WM_KILLFOCUS);
        SendMessageA(hWnd, WM_SETFOCUS);
    }
}

HWND GetFocus()
{
    return FocusIn(InputWindow());
}

void SetCapture(HWND hWnd)
{
    TheInput().hCapture = hWnd;
}

void ReleaseCapture()
{
    // The window beneath a still pointer may now be due a move, so the hover is checked again.
    if (std::exchange(TheInput().hCapture, nullptr))
        NoteLayoutChange();
}

HWND GetCapture()
{
    // The handle outlives its window, so it is checked here.
    return IsWindow(TheInput().hCapture) ? TheInput().hCapture : nullptr;
}

HCURSOR LoadCursorA(StockCursor nCursor)
{
    return HCURSOR(nCursor);
}

void SetCursor(HCURSOR hCursor)
{
    if (std::exchange(TheInput().hCursor, hCursor) != hCursor)
        NoteHostChange();
}

HCURSOR GetCursor()
{
    return TheInput().hCursor;
}

POINT GetCursorPos()
{
    return TopLeft(HostRect()) + TheInput().ptHost + TheInput().ptDrift;
}

void SetCursorPos(POINT ptScreen)
{
    Input& input = TheInput();
    const POINT pt = ptScreen - TopLeft(HostRect());
    // In a captured drag only the drift changes. With the host at (100, 100), setting (70, 100)
    // within its window gives -30 across, and a host move to (110, 100) then reads as (80, 100).
    if (input.nButtons != 0 && EffectiveCapture())
        input.ptDrift = pt - input.ptHost;
    else
        WarpHostPointer(pt);
}
