#include "colony/creatures/dwarf.h"
#include "colony/places/entry.h"
#include "core/modes.h"
#include "level/visit.h"
#include "support/game.h"
#include "support/temples.h"
#include "temple/object.h"
#include "temple/pieces.h"

#include <bit>

namespace {

using TempleVisit = cGameTest;

TEST_F(TempleVisit, BringsGoldAndAPieceHomeAndTheNextFindsThemGone)
{
    const cEntryPlace* pTemple = WinTemple(27);
    EXPECT_EQ(std::popcount(qwPiecesFound), 1);
    int nGold = 0;
    for (const cDwarf* pDwarf : cDwarf::All())
        nGold += pDwarf->pCommander == pTemple ? pDwarf->matLoad[MATERIAL_Gold] : 0;
    EXPECT_EQ(nGold, 5);

    SendPartyIn(27);
    for (const cJrObject* pTreasure : Countables())
        EXPECT_EQ(pTreasure->state, 0);
    PlayTicks(30);
    KeepScreenshot("temple");
    // The game is closed with the dwarf still inside.
}

TEST_F(TempleVisit, APartyWinsByPlatesAndElevator)
{
    WinTemple(42);
    EXPECT_EQ(std::popcount(qwPiecesFound), 1);
}

} // namespace
