/*
 * Tries the window framework on real windows. Probe windows are put inside the start menu, and a
 * test gives them callbacks that destroy, create or record while a broadcast or a button's command
 * is under way; the probes' shared count tells when an object is really freed. The later tests
 * compare stored positions, single pixels and bitmap handles.
 */
#include "support/game.h"
#include "ui/controls/bitmap_window.h"
#include "ui/framework/bitmaps.h"
#include "ui/main/bay_window.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// A window that does what the test tells it to, and notes when it is freed.
class cProbe : public cWindowOf<cProbe> {
public:
    static constexpr WindowClass CLASS = {.szName = "Probe"};
    static inline int nAlive = 0;

    // Both callbacks start as lambdas that do nothing, since calling an empty std::function
    // throws.
    std::function<void(int nId)> onValue = [](int) {};
    std::function<void(int nCommand)> onCommand = [](int) {};

    explicit cProbe(HWND hParent, U32 nStyle = WS_VISIBLE)
    {
        ++nAlive;
        Create(WS_CHILD | nStyle, RectAt(10, 10, 100, 100), hParent);
    }
    ~cProbe() override { --nAlive; }

    void SetValue(int nId, int) override { onValue(nId); }

    LRESULT WndProc(HWND hWindow, U32 nMessage, WPARAM wParam, LPARAM lParam) override
    {
        if (nMessage == WM_COMMAND)
            onCommand(LOWORD(wParam));
        if (nMessage == WM_DESTROY)
            Dispose();
        return DefWindowProcA(hWindow, nMessage, wParam, lParam);
    }
};

// The probes live in the start menu, whose thread serves them.
class Framework : public cProgramTest {
protected:
    Framework() { cProbe::Register(); }
    ~Framework() override { cProbe::Unregister(); }

    static cProbe* NewProbe(U32 nStyle = WS_VISIBLE) { return new cProbe(pMenuWindow->hWnd, nStyle); }

    static HWND NewButton(const cProbe* pParent)
    {
        const HWND hButton = (new cBitmapWindow(pParent->hWnd, {}, BITMAP_Button32, CMD_CLOSE))->hWnd;
        Settle();
        return hButton;
    }
};

TEST_F(Framework, ABroadcastSurvivesWindowsThatComeAndGo)
{
    std::vector<std::string> aHeard;
    const auto Listener = [&](const char* szName) {
        cProbe* pProbe = NewProbe();
        pProbe->onValue = [&aHeard, szName](int) { aHeard.emplace_back(szName); };
        return pProbe;
    };
    cProbe* pFirst = NewProbe();
    cProbe* pVictim = Listener("victim");
    Listener("bystander");
    pFirst->onValue = [&](int) {
        DestroyWindow(pFirst->hWnd);
        DestroyWindow(pVictim->hWnd);
        Listener("newcomer");
        EXPECT_FALSE(IsLiveWindow(pVictim));
        // The four are the first, the victim, the bystander and the newcomer. The two destroyed
        // windows keep their objects until the broadcast is over, which also keeps this callback
        // alive while it runs; afterwards two are left.
        EXPECT_EQ(cProbe::nAlive, 4);
    };

    AllSetValue(1, 0);
    EXPECT_THAT(aHeard, ElementsAre("bystander", "newcomer"));
    EXPECT_EQ(cProbe::nAlive, 2);
}

TEST_F(Framework, SuspendBringsBackWhatWasShownAndNothingElse)
{
    const cProbe* pParent = NewProbe();
    const cProbe* pChild = new cProbe(pParent->hWnd);
    const cProbe* pHidden = NewProbe(0);

    AllSuspend(true);
    // Looks at the child's own style bit, because IsWindowVisible would be false here merely for a
    // hidden parent.
    EXPECT_FALSE(HasVisibleStyle(pChild->hWnd));
    AllSuspend(false);
    EXPECT_TRUE(IsWindowVisible(pChild->hWnd));
    EXPECT_FALSE(IsWindowVisible(pHidden->hWnd));
}

TEST_F(Framework, AButtonActsOnlyWhenReleasedOverIt)
{
    cProbe* pParent = NewProbe();
    std::vector<int> anCommands;
    pParent->onCommand = [&](int nCommand) { anCommands.push_back(nCommand); };
    const POINT ptOn = CentreInHost(NewButton(pParent));
    const POINT ptOff = ptOn + POINT{40, 0};

    // Pressed on the button and let go beside it, then the other way round: neither may send a
    // command. Leaving and coming back while the mouse button is held, as below, still counts.
    Drag(ptOn, ptOff);
    Drag(ptOff, ptOn);
    EXPECT_THAT(anCommands, ElementsAre());

    PressMouse();
    MoveMouse(ptOff);
    MoveMouse(ptOn);
    ReleaseMouse();
    Click(ptOn);
    EXPECT_THAT(anCommands, ElementsAre(CMD_CLOSE, CMD_CLOSE));
}

TEST_F(Framework, AButtonMayDestroyItsOwnParent)
{
    cProbe* pParent = NewProbe();
    // Destroying the parent destroys the button as well, in answer to that button's own command.
    // No mouse capture may be left behind.
    pParent->onCommand = [=](int) { DestroyWindow(pParent->hWnd); };
    Click(CentreInHost(NewButton(pParent)));
    EXPECT_EQ(cProbe::nAlive, 0);
    EXPECT_FALSE(GetCapture());
}

TEST_F(Framework, AWindowsPlaceIsKeptUnderItsName)
{
    RECT rcRead;
    EXPECT_EQ(ReadWindowRect("Probe", rcRead), 0);
    EXPECT_EQ(rcRead, (RECT{RECT_Unset, RECT_Unset, RECT_Unset, RECT_Unset}));
    WriteWindowRect("Probe", {-1, 2, 30, 400});
    EXPECT_EQ(ReadWindowRect("Probe", rcRead), 4);
    EXPECT_EQ(rcRead, (RECT{-1, 2, 30, 400}));
}

TEST_F(Framework, AMaskedPictureCoversOnlyItsOpaquePixelsAndItsOwnHalf)
{
    constexpr COLORREF RED = RGB(255, 0, 0), WHITE = RGB(255, 255, 255), GREY = RGB(192, 192, 192);
    BITMAPINFO info = {{.biSize = 40, .biWidth = 4, .biHeight = 1, .biPlanes = 1, .biBitCount = 8}};
    // Palette entries are in the order blue, green, red, so index 1 is red; index 0 stays black. A
    // row of four 8-bit pixels needs no padding.
    info.bmiColors[1] = {0, 0, 255};
    info.bmiColors[2] = {255, 255, 255};
    const U8 aPixels[] = {1, 0, 0, 2};
    const HBITMAP hPicture = CreateDIBitmap(info, aPixels);

    const cScratchDC target(5, 1);
    FillRect(target, {0, 0, 5, 1}, GetStockObject(LTGRAY_BRUSH));
    DrawMasked(target, 1, 0, 4, 1, hPicture);
    const auto Row = [&] {
        std::vector<COLORREF> aRow;
        for (int x = 0; x < 5; ++x)
            aRow.push_back(GetPixel(target, x, 0));
        return aRow;
    };
    // The picture's columns 0 to 3 would land at x 1 to 4. Just the red one does: the black column
    // 1 and the right half, with its white pixel, leave the grey alone.
    EXPECT_THAT(Row(), ElementsAre(GREY, RED, GREY, GREY, GREY));

    TileBitmap(target, {2, 0, 5, 1}, hPicture);
    // The tiles stand on a grid that starts at x 0, not at the rectangle's left edge of 2, and the
    // tile cut by that edge is drawn whole. So x 0 turns red too, and x 4 begins the next tile.
    EXPECT_THAT(Row(), ElementsAre(RED, 0, 0, WHITE, RED));
    DeleteObject(hPicture);
}

TEST_F(Framework, ABayKeepsThePicturesEdgesAndRepeatsItsMiddle)
{
    // 72 columns, with caps of 4 rows and a middle piece of 48.
    constexpr int PICTURE_VerticalBay = 30036;
    const HBITMAP hPicture = LoadGfxBitmap(PICTURE_VerticalBay);
    const SIZE picture = GetBitmapSize(hPicture);
    ASSERT_EQ(picture.cx, 72);
    const cScratchDC source(picture.cx, picture.cy);
    DrawBitmap(source, 0, 0, hPicture);

    constexpr int HEIGHT = 4 + 48 + 30 + 4; // the second middle piece is cut short by the bottom cap
    const auto PictureRow = [&](int y) {
        // With a HEIGHT of 86, row 52 starts the middle piece again at picture row 4, row 81 is
        // picture row 33, and row 82 is the first of the bottom cap.
        return y < 4 ? y : y >= HEIGHT - 4 ? picture.cy - (HEIGHT - y) : 4 + (y - 4) % 48;
    };
    for (const int nWidth : {72, 66}) {
        const HWND hBay = (new cBayWindow(pMenuWindow->hWnd, RectAt(0, 0, nWidth, HEIGHT)))->hWnd;
        const cScratchDC target(nWidth, HEIGHT);
        SendMessageA(hBay, WM_ERASEBKGND, ToParam(static_cast<HDC>(target)));
        int nWrong = 0;
        for (int y = 0; y < HEIGHT; ++y)
            for (int x = 0; x < nWidth; ++x) {
                // A bay of 66 leaves out columns before the right edge: x 61 is picture column 61,
                // but x 62 is column 72 - 4 = 68.
                const int xPicture = x < nWidth - 4 ? x : picture.cx - (nWidth - x);
                nWrong += GetPixel(target, x, y) != GetPixel(source, xPicture, PictureRow(y));
            }
        EXPECT_EQ(nWrong, 0) << "at a width of " << nWidth;
        DestroyWindow(hBay);
    }
}

TEST_F(Framework, TheCacheReloadsOnlyWhatCameFromTheLibrary)
{
    EXPECT_FALSE(LoadGfxBitmap(0));
    EXPECT_FALSE(LoadGfxBitmap(77777));
    EXPECT_FALSE(LoadGfxBitmap(10004)) << "The shade table is no picture";

    const HBITMAP hTexture = LoadGfxBitmap(PICTURE_PanelTexture);
    EXPECT_EQ(LoadGfxBitmap(PICTURE_PanelTexture), hTexture);
    // Until the next line puts in a replacement, the cache still holds this deleted handle.
    DeleteObject(LoadGfxBitmap(CMD_CLOSE));
    ASSERT_TRUE(ReplaceCachedBitmap(CMD_CLOSE, CreateCompatibleBitmap(1, 1), false));

    ReloadAllBitmaps();
    EXPECT_FALSE(FindCachedBitmap(CMD_CLOSE));
    // The texture is loaded again under a new handle, so one that was kept across ReloadAllBitmaps
    // is out of date.
    EXPECT_NE(FindCachedBitmap(PICTURE_PanelTexture), hTexture);
    EXPECT_EQ(GetBitmapSize(FindCachedBitmap(PICTURE_PanelTexture)), (SIZE{640, 480}));
}

} // namespace
