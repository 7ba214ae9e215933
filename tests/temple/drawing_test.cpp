// Objects draw only what has changed, so a view must always look as if it had been drawn anew.
#include "gfx/tiles.h"
#include "gfx/view.h"
#include "temple/temple_test.h"
#include "world/light.h"

namespace {

// Copies the visible part row by row, because each row has its own pointer and the picture starts
// at an offset within the buffer.
std::vector<U8> Render(cView& view)
{
    view.Render();
    view.Present();
    std::vector<U8> aPixels;
    for (int y = 0; y < view.nHeight; ++y)
        AppendBytes(aPixels, {view.scrLine[view.nOffsetY + y] + view.nOffsetX, std::size_t(view.nWidth)});
    return aPixels;
}

cView NewView()
{
    return {11 * TILE_SIZE + 20, 8 * TILE_SIZE, 3 * TILE_SIZE, 4 * TILE_SIZE};
}

std::vector<U8> RenderAnew()
{
    cView view = NewView();
    return Render(view);
}

using Drawing = cTempleTest;

// The picture of the empty room is the yardstick. An object must leave it unchanged while its cell
// is dark and change it when lit; after that, a view kept for 60 ticks must match a new one at
// each tick.
TEST_F(Drawing, EveryKindIsSeenAndLeavesNothingBehindWhenItChanges)
{
    const std::function<cJrObject*()> aMakers[] = {
        [] { return AddLight(JR_Light2, 12, 10); },
        [] { return AddSwitch(JR_Lever4, 12, 10, JR_On); },
        [] { return AddStone(JR_WallStone, 11, 10, JR_Shut); },
        [] { return AddStone(JR_Slab12, 12, 9, JR_Shut); },
        [] { return AddStop(JR_Stop13, 12, 10, JR_On); },
        [] { return AddDoor(JR_Door17, 12, 10, JR_Shut); },
        [] { return AddDoor(JR_Portal, 12, 10, JR_Open); },
        [] { return AddDoor(JR_Gate, 12, 10, JR_Shut); },
        [] { return AddBonus(JR_Gold20, 12, 10); },
        [] { return AddBlocker(JR_Blocker27, 12, 10, JR_Shut); },
        [] { return AddBlocker(JR_Blocker28, 12, 10, JR_Shut); },
        [] { return AddElevator(12, 8, JR_Up); },
        [] { return AddPiece(12, 9); },
    };
    ASSERT_TRUE(OpenLibraries());
    gfxLoadShadeTable();
    gfxInitTunnels();
    // A global switch that outlives the test, so it is set back at the end.
    bLightOff = true;

    for (const auto& make : aMakers) {
        Start("room 10-14,8-10");
        JrFindObjectAt(10, 10)->state = JR_Shut; // nobody walks through the picture
        // Taken before the object exists, but after the entrance is shut, so the object is the one
        // difference between the pictures.
        const std::vector<U8> aEmpty = RenderAnew();
        cJrObject* pObject = make();
        SCOPED_TRACE(int(pObject->type));
        Tick();
        MapLight(pObject->tile_x, pObject->tile_y) = 0;
        EXPECT_TRUE(RenderAnew() == aEmpty) << "seen in the dark";
        MapLight(pObject->tile_x, pObject->tile_y) = LIGHT_FULL;

        // This view lives through the whole loop and can rely on what it drew earlier; RenderAnew
        // starts from nothing each time.
        cView view = NewView();
        EXPECT_FALSE(Render(view) == aEmpty);
        for (int nTick = 0; nTick < 60; ++nTick) {
            // Toggles at ticks 0 and 30, which leaves 30 ticks after each change to compare the
            // movement and the rest that follows.
            if (nTick % 30 == 0)
                Toggle(pObject);
            Tick();
            ASSERT_TRUE(Render(view) == RenderAnew()) << "tick " << nTick;
        }
    }
    bLightOff = false;
    CloseLibraries();
}

} // namespace
