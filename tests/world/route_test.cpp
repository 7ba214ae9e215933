/*
 * Checks the route finder on maps drawn as text, where letters name the cells that At looks up.
 * Spell turns routes into arrows, which makes an expected way readable in the test. Other tests
 * cover how far a search reaches on wide maps, which marked cell counts as nearest, and how to get
 * out of blocked or bottomless cells.
 */
#include "support/colony.h"
#include "world/route.h"

#include <set>

namespace {

class cRouteTest : public cColonyTest {
protected:
    cRouteTest() { bCheckInvariants = false; }

    static std::string Spell(Route route)
    {
        // No route at all spells "none", while a route without steps is an empty string. Steps
        // count from 1: right, up, left, down.
        std::string sSteps = route ? "" : "none";
        for (const U8 nStep : route.value_or(std::span<const U8>()))
            sSteps += ">^<v"[nStep - 1];
        return sSteps;
    }

    std::string Way(char cFrom, char cTo)
    {
        return Spell(routFind(At(cFrom).x, At(cFrom).y, At(cTo).x, At(cTo).y));
    }
};

TEST_F(cRouteTest, FollowsPassagesAndBacksOutOfDeadEnds)
{
    Build({"#########", "#a.H..#c#", "###H#####", "#..H.b.d#", "#######.#"});
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(Way('a', 'b'), ">>vv>>");
    EXPECT_EQ(Way('a', 'a'), "");
    EXPECT_EQ(Way('a', 'c'), "none");
    EXPECT_EQ(Way('a', 'd'), "none") << "it has no floor";

    // Without its downward pass the ladder still works upwards, so the way exists in one direction
    // only; blocking the cell closes both.
    MapPass(3, 2) &= ~PASS_Down;
    EXPECT_EQ(Way('a', 'b'), "none");
    EXPECT_EQ(Way('b', 'a'), "<<^^<<");
    MapPass(3, 2) |= PASS_Blocked;
    EXPECT_EQ(Way('b', 'a'), "none");
}

TEST_F(cRouteTest, TakesADetourOfFourStepsNowAndThenButNoLonger)
{
    Build({"#########", "#H.....H#", "#H#####H#", "#Ha...bH#", "#########"});
    const auto Lengths = [&](int xFrom, int yFrom, int xTo, int yTo) {
        std::set<std::size_t> lengths;
        for (int i = 0; i < 100; ++i)
            lengths.insert(routFind(xFrom, yFrom, xTo, yTo)->size());
        return lengths;
    };
    // Over the top it takes 2 + 6 + 2 = 10 steps against 6 straight along, just within the four
    // allowed. To column 6 it is 11 against 5.
    EXPECT_EQ(Lengths(1, 3, 7, 3), (std::set<std::size_t>{6, 10}));
    EXPECT_EQ(Lengths(1, 3, 6, 3), (std::set<std::size_t>{5})) << "the other way is 6 steps longer";
}

TEST_F(cRouteTest, OnAWideMapNoRouteCrossesTheWindowsSeam)
{
    BuildMap({.asRows = {std::string(500, '.')}, .ptOrigin = {5, 5}, .nWidth = 512});
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(Spell(routFind(200, 5, 327, 5)), std::string(127, '>'));
    // Column 327 is 127 steps away and is reached; 328 is one further and gets no route, although
    // the floor goes on.
    EXPECT_FALSE(routFind(200, 5, 328, 5));
}

TEST_F(cRouteTest, AWaveMayFillTheWindowButStaysInsideItsRows)
{
    BuildMap({.asRows = std::vector<std::string>(MAP_HEIGHT, std::string(256, 'H')), .nWidth = 256});
    // With passes on all sides even the outer rows seem to lead off the map, so the search itself
    // has to stop there.
    for (int x = 0; x < nMapWidth; ++x)
        MapPass(x, 0) = MapPass(x, MAP_HEIGHT - 1) = SIDE_All;
    EXPECT_GE(routFind(9, 0, 9, MAP_HEIGHT - 1).value().size(), MAP_HEIGHT - 1u);
    EXPECT_TRUE(routFind(100, 64, 220, 120)) << "a wave this broad must not fill the queue";
}

TEST_F(cRouteTest, TheNearestMarkIsNearestByWay)
{
    Build({"#########", "#H..s..b#", "#H#######", "#H..a####"});
    const auto Nearest = [&](std::string_view sPlaces, std::string_view sDwarfs) {
        // A search has to begin before its targets are marked, and the marks go in before the
        // nearest is asked for.
        routBeginSearch(At('s').x, At('s').y);
        for (const char cName : sPlaces)
            routMarkTarget(At(cName).x, At(cName).y, ROUT_Place);
        for (const char cName : sDwarfs)
            routMarkTarget(At(cName).x, At(cName).y, ROUT_Dwarf);
        const RoutHit hit = routFindNearest();
        return std::pair(hit.nMark, POINT{hit.x, hit.y});
    };
    // The cell a lies just two rows below s, but the way there takes 3 + 2 + 3 = 8 steps, against
    // 3 to b.
    EXPECT_EQ(Nearest("a", "b"), std::pair(ROUT_Dwarf, At('b')));
    EXPECT_EQ(Nearest("a", ""), std::pair(ROUT_Place, At('a')));
    EXPECT_EQ(Nearest("bH", ""), std::pair(ROUT_Place, At('b'))) << "of equals, right comes before left";
    EXPECT_EQ(Nearest("b", "s"), std::pair(ROUT_Dwarf, At('s')));
    EXPECT_EQ(Nearest("#", "").first, ROUT_Nothing);
}

TEST_F(cRouteTest, AnEscapeLeavesBlockedCellsAndFallsThroughOpenOnes)
{
    Build({"#######", "#..a.b#", "#####.#", "#####.#"});
    EXPECT_EQ(Spell(routEscape(3, 1)), "");
    EXPECT_EQ(Spell(routEscape(5, 1)), "vv");
    for (const int x : {2, 3, 4})
        MapPass(x, 1) |= PASS_Blocked;
    EXPECT_EQ(Spell(routEscape(3, 1)), "<<");
    MapPass(1, 1) |= PASS_Blocked;
    // Column 5 is not blocked but has no floor, so the route goes on down to the bottom of the
    // shaft.
    EXPECT_EQ(Spell(routEscape(3, 1)), ">>vv");
    EXPECT_EQ(Spell(routEscape(3, MAP_HEIGHT)), "none") << "no row lies below the map";
}

} // namespace
