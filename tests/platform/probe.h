// Windows for the layer's own tests. Each fills itself with a colour and notes the messages that it gets.
#pragma once

#include "platform/gdi.h"
#include "platform/resources.h"
#include "platform/window.h"
#include "support/machine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>

constexpr COLORREF RED = RGB(255, 0, 0);
constexpr COLORREF GREEN = RGB(0, 255, 0);
constexpr COLORREF BLUE = RGB(0, 0, 255);

struct Probe {
    int Count(UINT nMessage) const { return std::ranges::count(aHeard, nMessage, &MSG::message); }

    // Gives an empty MSG when no such message has come, so a check for a zero field should also
    // check Count.
    MSG Last(UINT nMessage) const
    {
        const auto found = std::ranges::find(aHeard.rbegin(), aHeard.rend(), nMessage, &MSG::message);
        return found != aHeard.rend() ? *found : MSG{};
    }

    // Set by Procedure with each message, so a handler can use it even before CreateWindowExA has
    // returned.
    HWND hWnd;
    COLORREF nColour = 0;
    std::vector<MSG> aHeard;
    // A result takes the place of the usual handling.
    std::function<std::optional<LRESULT>(const MSG&)> handler;
};

// A blue main window of 640 x 480 on a thread of its own, which offers keys to accelerator table 1.
class cWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Drops the resources of an earlier test, whose accelerators would otherwise swallow keys
        // here.
        UseResources({});
        RegisterClassA(
            {.lpszClassName = "Probe", .lpfnWndProc = Procedure, .hCursor = LoadCursorA(IDC_ARROW)});
        hThread = StartThread("Window thread", [this] {
            Create(main, WS_POPUP | WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, RectAt(100, 50, 640, 480),
                   nullptr);
            for (MSG message; GetMessageA(&message);) {
                // The table is looked up anew for each message, so a test can supply it after this
                // thread has started.
                if (!TranslateAcceleratorA(main.hWnd, LoadAcceleratorsA(1), &message)) {
                    TranslateMessage(&message);
                    DispatchMessageA(&message);
                }
            }
        });
    }

    void TearDown() override
    {
        // This sends main its last messages, so a test whose handler refers to its own locals has
        // to clear main.handler before it returns.
        DestroyWindow(main.hWnd);
        // WM_QUIT makes GetMessageA return false and so ends the loop, for which Settle then gives
        // the thread its turn.
        PostThreadMessageA(GetThreadId(hThread), WM_QUIT);
        Settle();
        EXPECT_TRUE(HasEnded(hThread));
    }

    // A child's rectangle counts from its parent, that of a WS_POPUP from the screen's corner.
    Probe& Add(const RECT& rc, COLORREF nColour, HWND hParent = nullptr, U32 nStyle = WS_CHILD)
    {
        Probe& probe = probes.emplace_back(Probe{.nColour = nColour});
        Create(probe, nStyle, rc, hParent ? hParent : main.hWnd);
        Settle();
        return probe;
    }

    // The point counts from the corner of the host's picture, where main begins although it lies
    // at (100, 50) on the screen.
    static COLORREF ShownAt(int x, int y) { return TakeScreenshot().At(x, y); }

    HANDLE hThread;
    Probe main = {.nColour = BLUE};

private:
    static void Create(Probe& probe, U32 nStyle, const RECT& rc, HWND hParent)
    {
        CreateWindowExA("Probe", "", nStyle | WS_VISIBLE, rc, hParent, 0, &probe);
    }

    static LRESULT Procedure(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
    {
        // The probe's address arrives as the creation parameter and is stored before its first use
        // below. This relies on WM_NCCREATE being the first message of a window.
        if (nMessage == WM_NCCREATE)
            SetWindowLongA(hWnd, GWL_USERDATA, ToParam(FromParam<CREATESTRUCTA*>(lParam)->lpCreateParams));
        Probe& probe = *FromParam<Probe*>(GetWindowLongA(hWnd, GWL_USERDATA));
        const MSG message = {probe.hWnd = hWnd, nMessage, wParam, lParam};
        // Noted before the handler runs, so a handler that counts messages finds the current one
        // included. The handler gets the local copy, since nested messages may make this vector
        // reallocate.
        probe.aHeard.push_back(message);
        if (const std::optional<LRESULT> nResult = probe.handler ? probe.handler(message) : std::nullopt)
            return *nResult;
        if (nMessage != WM_ERASEBKGND)
            return DefWindowProcA(hWnd, nMessage, wParam, lParam);
        const HBRUSH hBrush = CreateSolidBrush(probe.nColour);
        FillRect(FromParam<HDC>(wParam), GetClientRect(hWnd), hBrush);
        DeleteObject(hBrush);
        return true;
    }

    // A list, because each window holds its probe's address and Add returns a reference: neither
    // may move when more are added.
    std::list<Probe> probes;
};
