/*
 * Runs creatures for many ticks and compares the pixels of views that redraw in part with a
 * reference picture. The fixture's Render draws a view and copies its visible part out of the
 * larger buffer, so whole frames can be compared as byte vectors. Where a test watches movement,
 * it goes through Render, Present and Tick in turn, because a view patches its next picture from
 * what it last showed. The references are a forced full redraw, a frame without the creature, or
 * the creature's undisturbed position.
 */
#include "colony/creatures/monster.h"
#include "gfx/tiles.h"
#include "gfx/view.h"
#include "support/colony.h"

#include <algorithm>
#include <cstdlib>

namespace {

class cCreatureDrawTest : public cColonyTest {
protected:
    void SetUp() override
    {
        cColonyTest::SetUp();
        gfxLoadShadeTable();
    }

    // The buffer is larger than the view, so each row starts nOffsetX bytes into its line and the
    // first row is line nOffsetY. A pixel is one byte.
    static std::vector<U8> Render(cView& view)
    {
        view.Render();
        std::vector<U8> aPixels;
        for (int y = 0; y < view.nHeight; ++y) {
            const U8* pRow = view.scrLine[view.nOffsetY + y] + view.nOffsetX;
            aPixels.insert(aPixels.end(), pRow, pRow + view.nWidth);
        }
        return aPixels;
    }
};

TEST_F(cCreatureDrawTest, CreaturesLeaveNoPixelsBehindInAnyView)
{
    BuildMap({.asRows = {"PH.M.P", "#H#.##", "MH...P"}, .ptOrigin = {20, 10}});
    // The first view starts off the tile grid and the second lies wholly inside its area. Every
    // creature seen in the second must therefore be redrawn and erased in two views at once.
    cView first(19 * TILE_SIZE + 7, 9 * TILE_SIZE + 5, 400, 240);
    cView second(21 * TILE_SIZE, 10 * TILE_SIZE + 20, 150, 100);
    for (int i = 0; i < 400; ++i) {
        Render(first);
        Render(second);
        first.Present();
        second.Present();
        Tick();
    }

    // The loop ends because deleting an object takes it off the list and moves pFirst on.
    while (cInfo::pFirst)
        delete cInfo::pFirst;
    for (cView* pView : {&first, &second}) {
        // The patched picture must be taken before ForceRedraw, as it shows whether the places of
        // the deleted creatures were erased.
        const std::vector<U8> aErased = Render(*pView);
        pView->ForceRedraw();
        EXPECT_TRUE(Render(*pView) == aErased);
    }
}

TEST_F(cCreatureDrawTest, ADwarfIsSeenAndHitWhereverItsFreeTimeTakesIt)
{
    BuildMap({.asRows = {".H....", "#H#.##", ".H...."}, .ptOrigin = {20, 10}});
    cView view(19 * TILE_SIZE, 9 * TILE_SIZE, 400, 240);
    const std::vector<U8> aEmpty = Render(view);
    auto* pDwarf = new cDwarf(PROFESSION_None, 22, 10);

    for (int i = 0; i < 3000; ++i) {
        view.Present();
        // Over 3000 ticks this runs the mood from 0 to 99, which fits an S8, so that the dwarf
        // gets to its various pastimes.
        pDwarf->nMood = S8(i / 30);
        // The dwarf gets one piece of a material on every 500th tick and loses it on the next,
        // since the same slot is then set to 0. The slot moves on every hundred ticks.
        pDwarf->matLoad[i / 100 % MATERIAL_NumOfSorts] = i % 500 == 0;
        Tick();
        ASSERT_FALSE(Render(view) == aEmpty)
            << "action " << +pDwarf->nAction << ", emotion " << +pDwarf->nEmotion;
        // The drawn position is read after Render, so the hit is tested where this frame shows the
        // dwarf, half a tile in from the corner.
        ASSERT_TRUE(pDwarf->HitTest(pDwarf->xDrawn + TILE_SIZE / 2, pDwarf->yDrawn + TILE_SIZE / 2));
    }
}

TEST_F(cCreatureDrawTest, APoseWithAnUnknownSetOrFrameIsHarmless)
{
    Build({"###", "#P#"});
    cView view(0, 0, 150, 150);
    Dwarf()->SetScripted(123456789, 0, 0, 0, ACTION_None, 0, 0, false);
    // The frame with the unknown set is the reference. The second pose uses a known set with the
    // number 255 and must still put something else on the screen.
    const std::vector<U8> aEmpty = Render(view);
    Dwarf()->SetScripted(ACTION_Wait * 4096, 255, 5, -7, ACTION_None, 0, 0, false);
    EXPECT_FALSE(Render(view) == aEmpty);
}

TEST_F(cCreatureDrawTest, AMonsterQuiversAlongTheLineThatItKeepsWithItsCell)
{
    struct Case {
        S8 nOffsetX, nOffsetY;
        int nMostSideways, nMostUpAndDown;
    };
    // The monster may quiver 12 pixels sideways while it is level with its cell, or 8 up and down
    // while it is straight above or below it. With both offsets set it must keep still.
    constexpr Case aCases[] = {{0, 0, 12, 0}, {5, 0, 12, 0}, {0, -10, 0, 8}, {5, -10, 0, 0}};

    Build({"#####", "#.M.#", "#####"});
    cView view(0, 0, 240, 150);
    cMonster* pMonster = Find<cMonster>();
    for (const auto [nOffsetX, nOffsetY, nMostSideways, nMostUpAndDown] : aCases) {
        pMonster->nState = MONSTER_Wait;
        // Far longer than the 200 ticks watched, so that the monster stays in its waiting state.
        pMonster->nTimer = 1000;
        pMonster->nOffsetX = nOffsetX;
        pMonster->nOffsetY = nOffsetY;
        int nSideways = 0;
        int nUpAndDown = 0;
        for (int i = 0; i < 200; ++i) {
            Tick();
            Render(view);
            // The monster's cell is (2, 1), so with offsets 5 and 0 its resting corner is 2 * 48 +
            // 5 = 101 and 48.
            const POINT ptCorner = {2 * TILE_SIZE + nOffsetX, TILE_SIZE + nOffsetY};
            nSideways = std::max<int>(nSideways, std::abs(pMonster->xDrawn - ptCorner.x));
            nUpAndDown = std::max<int>(nUpAndDown, std::abs(pMonster->yDrawn - ptCorner.y));
        }
        // The largest distance must be met exactly: too wide a quiver fails, and so does one that
        // never reaches its limit. The plus signs print the S8 offsets as numbers and not as
        // characters.
        EXPECT_EQ(nSideways, nMostSideways) << +nOffsetX << "," << +nOffsetY;
        EXPECT_EQ(nUpAndDown, nMostUpAndDown) << +nOffsetX << "," << +nOffsetY;
    }
}

} // namespace
