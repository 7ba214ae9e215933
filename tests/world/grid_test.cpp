/*
 * Checks that columns outside the map wrap around at its width, while a row below it brings up a
 * fatal box that can be cancelled.
 */
#include "support/colony.h"
#include "support/machine.h"

namespace {

using cGridTest = cColonyTest;

TEST_F(cGridTest, ColumnsWrapAroundButARowBelowTheMapIsFatal)
{
    Build({"#.#"});
    ASSERT_EQ(nMapWidth, 64);
    EXPECT_EQ(&MapOpen(-1, 5), &MapOpen(63, 5));
    EXPECT_EQ(&MapOpen(64, 5), &MapOpen(0, 5));
    EXPECT_EQ(&MapCell(5, 3, MAP_PLANE_TileType) - pMapCells, 4096 + 2048 + 2 * (3 * 4 + 1))
        << "as in the files";

    // Set first, because the next access already raises the box.
    AnswerNextBox(IDCANCEL);
    EXPECT_EQ(&MapOpen(3, 128), &MapOpen(3, 0)) << "Cancel goes on with a row inside";
    EXPECT_EQ(ShownBoxes().back().sText,
              "Fatal Error: Out of Bounds; (INCLUDE\\MAP,153)\rPress Cancel to Debug");
}

} // namespace
