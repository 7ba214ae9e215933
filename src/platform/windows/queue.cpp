/*
 * Gives each thread a queue of posted messages and timers, and hands out its next message: posted
 * ones first, then input, then painting, then timers. A thread with nothing to do sleeps in
 * WaitForMessage until its queue is stirred, a timer falls due or the caller's condition holds. So
 * whatever creates work for a thread must also stir its queue. Sent messages bypass the queue and
 * run the window procedure at once on the caller's thread.
 */
#include "platform/windows/queue.h"

#include "platform/resources.h"
#include "platform/system/lasting.h"
#include "platform/threads.h"
#include "platform/windows/desktop.h"
#include "platform/windows/input.h"

#include <deque>
#include <map>
#include <utility>

namespace {

// A window that invalidates itself whenever it paints must not keep the turn for ever.
constexpr int MOST_PAINTS_A_TURN = 500;

struct Timer {
    HWND hWnd;
    U32 nId;
    // At least 1, which SetTimer sees to, because TakeTimer divides by it.
    U32 nPeriod;
    Instant nDue;
};

struct Queue {
    std::deque<MSG> posted;
    std::vector<Timer> aTimers;
    bool bStirred = false;
};

enum MessageFilter : U8 { FILTER_None, FILTER_WindowsOnly };

// The thread whose window procedure is running on this one, or 0 outside of any.
thread_local U32 nActingFor = 0;

// Creates the queue on first use. A map keeps its entries in place, so the reference holds while
// other threads' queues are added.
Queue& QueueOf(U32 nThreadId)
{
    return Lasting<std::map<U32, Queue>>()[nThreadId];
}

bool Post(U32 nThreadId, const MSG& message)
{
    if (!IsThreadAlive(nThreadId))
        return false;
    QueueOf(nThreadId).posted.push_back(message);
    StirQueue(nThreadId);
    return true;
}

// Takes the oldest message that passes the filter; those passed over keep their order for a later
// call.
std::optional<MSG> TakePosted(Queue& queue, MessageFilter nFilter)
{
    const auto found = std::ranges::find_if(queue.posted, [=](const MSG& message) {
        return nFilter == FILTER_None || (message.hwnd && message.message != WM_QUIT);
    });
    if (found == queue.posted.end())
        return {};
    const MSG message = *found;
    queue.posted.erase(found);
    return message;
}

// The pointer leads into the vector and holds only until a timer is added or removed.
Timer* NextTimer(Queue& queue)
{
    return queue.aTimers.empty() ? nullptr : &*std::ranges::min_element(queue.aTimers, {}, &Timer::nDue);
}

// A timer keeps its beat, and the periods that it has missed are dropped.
std::optional<MSG> TakeTimer(Queue& queue)
{
    Timer* pTimer = NextTimer(queue);
    const Instant nNow = Now();
    if (!pTimer || pTimer->nDue > nNow)
        return {};
    // For a timer due at 1000 with a period of 100, taken at 1250, this gives 1250 + 100 - 50 =
    // 1300, the next beat still ahead.
    pTimer->nDue = nNow + pTimer->nPeriod - (nNow - pTimer->nDue) % pTimer->nPeriod;
    return MSG{pTimer->hWnd, WM_TIMER, pTimer->nId};
}

std::optional<MSG> TakeMessage(MessageFilter nFilter)
{
    const U32 nThreadId = GetCurrentThreadId();
    Queue& queue = QueueOf(nThreadId);
    if (const auto message = TakePosted(queue, nFilter))
        return message;
    if (const auto message = TakeInput(nThreadId))
        return message;
    // WM_PAINT is made up on the spot and comes again until the window's region is emptied. Timers
    // wait behind it.
    if (const Window* pInvalid = FindInvalidWindow(nThreadId))
        return MSG{pInvalid->hWnd, WM_PAINT};
    return TakeTimer(queue);
}

bool WaitForMessage(MSG* pMessage, MessageFilter nFilter, const Condition& isDone)
{
    thread_local int nPaintsThisTurn = 0;
    // Painting without a pause never reaches the wait below, so the turn is given up here to let
    // other threads run.
    if (nPaintsThisTurn >= MOST_PAINTS_A_TURN) {
        nPaintsThisTurn = 0;
        YieldTurn();
    }

    Queue& queue = QueueOf(GetCurrentThreadId());
    while (!isDone()) {
        // Cleared before looking, so that a stir that comes during the look still ends the wait.
        queue.bStirred = false;
        if (const auto message = TakeMessage(nFilter)) {
            *pMessage = *message;
            nPaintsThisTurn += message->message == WM_PAINT;
            return true;
        }
        nPaintsThisTurn = 0;
        const Timer* pTimer = NextTimer(queue);
        // The wait ends at the first timer's due time even without a stir, and the loop then finds
        // the timer.
        WaitUntil([&] { return queue.bStirred || isDone(); }, pTimer ? pTimer->nDue : NEVER, "a message");
    }
    return false;
}

bool Triggers(const ACCEL& accelerator, const MSG& message)
{
    const bool bAlt = accelerator.nFlags & FALT;
    // An accelerator without FVIRTKEY names a character and so waits for the message that
    // TranslateMessage posts; FALT picks the WM_SYS form of either.
    const UINT nWanted =
        accelerator.nFlags & FVIRTKEY ? (bAlt ? WM_SYSKEYDOWN : WM_KEYDOWN) : (bAlt ? WM_SYSCHAR : WM_CHAR);
    return message.message == nWanted && message.wParam == accelerator.nKey;
}

} // namespace

void StirQueue(U32 nThreadId)
{
    QueueOf(nThreadId).bStirred = true;
}

void PurgeQueue(const Window& window)
{
    Queue& queue = QueueOf(window.nThreadId);
    std::erase_if(queue.aTimers, [&](const Timer& timer) { return timer.hWnd == window.hWnd; });
    std::erase_if(queue.posted, [&](const MSG& message) {
        return message.hwnd == window.hWnd && message.message != WM_QUIT;
    });
}

U32 ActingThreadId()
{
    return nActingFor != 0 ? nActingFor : GetCurrentThreadId();
}

// Calls may nest, so the former value is put back. If thread 1 sends to a window of thread 2,
// whose procedure sends to one of thread 1, nActingFor goes 0, 2, 1, 2, 0. The window may be gone
// after the call and isn't touched again.
LRESULT SendMessageA(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    const Window* pWindow = FindWindow(hWnd);
    if (!pWindow || !pWindow->windowClass.lpfnWndProc)
        return 0;
    const U32 nActingBefore = std::exchange(nActingFor, pWindow->nThreadId);
    const LRESULT nResult = pWindow->windowClass.lpfnWndProc(hWnd, nMessage, wParam, lParam);
    nActingFor = nActingBefore;
    return nResult;
}

bool PostMessageA(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    const Window* pWindow = FindWindow(hWnd);
    return pWindow && Post(pWindow->nThreadId, {hWnd, nMessage, wParam, lParam});
}

bool PostThreadMessageA(U32 nThreadId, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    return Post(nThreadId, {nullptr, nMessage, wParam, lParam});
}

void PostQuitMessage(int nExitCode)
{
    // Goes to the thread that owns the window being served, even if another thread sent the
    // message.
    PostThreadMessageA(ActingThreadId(), WM_QUIT, nExitCode);
}

bool GetMessageA(MSG* pMessage)
{
    // The condition never holds, so this returns only with a message filled in.
    WaitForMessage(pMessage, FILTER_None, [] { return false; });
    return pMessage->message != WM_QUIT;
}

bool GetWindowMessageUntil(MSG* pMessage, const Condition& isDone)
{
    return WaitForMessage(pMessage, FILTER_WindowsOnly, isDone);
}

bool PeekMessageA(MSG* pMessage)
{
    const auto message = TakeMessage(FILTER_None);
    if (message)
        *pMessage = *message;
    return message.has_value();
}

void TranslateMessage(const MSG* pMessage)
{
    // Posted messages come before input, so the character arrives before the next key. The cast
    // keeps codes above 127 positive: -23 becomes 233.
    if (pMessage->cTyped != 0)
        PostMessageA(pMessage->hwnd, pMessage->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR,
                     static_cast<U8>(pMessage->cTyped), pMessage->lParam);
}

LRESULT DispatchMessageA(const MSG* pMessage)
{
    if (pMessage->message != WM_PAINT)
        return SendMessageA(pMessage->hwnd, pMessage->message, pMessage->wParam, pMessage->lParam);
    // Goes through PaintWindow, so that a handler that ignores WM_PAINT doesn't get it for ever.
    PaintWindow(pMessage->hwnd);
    return 0;
}

// The first accelerator that fits sends its command at once. True means that the key is used up.
bool TranslateAcceleratorA(HWND hWnd, HACCEL hTable, const MSG* pMessage)
{
    if (pMessage->message < WM_KEYFIRST || pMessage->message > WM_KEYLAST || !IsWindow(hWnd))
        return false;
    constexpr U16 FROM_ACCELERATOR = 1;
    for (const ACCEL& accelerator :
         DecodeAccelerators(FindResourceA(RT_ACCELERATOR, LOWORD(hTable.nValue)))) {
        if (Triggers(accelerator, *pMessage)) {
            SendMessageA(hWnd, WM_COMMAND, MAKELONG(accelerator.nCommand, FROM_ACCELERATOR));
            return true;
        }
    }
    return false;
}

void SetTimer(HWND hWnd, U32 nId, U32 nMilliseconds)
{
    // Setting a timer again under the same number replaces it and starts its period afresh.
    KillTimer(hWnd, nId);
    if (const Window* pWindow = FindWindow(hWnd)) {
        const U32 nPeriod = std::max(nMilliseconds, 1u);
        QueueOf(pWindow->nThreadId).aTimers.push_back({hWnd, nId, nPeriod, Now() + nPeriod});
        // A waiting thread has to work out anew how long it may sleep.
        StirQueue(pWindow->nThreadId);
    }
}

void KillTimer(HWND hWnd, U32 nId)
{
    if (const Window* pWindow = FindWindow(hWnd))
        std::erase_if(QueueOf(pWindow->nThreadId).aTimers,
                      [&](const Timer& timer) { return timer.hWnd == hWnd && timer.nId == nId; });
}
