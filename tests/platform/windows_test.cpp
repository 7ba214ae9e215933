/*
 * Checks the window system by the colours on the screen and the messages that the probes note. The
 * main window runs on a thread of its own while the test plays the user with calls such as Click,
 * MoveMouse and PressKey. What a call causes can be checked only after the window's thread has had
 * its turn, hence the Settle or AdvanceClock before many of the checks. Points count from main's
 * corner.
 */
#include "platform/probe.h"
#include "platform/windows/input.h"
#include "platform/windows/screen.h"

namespace {

using Windows = cWindowTest;
using Result = std::optional<LRESULT>;

TEST_F(Windows, AreClippedByAllAboveAndRepaintedWhenUncovered)
{
    Probe& upper = Add(RectAt(50, 50, 100, 100), RED);
    Probe& frame = Add(RectAt(100, 100, 100, 100), 0);
    Probe& view = Add(RectAt(10, 10, 500, 500), GREEN, frame.hWnd);
    EXPECT_EQ(ShownAt(120, 120), RED) << "a new child lies beneath";

    const cWindowDC dc(view.hWnd); // the clip is that of the moment of drawing
    MoveWindow(upper.hWnd, RectAt(150, 150, 100, 100));
    Settle();
    EXPECT_EQ(ShownAt(60, 60), BLUE);
    EXPECT_EQ(ShownAt(120, 120), GREEN);

    // The rectangle reaches past the view on all sides, so each point tests one limit: (105, 105)
    // is the frame's own edge before the view begins at 110, (160, 160) lies under the upper
    // window, and (210, 120) is beyond the frame's end at 200.
    FillRect(dc, {-50, -50, 600, 600}, GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(ShownAt(120, 120), 0xFFFFFF);
    EXPECT_EQ(ShownAt(105, 105), 0);
    EXPECT_EQ(ShownAt(160, 160), RED);
    EXPECT_EQ(ShownAt(210, 120), BLUE);

    BringWindowToTop(frame.hWnd);
    Settle();
    EXPECT_EQ(ShownAt(160, 160), GREEN);
    EXPECT_EQ(ShownAt(120, 120), 0xFFFFFF) << "what was visible is not painted again";

    ShowWindow(frame.hWnd, SW_HIDE);
    // The view keeps its own visible style but cannot be seen while its parent is hidden.
    EXPECT_TRUE(HasVisibleStyle(view.hWnd) && !IsWindowVisible(view.hWnd));
    DestroyWindow(upper.hWnd);
    Settle();
    EXPECT_EQ(ShownAt(160, 160), BLUE);
}

TEST_F(Windows, GetPostsThenPaintsThenTimersAndNoneOfThoseTwice)
{
    CRITICAL_SECTION gate;
    // With the gate held, the owner gets stuck in its first WM_USER, so that a post, paints and
    // timer ticks pile up behind it.
    EnterCriticalSection(&gate);
    main.handler = [&](const MSG& message) -> Result {
        if (message.message == WM_USER)
            EnterCriticalSection(&gate);
        return message.message == WM_PAINT ? Result(0) : std::nullopt; // even one that never begins to paint
    };
    SetTimer(main.hWnd, 1, 10);
    PostMessageA(main.hWnd, WM_USER);
    // Nine ticks of the 10 ms timer fall due in 95 ms and must count as one. The 4 ms further down
    // end at 99, just before the tenth.
    AdvanceClock(95);
    InvalidateRect(main.hWnd, nullptr, false);
    InvalidateRect(main.hWnd, nullptr, false);
    PostMessageA(main.hWnd, WM_USER + 1);
    // Forgets what came before, including the WM_USER in which the owner is stuck.
    main.aHeard.clear();
    LeaveCriticalSection(&gate);
    AdvanceClock(4);

    std::vector<UINT> aOrder;
    for (const MSG& message : main.aHeard)
        aOrder.push_back(message.message);
    // The post comes first although it was made last, and two invalidations give one paint.
    EXPECT_EQ(aOrder, (std::vector<UINT>{WM_USER + 1, WM_PAINT, WM_TIMER}));
    main.handler = nullptr;
}

TEST_F(Windows, RunASentMessageAtOnceAndInTheirOwnersName)
{
    CRITICAL_SECTION world;
    main.handler = [&](const MSG& message) -> Result {
        if (message.message != WM_USER)
            return {};
        EnterCriticalSection(&world);
        if (message.wParam)
            PostQuitMessage(0);
        LeaveCriticalSection(&world);
        return message.lParam;
    };
    EnterCriticalSection(&world);
    PostMessageA(main.hWnd, WM_USER);
    Settle(); // the owner now waits for the sender's lock
    // The handler has to run on the sender's thread, which can enter its own lock again; waiting
    // for the owner would be a deadlock. The quit that it posts still goes to the window's owner,
    // whose thread then ends. The address shows that a whole pointer comes back as the result.
    EXPECT_EQ(SendMessageA(main.hWnd, WM_USER, true, ToParam(this)), ToParam(this));
    LeaveCriticalSection(&world);
    Settle();
    EXPECT_TRUE(HasEnded(hThread));
    main.handler = nullptr;
}

TEST_F(Windows, MayBeDestroyedFromInsideAChildsMessageAndStillPostTheirQuit)
{
    Probe& button = Add(RectAt(0, 0, 50, 50), RED);
    Probe& tip = Add(RectAt(0, 0, 50, 50), GREEN, main.hWnd, WS_POPUP);
    button.handler = [&](const MSG& message) -> Result {
        if (message.message == WM_LBUTTONDOWN) {
            SetCapture(button.hWnd);
            PostMessageA(main.hWnd, WM_USER);
            PostMessageA(main.hWnd, WM_QUIT);
            DestroyWindow(main.hWnd);
        } else if (message.message == WM_DESTROY) {
            // The child is destroyed while main is between its WM_DESTROY and its WM_NCDESTROY.
            // Destroying main once more from here must not start all over.
            EXPECT_EQ(main.Count(WM_DESTROY) - main.Count(WM_NCDESTROY), 1);
            DestroyWindow(main.hWnd);
        }
        return {};
    };
    Click({10, 10});
    EXPECT_TRUE(HasEnded(hThread));
    // The message posted to the window disappears with it, while the WM_QUIT posted after it still
    // ends the thread.
    EXPECT_EQ(main.Count(WM_USER), 0);
    EXPECT_EQ(button.Count(WM_NCDESTROY), 1);
    EXPECT_FALSE(IsWindow(tip.hWnd) || GetCapture() || PostMessageA(button.hWnd, WM_CLOSE));
}

TEST_F(Windows, ATipIsPushedIntoTheHostsWindowWhichHasASmallestSize)
{
    // Main lies at (100, 50), so the tip would cover 630 to 670 across and 475 to 495 down. To fit
    // into 640 x 480 it is pushed to (600, 460).
    Add(RectAt(730, 525, 40, 20), GREEN, main.hWnd, WS_POPUP);
    EXPECT_EQ(ShownAt(600, 460), GREEN);
    EXPECT_EQ(ShownAt(599, 460), BLUE);

    ResizeHostWindow({800, 100});
    // The width is taken as asked while the height stays at 480. In the wider window the tip goes
    // back to 630, which uncovers main at 600.
    EXPECT_EQ(TakeScreenshot().size, (SIZE{800, 480}));
    EXPECT_EQ(ShownAt(600, 460), BLUE);
    EXPECT_EQ(ShownAt(799, 0), BLUE);
}

TEST_F(Windows, TheMouseFollowsCaptureTransparencyAndChangesBeneathIt)
{
    Probe& video = Add(RectAt(10, 10, 50, 50), GREEN);
    video.handler = [](const MSG& message) {
        return message.message == WM_NCHITTEST ? Result(HTTRANSPARENT) : std::nullopt;
    };
    // The video calls itself transparent, so the click goes to main beneath it.
    Click({20, 20});
    EXPECT_EQ(main.Count(WM_LBUTTONUP), 1);

    Probe& palette = Add(RectAt(15, 15, 50, 50), RED);
    EXPECT_EQ(palette.Count(WM_MOUSEMOVE), 1) << "it has come up under the pointer";
    SetCapture(palette.hWnd);
    MoveMouse({5, 100});
    // With the capture the palette hears of points outside itself, counted from its own corner at
    // (15, 15): 5 - 15 = -10 and 100 - 15 = 85.
    EXPECT_EQ(PointFromParam(palette.Last(WM_MOUSEMOVE).lParam), (POINT{-10, 85}));
    EXPECT_EQ(WindowFromPoint(GetCursorPos()), main.hWnd);
    ReleaseCapture();
    Settle();
    // Main is told of the pointer once the capture ends, although the mouse has not moved again.
    EXPECT_EQ(PointFromParam(main.Last(WM_MOUSEMOVE).lParam), (POINT{5, 100}));
}

TEST_F(Windows, ADragThatPutsThePointerBackCountsEveryMoveOnce)
{
    constexpr POINT ANCHOR = {100, 100};
    POINT ptScrolled;
    MoveMouse(ANCHOR);
    PressMouse(MOUSE_Right);
    SetCapture(main.hWnd);
    main.handler = [&](const MSG& message) -> Result {
        if (message.message == WM_MOUSEMOVE && message.wParam == MK_RBUTTON) {
            ptScrolled = ptScrolled + PointFromParam(message.lParam) - ANCHOR;
            Sleep(10); // the host's pointer runs on meanwhile
            SetCursorPos(ClientToScreen(main.hWnd, ANCHOR));
        }
        return {};
    };
    // The moves come 4 ms apart but the handler takes 10, so 125 and 130 are reported before the
    // pointer is put back. Measured from ANCHOR again, 130 would add 30 to the 10 already counted;
    // the right sum is 10 + 15 + 5 = 30.
    for (const int x : {110, 125, 130}) {
        PutMouseMove({x, 100});
        AdvanceClock(4);
    }
    AdvanceClock(50);
    ReleaseMouse(MOUSE_Right);
    EXPECT_EQ(ptScrolled, (POINT{30, 0}));
    EXPECT_EQ(TakePointerWarp(), ANCHOR);
    main.handler = nullptr;
}

TEST_F(Windows, AChildIsDraggedFreelyAndSizedWithinItsLimits)
{
    // The frame starts at 200 x 100, with limits of 40 x 30 and 150 x 150. Moving ignores them.
    // Growing by 5 cuts the width to 150, so the right edge lands on 250. Shrinking from the top
    // left stops at 300 - 40 = 260 and 200 - 30 = 170, with the opposite corner fixed.
    const struct {
        HitTest nGrip;
        POINT ptBy;
        RECT rcAfter;
    } aCases[] = {
        {HTCAPTION, {30, -20}, {130, 80, 330, 180}},
        {HTBOTTOMRIGHT, {5, 5}, {100, 100, 250, 205}},
        {HTTOPLEFT, {300, 300}, {260, 170, 300, 200}},
        {HTNOWHERE, {30, 30}, {100, 100, 300, 200}},
    };
    for (const auto& test : aCases) {
        Probe& frame = Add({100, 100, 300, 200}, RED);
        frame.handler = [&](const MSG& message) -> Result {
            if (message.message == WM_GETMINMAXINFO)
                *FromParam<MINMAXINFO*>(message.lParam) = {{}, {40, 30}, {150, 150}};
            return message.message == WM_NCHITTEST ? Result(test.nGrip) : std::nullopt;
        };
        Drag({110, 110}, POINT{110, 110} + test.ptBy);
        EXPECT_EQ(RectInHost(frame.hWnd), test.rcAfter);
        EXPECT_EQ(frame.Count(WM_EXITSIZEMOVE), test.nGrip != HTNOWHERE);
        DestroyWindow(frame.hWnd);
    }
}

TEST_F(Windows, APostedDragServesTimersAndEndsWithTheButtonOrTheWindow)
{
    Probe& frame = Add({100, 100, 300, 200}, RED);
    // No button is down, so the posted command must not begin a drag.
    PostMessageA(frame.hWnd, WM_SYSCOMMAND, SC_DRAGMOVE);
    MoveMouse({110, 110});
    EXPECT_EQ(frame.Count(WM_ENTERSIZEMOVE), 0);

    PressMouse();
    PostMessageA(frame.hWnd, WM_SYSCOMMAND, SC_DRAGMOVE);
    SetTimer(main.hWnd, 1, 100);
    MoveMouse({120, 110});
    AdvanceClock(250);
    EXPECT_EQ(RectInHost(frame.hWnd).left, 110);
    // Main's timer has run at 100 and 200 ms while the frame was being dragged.
    EXPECT_EQ(main.Count(WM_TIMER), 2);

    // Losing its window ends the drag, so the release goes to main as an ordinary message.
    DestroyWindow(frame.hWnd);
    ReleaseMouse();
    EXPECT_EQ(main.Count(WM_LBUTTONUP), 1);
}

TEST_F(Windows, AcceleratorsSwallowTheirKeys)
{
    constexpr ACCEL aKeys[] = {{FVIRTKEY, VK_SPACE, 1}, {FALT, 's', 2}};
    UseResources({{RT_ACCELERATOR, 1, EncodeAccelerators(aKeys)}});
    PressKey(VK_SPACE);
    EXPECT_EQ(LOWORD(main.Last(WM_COMMAND).wParam), 1);
    PressAltKey('s');
    EXPECT_EQ(LOWORD(main.Last(WM_COMMAND).wParam), 2);
    // A key taken as an accelerator never reaches TranslateMessage, so it gives no character.
    EXPECT_EQ(main.Count(WM_CHAR), 0);

    TypeText("s");
    PressKey(VK_TAB, true);
    // Without Alt, the s is plain text and adds no command.
    EXPECT_EQ(main.Count(WM_COMMAND), 2);
    EXPECT_EQ(main.Last(WM_CHAR).wParam, '\t');
    EXPECT_GT(main.Last(WM_CHAR).lParam, 1);
}

TEST_F(Windows, TheHostsCopyStaysEqualToAFreshPicture)
{
    Surface copy;
    Probe& child = Add(RectAt(10, 10, 50, 50), RED);
    Probe& tip = Add(RectAt(120, 70, 80, 20), GREEN, main.hWnd, WS_POPUP);
    // Each change builds on the one before. The child first passes main's right edge at 640, where
    // it is cut off, and main then widens to 900 and shows it whole.
    const std::function<void()> aChanges[] = {[&] { MoveWindow(tip.hWnd, RectAt(700, 90, 60, 20)); },
                                              [&] { MoveWindow(child.hWnd, RectAt(600, 30, 50, 50)); },
                                              [&] { MoveWindow(main.hWnd, RectAt(0, 0, 900, 500)); },
                                              [&] { DestroyWindow(tip.hWnd); },
                                              [&] { ShowWindow(main.hWnd, SW_HIDE); }};
    RefreshScreenCopy(copy);
    for (const auto& change : aChanges) {
        change();
        Settle();
        RefreshScreenCopy(copy);
        // The copy is only ever updated, so a change that was not noted would leave old pixels in
        // it, unlike in the picture composed afresh.
        EXPECT_TRUE(copy.aPixels == ComposeScreen().aPixels) << "change " << &change - aChanges;
    }

    ShowWindow(main.hWnd, SW_SHOW);
    Settle();
    RefreshScreenCopy(copy);
    EXPECT_FALSE(HasScreenChanged());
    FillRect(cWindowDC(child.hWnd), {1, 1, 3, 3}, GetStockObject(WHITE_BRUSH));
    // Only the painted part is renewed: (1, 1) to (3, 3) in a child at (600, 30).
    EXPECT_EQ(RefreshScreenCopy(copy).Bounds(), (RECT{601, 31, 603, 33}));
}

} // namespace
