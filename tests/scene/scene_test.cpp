/*
 * Checks what the views and the overview map make of a tiny walled corridor with one dwarf: which
 * object a click picks, which views are drawn when time is short, how the view scrolls in a
 * temple, and the exact pixels of debug marks and of the overview. The fixture loads the drawing
 * tables and builds the corridor, and most tests then add objects or set global modes. Those modes
 * outlive a test, so the tests put them back before they end.
 */
#include "colony/places/entry.h"
#include "colony/places/heap.h"
#include "colony/places/plantation.h"
#include "colony/places/post_it.h"
#include "core/modes.h"
#include "core/pace.h"
#include "gfx/sprites.h"
#include "gfx/tiles.h"
#include "gfx/view.h"
#include "platform/rect.h"
#include "scene/mini_map.h"
#include "scene/render.h"
#include "support/colony.h"
#include "world/grid.h"

#include <bit>
#include <map>

namespace {

class cSceneTest : public cColonyTest {
protected:
    void SetUp() override
    {
        cColonyTest::SetUp();
        gfxLoadShadeTable();
        gfxInitTunnels();
        Build({"######", "#a..D#", "######"});
        Dwarf()->nAction = ACTION_Wait; // without an action it is out of sight
    }
};

TEST_F(cSceneTest, ClicksGoThroughTheObjectsOnOneSpot)
{
    const POINT ptCell = CellOf(Dwarf());
    // Six pixels below the middle of the cell, low enough to hit a heap on the floor as well as
    // the dwarf.
    const POINT pt = CellCentre(ptCell.x, ptCell.y) + POINT{0, 6};
    const cView view(30, 20, 480, 320);
    // The view starts at (30, 20), so the world position is turned into a view position. The hint
    // is the object picked last, and the answer is the next one on the same spot.
    const auto PickedAfter = [&](const cInfo* pHint) { return view.ObjectAt(pt.x - 30, pt.y - 20, pHint); };

    EXPECT_EQ(view.ObjectAt(0, 0, Dwarf()), nullptr);
    EXPECT_EQ(PickedAfter(Dwarf()), Dwarf());

    Drop(ptCell, MATERIAL_IronOre, 1);
    const cInfo* pHeap = Find<cHaufenPlace>();
    // Without a hint the front object is picked. From there the picks go round: heap, dwarf, heap.
    EXPECT_EQ(PickedAfter(nullptr), pHeap);
    EXPECT_EQ(PickedAfter(pHeap), Dwarf());
    EXPECT_EQ(PickedAfter(Dwarf()), pHeap);

    (new cDwarf(0, ptCell.x, ptCell.y))->nAction = ACTION_Wait;
    // The newer dwarf comes before the older one, so the heap is now followed by Dwarf(1).
    EXPECT_EQ(PickedAfter(pHeap), Dwarf(1));
    Dwarf(1)->bBusy = true;
    EXPECT_EQ(PickedAfter(pHeap), Dwarf(0)) << "a busy dwarf stands behind";
    Dwarf(1)->bBusy = false;
}

TEST_F(cSceneTest, AFieldDoesNotHideATempleEntrance)
{
    const POINT ptCell = At('a');
    const cInfo* pEntrance = new cEntryPlace(ptCell.x, ptCell.y);
    const cInfo* pField = new cGrowingPlace(MATERIAL_Grain, ptCell.x, ptCell.y);
    const POINT pt = CellCentre(ptCell.x, ptCell.y);
    const cView view(0, 0, 480, 320);
    // The field is created after the entrance, yet the entrance must be picked first. The field is
    // still reached by a second click.
    EXPECT_EQ(view.ObjectAt(pt.x, pt.y, nullptr), pEntrance);
    EXPECT_EQ(view.ObjectAt(pt.x, pt.y, pEntrance), pField);
}

TEST_F(cSceneTest, SecondaryViewsTakeTurnsWhenTimeIsShort)
{
    std::array<std::unique_ptr<cView>, 4> apViews;
    for (auto& pView : apViews)
        pView = std::make_unique<cView>(0, 0, 60, 60);
    apViews[0]->bPrimary = true;
    const auto Round = [&] {
        // Every view is marked as moved, and drawing clears the mark. A mark that is still set
        // after viewRenderAll thus tells which views were passed over.
        for (const auto& pView : apViews)
            if (pView)
                pView->bMoved = true;
        viewRenderAll();
        // R: rendered. -: left as it is. f: left out, and due for a full redraw.
        std::string sResult;
        for (const auto& pView : apViews)
            sResult += !pView ? ' ' : !pView->bMoved ? 'R' : pView->bDrawn ? '-' : 'f';
        return sResult;
    };

    bTickDue = false;
    EXPECT_EQ(Round(), "RRRR");
    bTickDue = true;
    // With a tick due, the primary view and one secondary view are drawn. The turn goes backwards,
    // to view 3 here and view 2 in the next round, so it would be view 1's turn after that.
    EXPECT_EQ(Round(), "Rf-R");
    EXPECT_EQ(Round(), "RfRf");
    // Deleting the view whose turn it is must not upset the rotation. With time to spare, the
    // three views left are all drawn.
    apViews[1].reset(); // the one whose turn it is
    bTickDue = false;
    EXPECT_EQ(Round(), "R RR");
}

TEST_F(cSceneTest, DeveloperPlanesRedrawEveryFrameAndMarkTheBitsOfEachCell)
{
    cView view(0, 0, 96, 96);
    view.MakeCurrent();
    // Present finishes the frame before, so the next Render reports a full frame only if something
    // demands one. The first Render below gets the initial full drawing out of the way.
    const auto IsFullFrame = [&] {
        view.Present();
        view.Render();
        return view.bPresentAll;
    };
    view.Render();
    EXPECT_FALSE(IsFullFrame());

    nDebugPlanes = DEBUG_PLANE_Pass;
    EXPECT_TRUE(IsFullFrame());
    // The marks of a cell's passage bits lie over each other, so the highest one shows whole.
    constexpr POINT CELL = {2, 1};
    constexpr U32 SPRITE_PassageMarks = 2000039;
    const int nBits = MapPass(CELL.x, CELL.y);
    ASSERT_NE(nBits, 0);
    // The index of the highest set bit is the bit width less one: for 6, binary 110, it is 2.
    const U8* pMark = SpriteImage(FindSprite(SPRITE_PassageMarks), std::bit_width(unsigned(nBits)) - 1);
    ASSERT_TRUE(pMark);
    int nWrong = 0;
    for (int i = 0; i < TILE_BYTES; ++i) {
        const U8 nShown =
            view.scrLine[CELL.y * TILE_SIZE + i / TILE_SIZE][CELL.x * TILE_SIZE + i % TILE_SIZE];
        // A 0 in the mark is transparent and is not compared. Byte i lies in row i / 48 and column
        // i % 48 of the tile, so byte 50 is row 1, column 2.
        nWrong += pMark[i] != 0 && nShown != pMark[i];
    }
    EXPECT_EQ(nWrong, 0);
    nDebugPlanes = 0;
}

TEST_F(cSceneTest, InATempleTheMainViewKeepsTheSelectedDwarfInSight)
{
    cView view(0, 0, 480, 320);
    view.bPrimary = bJrMode = true;
    pJrSelectedDwarf = Dwarf();
    // Puts the dwarf straight into a column and draws, as the view adjusts its scroll position
    // while rendering.
    const auto ScrollWithDwarfAt = [&](int x) {
        Dwarf()->x = U16(x);
        view.Render();
        return view.nScrollX;
    };

    EXPECT_EQ(ScrollWithDwarfAt(4), 0);
    // The dwarf's middle is at 8 * 48 + 24 = 408, which is 72 pixels from the right edge at 480,
    // so the view stays.
    EXPECT_EQ(ScrollWithDwarfAt(8), 0);
    // At 456 the dwarf is 24 pixels from the edge, so the view centres on it: 456 - 240 = 216.
    EXPECT_EQ(ScrollWithDwarfAt(9), 9 * 48 + 24 - 240) << "nearer than 40 pixels to the edge";
    // This moves the view to 216 + 300 = 516, past the dwarf at 456. A dwarf already out of sight
    // does not pull the view back.
    view.ScrollBy(300, 0);
    EXPECT_EQ(ScrollWithDwarfAt(9), 516);
    EXPECT_EQ(ScrollWithDwarfAt(4), 516) << "the player has looked away";
    bJrMode = false;
}

TEST_F(cSceneTest, TheOverviewShowsExploredWaysAndWhatIsInThem)
{
    constexpr int WIDTH = 12, HEIGHT = 7;
    Drop(At('a'), MATERIAL_IronOre, 1);
    Drop({3, 1}, MATERIAL_IronOre, 1);
    // One below the limit, so this cell counts as unexplored and must stay blank in the picture.
    MapLight(2, 1) = LIGHT_EXPLORED - 1;
    const auto Picture = [](POINT ptOrigin) {
        // Turns palette indices into letters so that the picture can be read in the test. An index
        // that is not listed makes at() throw, so an unexpected colour fails the test.
        const std::map<U8, char> Inks = {{0, ' '},   {148, '.'}, {220, '+'},
                                         {101, '-'}, {251, 'h'}, {254, 'D'}};
        std::vector<U8> aImage(WIDTH * HEIGHT);
        gfxDrawMiniMap(ptOrigin.x, ptOrigin.y, aImage.data(), WIDTH, HEIGHT, nullptr);
        std::vector<std::string> asRows(HEIGHT);
        for (int i = 0; i < WIDTH * HEIGHT; ++i)
            asRows[i / WIDTH] += Inks.at(aImage[i]);
        return asRows;
    };

    // Cell x appears in column 2x + 1. The heaps in cells 1 and 3 show as h in columns 3 and 7,
    // the dwarf in cell 4 as D in column 9, and the unexplored cell 2 leaves column 5 blank in the
    // middle row.
    EXPECT_EQ(Picture({0, 0}),
              (std::vector<std::string>{"            ", "            ", "   h- +h+D  ", "  +h. .h.D- ",
                                        "   -- ----  ", "            ", "            "}));
    // These origins put the explored cells outside the picture on different sides, so a missing
    // clip would show as stray ink or write beyond the image.
    for (const POINT ptFar : {POINT{20, 20}, {-20, 1}, {1, -20}, {5, 0}})
        EXPECT_EQ(Picture(ptFar), std::vector(HEIGHT, std::string(WIDTH, ' '))) << "nothing spills in";
}

} // namespace
