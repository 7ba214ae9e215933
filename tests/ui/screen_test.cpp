// The screen is kept up to date piece by piece. It must always show what a view drawn from scratch shows.
#include "colony/creatures/dwarf.h"
#include "colony/creatures/monster.h"
#include "colony/places/cave.h"
#include "colony/places/dig.h"
#include "colony/places/house.h"
#include "colony/places/ladder.h"
#include "colony/places/post_it.h"
#include "gfx/screen.h"
#include "support/game.h"
#include "ui/main/main_window.h"
#include "ui/view/camera.h"
#include "ui/view/view_window.h"
#include "world/orders.h"

namespace {

COLORREF ColourOf(U8 nIndex)
{
    if (nIndex == COLOUR_Black || nIndex == COLOUR_White)
        return RGB(nIndex, nIndex, nIndex);
    const PaletteColour colour = aGamePaletteRGB[nIndex];
    return RGB(colour.nRed, colour.nGreen, colour.nBlue);
}

// What one view window must show after the next tick.
class cExpectedView {
public:
    explicit cExpectedView(const cViewWindow* pShown) : pWindow(pShown), rcHost(RectInHost(pShown->hWnd))
    {
        for (int y = 0; y < rcHost.Height(); ++y)
            for (int x = 0; x < rcHost.Width(); ++x)
                abUncovered.push_back(WindowFromPoint(ClientToScreen(pWindow->hWnd, {x, y})) ==
                                      pWindow->hWnd);
        before = TakeScreenshot().Part(rcHost);
    }

    // Between ticks the frame that is shown next has been rendered, and the world still is as it was then.
    void Prepare()
    {
        const cView& shown = *pWindow->pView;
        pFresh = std::make_unique<cView>(shown.nScrollX, shown.nScrollY, shown.nWidth, shown.nHeight);
        pFresh->bPrimary = shown.bPrimary;
        pFresh->Render();
        pFresh->Freeze(true);

        // Monsters flutter at random.
        aRandomParts.clear();
        for (const cMonster* pMonster : cMonster::All())
            aRandomParts.push_back(RectAt(pMonster->xDrawn - shown.nScrollX,
                                          pMonster->yDrawn - shown.nScrollY, TILE_SIZE, TILE_SIZE));
    }

    // Where other windows lie over the view, nothing may change.
    RECT WrongPart(const Screenshot& screen) const
    {
        RECT rcWrong;
        for (int y = 0; y < rcHost.Height(); ++y) {
            const U8* pRow = pFresh->scrLine[y + pFresh->nOffsetY] + pFresh->nOffsetX;
            for (int x = 0; x < rcHost.Width(); ++x) {
                const COLORREF nExpected =
                    abUncovered[y * rcHost.Width() + x] ? ColourOf(pRow[x]) : before.At(x, y);
                if (screen.At(rcHost.left + x, rcHost.top + y) != nExpected && !IsRandom({x, y}))
                    rcWrong = UnionRect(rcWrong, RectAt(rcHost.left + x, rcHost.top + y, 1, 1));
            }
        }
        return rcWrong;
    }

private:
    const cViewWindow* pWindow;
    RECT rcHost;
    std::vector<U8> abUncovered;
    Screenshot before;
    std::unique_ptr<cView> pFresh;
    std::vector<RECT> aRandomParts;

    bool IsRandom(POINT pt) const
    {
        return std::ranges::any_of(aRandomParts, [=](const RECT& rc) { return PtInRect(rc, pt); });
    }
};

class Screen : public cGameTest {
protected:
    const cViewWindow* pCamera = nullptr;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(cGameTest::SetUp());
        ASSERT_TRUE(PlayUntil([] { return cDwarf::pFirst; }, 100));
        pCamera = OpenCameraWindow(cDwarf::pFirst);
        MoveMouse({630, 5});
        PlayTicks(10);
    }

    void ExpectCleanTicks(int nTicks, const std::function<void(int nTick)>& meddle)
    {
        cExpectedView aViews[] = {cExpectedView(pViewWindow), cExpectedView(pCamera)};
        for (int nTick = 0; nTick < nTicks; ++nTick) {
            for (cExpectedView& view : aViews)
                view.Prepare();
            meddle(nTick);
            PlayTicks(1);
            const Screenshot screen = TakeScreenshot();
            for (const cExpectedView& view : aViews) {
                if (const RECT rc = view.WrongPart(screen); !IsRectEmpty(rc)) {
                    KeepScreenshot("stray_pixels");
                    FAIL() << "tick " << nTick << ": from " << rc.left << ", " << rc.top << " to " << rc.right
                           << ", " << rc.bottom;
                }
            }
        }
    }
};

// Mostly within a tile, since crossing a tile line redraws everything and would hide old faults.
void Jiggle(int nTick)
{
    if (nTick % 50 == 49)
        MainView()->ScrollBy(nTick % 100 == 49 ? 7 : -7, 0);
}

TEST_F(Screen, StaysCleanWhileTheColonyWorks)
{
    const POINT ptStart = FindCell([](int x, int y) { return cDigPlace::IsPossible(1, x, y, -3, false); });
    LookAt(ptStart);
    QueueWorldChange([=] {
        new cDigPlace(WORKPLACE_DigHorz, ptStart.x, ptStart.y, -3);
        new cPostIt(ptStart.x + 1, ptStart.y, nullptr);
        new cMonster(0, ptStart.x, ptStart.y);
    });
    ExpectCleanTicks(600, Jiggle);
    KeepScreenshot("colony_at_work");
}

} // namespace
