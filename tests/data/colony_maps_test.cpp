// The four colony maps can be played from each of their start points.
#include "colony/creatures/monster.h"
#include "colony/places/dig.h"
#include "colony/places/entry.h"
#include "colony/places/house.h"
#include "colony/places/house_sorts.h"
#include "colony/places/plantation.h"
#include "core/modes.h"
#include "storage/blocks.h"
#include "storage/library.h"
#include "storage/map_file.h"
#include "support/colony.h"

#include <cstring>
#include <fstream>
#include <set>

namespace {

struct MapCase {
    const char* szFile;
    int nDifficulty;
};

// GoogleTest finds this by the argument's type and prints the file name for a parameter instead of
// its raw bytes.
void PrintTo(const MapCase& map, std::ostream* pStream)
{
    *pStream << map.szFile;
}

// Holds the map file's bytes for the whole test, so that the world can be loaded from them again
// and the start points read from them directly, apart from the loaded world.
class cColonyMapTest : public cColonyTest, public testing::WithParamInterface<MapCase> {
protected:
    void SetUp() override
    {
        cColonyTest::SetUp();
        // The difficulty is set before the load, so the map comes up under it.
        nDifficulty = GetParam().nDifficulty;
        std::ifstream in(std::string(DELVMOOR_DATA_DIR "/") + GetParam().szFile, std::ios::binary);
        aFile.assign(std::istreambuf_iterator<char>(in), {});
        Load(aFile);
    }

    // Walks the blocks of the file's stream up to BLOCK_None and keeps the start points. It reads
    // the file itself because a loaded game shows only the start that was picked.
    std::set<std::pair<int, int>> ReadStartPoints() const
    {
        MapFileHeader header;
        std::memcpy(&header, aFile.data(), sizeof header);
        ioOpenStream(std::span(aFile).subspan(header.nStreamOffset));
        StartPoints aPoints;
        for (BlockType nType; (nType = ioNextBlock()) != BLOCK_None;) {
            if (nType == BLOCK_StartPoints)
                ioField(false, TAG_MapTable, aPoints);
        }
        std::set<std::pair<int, int>> points;
        for (const POINT pt : aPoints) {
            // An x of 0 marks an unused entry. Equal points fall together in the set.
            if (pt.x != 0)
                points.emplace(pt.x, pt.y);
        }
        return points;
    }

    void CheckStart(const cHousePlace& house);

    std::vector<U8> aFile;
};

// Tries each column of the map and adds 1 for each that suits. For a building these are possible
// left edges, which may overlap: four neighbouring edges for a house five columns wide need only
// eight clear columns.
int CountColumns(const std::function<bool(int x)>& suits)
{
    int nCount = 0;
    for (int x = 0; x < nMapWidth; ++x)
        nCount += suits(x);
    return nCount;
}

// Checks one start: room to build within 20 columns of the house and on its floor, an easy temple
// close by, and dwarfs that arrive. It lets the game run at the end, so the checks of the ground
// see the map as loaded.
void cColonyMapTest::CheckStart(const cHousePlace& house)
{
    SCOPED_TRACE("start at " + std::to_string(house.x1) + ", " + std::to_string(house.y1));
    ASSERT_EQ(house.nState, WORKPLACE_STATE_Complete);
    const int y = house.y2;
    const auto IsNear = [&](int x) { return std::abs(x - house.x1) < 20; };
    // The gear machine takes columns x to x + 4 and rows y - 2 to y, so it stands level with the
    // house's bottom row.
    EXPECT_GE(CountColumns([&](int x) {
                  return IsNear(x) && cHousePlace::IsPossible(x, y - 2, x + 4, y, HOUSE_GearMachine, false);
              }),
              4);
    EXPECT_GE(CountColumns([&](int x) {
                  return IsNear(x) && cGrowingPlace::IsPossible(MATERIAL_Logs, x, y - 2, false);
              }),
              6);
    EXPECT_GE(CountColumns([&](int x) { return IsNear(x) && cDigPlace::IsPossible(0, x, y, 0, false); }), 2);

    // Rows count double. An entrance 10 columns and 8 rows away is at 10 + 2 * 8 = 26, within the
    // limit of 30. The lookup relies on entrance n belonging to level n + 1, which the temple test
    // verifies.
    const auto Distance = [&](int nLevel) {
        const cEntryPlace* pEntry = Find<cEntryPlace>(nLevel - 1);
        return std::abs(pEntry->x1 - house.xDoor) + 2 * std::abs(pEntry->y1 - y);
    };
    const int nToFirst = std::min(Distance(1), Distance(2));
    EXPECT_LE(nToFirst, 30);
    // The nearer of levels 1 and 2 must be strictly closer than every later level, so a tie fails.
    for (int nLevel = 3; nLevel <= 62; ++nLevel)
        EXPECT_GT(Distance(nLevel), nToFirst) << "level " << nLevel;

    EXPECT_TRUE(TickUntil([] { return Count<cDwarf>() >= 5; }, 2000));
}

} // namespace

// The game picks the start by chance, so it is begun anew until it has picked each.
TEST_P(cColonyMapTest, EveryStartHasRoomAndAnEasyTempleNearby)
{
    auto unseen = ReadStartPoints();
    EXPECT_GE(unseen.size(), 3u);
    // The limit of 100 games stops the loop if a start never comes up; whatever is then left in
    // the set fails the last check.
    for (int nGame = 0; nGame < 100 && !unseen.empty(); ++nGame) {
        Load(aFile);
        const cHousePlace* pHouse = Find<cHousePlace>();
        ASSERT_TRUE(pHouse);
        // erase returns 1 only the first time a start appears, so each is checked once and repeats
        // cost just a load.
        if (unseen.erase({pHouse->x1, pHouse->y1}))
            CheckStart(*pHouse);
    }
    EXPECT_TRUE(unseen.empty());
}

TEST_P(cColonyMapTest, EveryTempleHasAnEntranceOnAFloorAndMonstersCanFly)
{
    // A wrong number ends the test here, because the loop uses each entrance without testing for
    // null.
    ASSERT_EQ(Count<cEntryPlace>(), 62);
    for (int n = 0; n < 62; ++n) {
        const cEntryPlace* pEntry = Find<cEntryPlace>(n);
        EXPECT_EQ(pEntry->nLevel, n + 1);
        EXPECT_EQ(MapPass(pEntry->x1, pEntry->y1), PASS_Floor);
    }
    // Without a monster the loop below would pass having checked nothing.
    ASSERT_GT(Count<cMonster>(), 0);
    for (int n = 0; const cMonster* pMonster = Find<cMonster>(n); ++n) {
        // A monster needs a cell with at least one open side, and one that is still unexplored.
        EXPECT_NE(MapOpen(pMonster->x, pMonster->y), 0);
        EXPECT_LT(MapLight(pMonster->x, pMonster->y), LIGHT_EXPLORED);
    }
}

TEST_P(cColonyMapTest, NeighboursAgreeCornersHaveTheirSidesAndTheBorderIsClosed)
{
    constexpr std::pair<U8, U8> aCornerSides[] = {{CORNER_UpRight, SIDE_Up | SIDE_Right},
                                                  {CORNER_UpLeft, SIDE_Up | SIDE_Left},
                                                  {CORNER_DownLeft, SIDE_Down | SIDE_Left},
                                                  {CORNER_DownRight, SIDE_Down | SIDE_Right}};
    for (int x = 0; x < nMapWidth; ++x) {
        for (int y = 0; y < MAP_HEIGHT; ++y) {
            const U8 nOpen = MapOpen(x, y);
            // The wall bits are the exact complement of the open bits. The cast is needed because
            // ~ works on int: 0x0F becomes 0xFFFFFFF0, and only the low byte 0xF0 is comparable.
            ASSERT_EQ(MapWall(x, y), U8(~nOpen)) << x << ", " << y;
            if (x == 0 || x == nMapWidth - 1 || y == 0 || y == MAP_HEIGHT - 1) {
                ASSERT_TRUE(nOpen == 0 && MapPass(x, y) & PASS_Blocked) << x << ", " << y;
                // Skipping the border also keeps x + 1 and y + 1 below inside the map.
                continue;
            }
            // Looking only right and down compares each pair of neighbouring inner cells once.
            ASSERT_EQ(bool(nOpen & SIDE_Right), bool(MapOpen(x + 1, y) & SIDE_Left)) << x << ", " << y;
            ASSERT_EQ(bool(nOpen & SIDE_Down), bool(MapOpen(x, y + 1) & SIDE_Up)) << x << ", " << y;
            ASSERT_EQ(bool(nOpen & SIDE_Down), bool(MapPass(x, y) & PASS_NoFloor)) << x << ", " << y;
            // A corner may be open only when both sides that meet in it are open.
            for (const auto& [nCorner, nSides] : aCornerSides)
                ASSERT_TRUE(!(nOpen & nCorner) || (nOpen & nSides) == nSides) << x << ", " << y;
        }
    }
}

// Digging shows its progress only over solid rock, and a tunnel's edge only where rock and open ground
// differ. An entrance's doorway is the open face of ground types of its own.
TEST_P(cColonyMapTest, EveryGroundIsSolidRockWithAnOpenFaceOfOtherColours)
{
    constexpr int LEAST_WIDTH = 512;
    EXPECT_GE(nMapWidth, LEAST_WIDTH);
    for (int nType = 0; nType < nTileTypes; ++nType) {
        SCOPED_TRACE("ground type " + std::to_string(nType));
        const TileType& type = pTileTypes[nType];
        EXPECT_EQ(type.nForeground, TILE_IMAGE_Solid);
        const U8* pRock = Library1Pointer(type.nRock);
        const U8* pOpen = Library1Pointer(type.nOpen);
        ASSERT_TRUE(pRock && pOpen);
        int nShared = 0;
        // Counts the places where rock and open face share a colour index. Even one fails, since a
        // difference between the two would not show there.
        for (int n = 0; n < TILE_BYTES; ++n)
            nShared += pRock[n] == pOpen[n];
        EXPECT_EQ(nShared, 0);
    }

    std::set<std::pair<int, int>> entrances;
    std::set<U16> entranceTypes;
    for (int n = 0; const cEntryPlace* pEntry = Find<cEntryPlace>(n); ++n) {
        entrances.emplace(pEntry->x1, pEntry->y1);
        entranceTypes.insert(MapTileType(pEntry->x1, pEntry->y1));
    }
    // The entrances and their ground types are gathered in full before this pass, as a cell can
    // only be judged against the complete sets.
    for (int x = 0; x < nMapWidth; ++x) {
        for (int y = 0; y < MAP_HEIGHT; ++y) {
            const bool bOtherUsesADoorway =
                !entrances.contains({x, y}) && entranceTypes.contains(MapTileType(x, y));
            ASSERT_FALSE(bOtherUsesADoorway) << x << ", " << y;
        }
    }
}

// Four tests on four maps make 16 runs, with the difficulty rising from 10 to 90.
INSTANTIATE_TEST_SUITE_P(Maps, cColonyMapTest,
                         testing::Values(MapCase{"MAP-001.DM", 10}, MapCase{"MAP-002.DM", 30},
                                         MapCase{"MAP-003.DM", 60}, MapCase{"MAP-004.DM", 90}));
