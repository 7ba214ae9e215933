// Whatever the game can ask of its libraries is there, and large enough.
#include "colony/places/house.h"
#include "colony/places/house_sorts.h"
#include "colony/places/place_sprites.h"
#include "gfx/sprites.h"
#include "gfx/tiles.h"
#include "support/colony.h"
#include "ui/main/build_commands.h"

#include <algorithm>

namespace {

using cArtTest = cColonyTest;

// An inclusive run of ids. With nLast left out it is a single id; {41220, 43012, 256} gives eight,
// since 1792 / 256 is 7 steps after the first.
struct Ids {
    U32 nFirst;
    U32 nLast = nFirst;
    U32 nStride = 1;
};

// Calls check for each id and names that id in a failure. An ASSERT inside check leaves only that
// one call, so the ids after it are still tested.
void ForEachId(const std::vector<Ids>& aRuns, const std::function<void(U32)>& check)
{
    for (const Ids& run : aRuns) {
        for (U32 nId = run.nFirst; nId <= run.nLast; nId += run.nStride) {
            SCOPED_TRACE("id " + std::to_string(nId));
            check(nId);
        }
    }
}

SIZE PictureSize(U32 nId)
{
    SIZE size;
    GetGfxPixels(nId, &size);
    return size;
}

// The pixel as it is seen: y counts from the top.
U8 PixelOf(U32 nId, int x, int y)
{
    // Rows are stored bottom up and padded to a multiple of four bytes. A picture 15 wide has rows
    // of (15 + 3) / 4 * 4 = 16 bytes, and y = 0 picks the last stored row.
    SIZE size;
    const U8* pRows = GetGfxPixels(nId, &size);
    return pRows[(size.cy - 1 - y) * ((size.cx + 3) / 4 * 4) + x];
}

// Looks at one cell of one frame, which is TILE_BYTES palette indices; a single index other than 0
// makes it not blank.
bool IsBlank(const U8* pImage)
{
    return std::all_of(pImage, pImage + TILE_BYTES, [](U8 nIndex) { return nIndex == 0; });
}

// nFrames is a lower bound, while cells, the columns and rows of a frame, must match exactly. Most
// sets are a single cell, hence the default.
struct NeededSprites {
    int nFrames;
    std::vector<Ids> aIds;
    SIZE cells = {1, 1};
};

// clang-format off
const NeededSprites aNeededSprites[] = {
    // Dwarfs
    {1,   {{4098}, {8209}, {8243}, {12322}, {12354}, {32770}, {36866}, {36868}, {40960}, {41220, 43012, 256},
           {43266}, {43524, 46340, 256}, {46594, 47874, 256}, {48132}}},
    {3,   {{57345, 57348}, {61441, 61444}}},
    {4,   {{20002000}}},
    {6,   {{16448}, {20482, 20562, 16}, {20484, 20564, 16}}},
    {10,  {{28676}}},
    {12,  {{4096}, {2000088}, {2000092}, {2000305}, {2000308, 2000310}}},
    {14,  {{2000096, 2000097}}},
    {15,  {{24593}, {24610}, {24627}}},
    {17,  {{28932}, {2000089, 2000090}, {2000303, 2000304}, {2000306, 2000307}, {2000311, 2000312}}},
    {25,  {{24641}}},
    // The colony
    {4,   {{2001027}, {2001054}}},
    {5,   {{2000139, 2000147}, {2000153, 2000154}, {2001049, 2001052}}},
    {6,   {{999666}, {1000015, 1000017}, {1000025, 1000027}, {1000035, 1000037}, {1000045, 1000047}}},
    {7,   {{999777}}},
    {8,   {{2000039, 2000040}, {2000313, 2000318}, {2001042, 2001044}, {2001056}}},
    {10,  {{1000011, 1000013}, {1000021, 1000023}, {1000031, 1000033}, {1000041, 1000043}, {2000098}}},
    {12,  {{2000095}, {2001030}, {2001032}}},
    {13,  {{2000075}}},
    {15,  {{1001000}}},
    {24,  {{2000085}}},
    {27,  {{2001048}}},
    {28,  {{2001031}}},
    {32,  {{2000148}, {2001033, 2001040}}},
    {45,  {{2000041}, {2000158}}},
    {64,  {{2000151}}},
    {72,  {{2000099}}},
    {77,  {{2000301}}},
    {256, {{2000150}}},
    {33,  {{2000149}}, {1, 2}},
    {120, {{2001047}}, {1, 2}},
    {15,  {{2000157}}, {1, 3}},
    // The temples
    {2,   {{2000057, 2000060}, {2001026}, {2001045}}},
    {3,   {{3000017}}},
    {4,   {{2000051}, {2000054}, {2000300}, {2001016, 2001017}, {3000001, 3000003}, {3000021, 3000025}}},
    {8,   {{2000045}, {2000047}, {2001001}}},
    {12,  {{2000055}}},
    {14,  {{2000056}}},
    {15,  {{3000016}}},
    {21,  {{2001020}}},
    {32,  {{2000302}}},
    {49,  {{2001019}}},
    {64,  {{2001025}, {2001046}}},
    {12,  {{2000052, 2000053}, {2000062}}, {2, 2}},
    {39,  {{2000064}}, {2, 2}},
};

// Unlike a frame count, a size given here is exact, so a larger picture fails too.
struct NeededPictures {
    SIZE size; // of the whole picture, with its mask; 0 where any will do
    std::vector<Ids> aIds;
};

const NeededPictures aNeededPictures[] = {
    {{640, 480}, {{2001, 2002}, {30003}}},
    {{640, 60},  {{2007}}},
    {{336, 37},  {{2010, 2033}}},
    {{144, 48},  {{6001}, {6005}, {6053}, {6072, 6078}, {6200, 6201}, {6215}}},
    {{432, 48},  {{6016}, {6132}}},
    {{432, 96},  {{6002}, {6131}}},
    {{432, 144}, {{6124}}},
    {{64, 32},   {{3000, 3001}, {3025}, {3083}, {4153}, {5001, 5007}, {5010, 5017}, {5020, 5023}, {5026, 5030},
                  {5033, 5035}, {5037, 5038}, {5047, 5049}, {5051}, {5053}, {5070}, {5072, 5073}, {5076},
                  {5088, 5097}, {5115, 5116}, {5122, 5124}, {5128, 5138}, {5148, 5151}, {5200}, {5209},
                  {7115, 7116}, {7209}, {30102, 30109},
                  // locked items
                  {7001}, {7010}, {7014, 7015}, {7020, 7021}, {7023}, {7027, 7030}, {7033, 7034}, {7037, 7038},
                  {7090, 7093}, {7095, 7097}}},
    {{48, 24},   {{3044}, {30057, 30059}, {30061, 30085}, {30133}}},
    {{53, 78},   {{3049, 3052}, {5198}}},
    {{288, 192}, {{3042}}},
    {{192, 192}, {{3047}}},
    {{48, 48},   {{30020, 30023}, {30125}}},
    {{84, 17},   {{5060}}},
    {{32, 32},   {{5085, 5086}}},
    {{24, 24},   {{30047, 30048}}},
    {{15, 15},   {{3030}, {3034}}},
    {{48, 9},    {{30126}}},
    {{128, 24},  {{30053}}},
    {{32, 24},   {{30054, 30055}}},
    {{48, 36},   {{30056}}},
    {{44, 32},   {{3053}}},
    {{48, 148},  {{30119}}},
    {{420, 62},  {{30120}}},
    {{96, 66},   {{5188}}},
    {{288, 19},  {{3043}}},
    {{0, 0},     {{2005, 2006}, {3002, 3019}, {3021, 3023}, {3026, 3029}, {3032, 3033}, {3036}, {3045, 3046},
                  {3054}, {3057, 3073}, {3078}, {3082}, {5055, 5058}, {5061}, {5066, 5067}, {5081, 5084}, {5098},
                  {5104}, {5106, 5114}, {5117, 5121}, {5125, 5126}, {5139, 5147}, {5152, 5174}, {5189}, {5191},
                  {5193, 5196}, {11000, 11025}, {30004}, {30007, 30012}, {30030, 30034}, {30036}, {30039, 30045},
                  {30049, 30052}, {30100}, {30111, 30118}, {30122, 30124}, {30127, 30132}, {30134}, {30141},
                  {30143}, {30151}, {30200, 30204}, {30160, 30161}}},
};
// clang-format on

} // namespace

TEST_F(cArtTest, EverySpriteSetHasItsSizeAndEnoughFrames)
{
    for (const NeededSprites& needed : aNeededSprites) {
        ForEachId(needed.aIds, [&](U32 nId) {
            const SpriteSet* pSet = FindSprite(nId);
            // The set is used right below, so a missing one must end the check of this id here.
            ASSERT_TRUE(pSet);
            EXPECT_GE(pSet->nFrames, needed.nFrames);
            EXPECT_EQ(SIZE(pSet->nCols, pSet->nRows), needed.cells);
        });
    }
    // The tunnels stand apart from the table because their frame count has to be exact, whereas
    // the table accepts more frames than it asks for.
    const SpriteSet* pTunnels = FindSprite(SPRITE_Tunnels);
    ASSERT_TRUE(pTunnels);
    EXPECT_EQ(pTunnels->nFrames, TUNNEL_SHAPES * TUNNEL_VARIANTS); // any other number is fatal
}

TEST_F(cArtTest, EveryPictureHasItsSize)
{
    for (const NeededPictures& needed : aNeededPictures) {
        ForEachId(needed.aIds, [&](U32 nId) {
            ASSERT_TRUE(GetGfxPixels(nId));
            // The first half lets any size pass for the entries of size 0; the picture itself must
            // still exist, as the line above demands.
            EXPECT_TRUE(needed.size == SIZE() || needed.size == PictureSize(nId));
        });
    }
}

TEST_F(cArtTest, EveryLoadShowsAndNoStepJumpsAtACellsEdge)
{
    // A walk is taken to show one frame for every two pixels. With a tile 48 pixels wide that
    // makes 24 frames to a cell.
    constexpr int FRAMES_A_CELL = TILE_SIZE / 2;
    ForEachId({{8209}, {8243}, {12322}, {12354}}, [](U32 nPlain) {
        // The cell must hold a whole number of cycles, so that the walk is at the same frame on
        // entering each cell. Out of 24 frames, sets of 8 or 12 fit, while one of 10 would break
        // off after 4 and jump.
        EXPECT_EQ(FRAMES_A_CELL % FindSprite(nPlain)->nFrames, 0);
        // The load is coded above the low 16 bits: material 1 on plain sprite 8209 is 8209 + 65536
        // = 73745. Materials run from 1 to MATERIAL_NumOfSorts inclusive.
        ForEachId({{nPlain + 0x10000, nPlain + 0x10000 * MATERIAL_NumOfSorts, 0x10000}}, [&](U32 nId) {
            ASSERT_TRUE(FindSprite(nId));
            EXPECT_EQ(FRAMES_A_CELL % FindSprite(nId)->nFrames, 0);
            // This compares addresses, not pixels: a loaded id that led back to the plain set's
            // image would fail.
            EXPECT_NE(FindSprite(nId)->Image(0), FindSprite(nPlain)->Image(0));
        });
    });
}

// Visitors are called only to houses of five frames; a machine's sounds reach to frame 15.
TEST_F(cArtTest, EachHouseSuitsItsRulesAndItsCursor)
{
    for (int nSort = 0; nSort < HOUSE_NumOfSorts; ++nSort) {
        SCOPED_TRACE("sort " + std::to_string(nSort));
        const SpriteSet* pSet = FindSprite(HouseSprites[nSort].nId);
        ASSERT_TRUE(pSet);
        // Sorts from HOUSE_Factory to HOUSE_Laboratory need exactly 16 frames, numbered 0 to 15,
        // and the others exactly 5. The test depends on those sorts being neighbours in the
        // enumeration.
        EXPECT_EQ(pSet->nFrames, nSort >= HOUSE_Factory && nSort <= HOUSE_Laboratory ? 16 : 5);
        // A door entry is a column counted from 1, whose sign does not matter here; 0 stands for
        // the middle. So -2 gives column 1, and 0 in a house of three columns gives 3 / 2 = 1.
        const int nDoor = HouseSortDoor[nSort] ? std::abs(HouseSortDoor[nSort]) - 1 : pSet->nCols / 2;
        ASSERT_LT(nDoor, pSet->nCols);
        // The door's cell in the bottom row must show something in frame 3.
        EXPECT_FALSE(IsBlank(pSet->Image(3, nDoor, pSet->nRows - 1)));
        if (nSort == HOUSE_StartHouse)
            continue;

        // The cursor's id is found from the house's build command, so the two number ranges have
        // to keep their fixed distance.
        const U32 nCursor = FindBuildPair(nSort) + CMD_PLACE_OFFSET;
        // The cursor is three house widths wide and one house high. A wrong size stops the test
        // here, before pixels are read at places worked out from it.
        ASSERT_EQ(PictureSize(nCursor), SIZE(3 * pSet->nCols * TILE_SIZE, pSet->nRows * TILE_SIZE));
        // The top corners tell the ends of the strip apart: index 0 at the far left, 255 at the
        // far right.
        EXPECT_EQ(PixelOf(nCursor, 0, 0), 0);
        EXPECT_EQ(PixelOf(nCursor, PictureSize(nCursor).cx - 1, 0), 255);
    }
}

TEST_F(cArtTest, ARunningHouseKeepsToItsDrawFlags)
{
    // The bytes in the top 44 pixel rows of a cell. In a house's bottom row only these are tested
    // for gaps, so the rows beneath may hold index 0.
    constexpr int ABOVE_FLOOR = 44 * TILE_SIZE;
    cWorkPlace::LoadGraphics();
    // Loading the graphics has to come first. With an empty footprint the loop over the cells
    // would not run at all, and the test would pass without having looked at anything.
    ASSERT_FALSE(pHouseSortFootprint[HOUSE_Cinema].empty());
    for (int nSort = 0; nSort < HOUSE_NumOfSorts; ++nSort) {
        const SpriteSet* pSet = FindSprite(HouseSprites[nSort].nId);
        for (int nCell = 0; nCell < std::ssize(pHouseSortFootprint[nSort]); ++nCell) {
            SCOPED_TRACE("sort " + std::to_string(nSort) + ", cell " + std::to_string(nCell));
            const U8 nFlags = pHouseSortFootprint[nSort][nCell];
            // Footprints are stored row by row: in a house of three columns, cell 4 is column 1 of
            // row 1.
            const int nCol = nCell % pSet->nCols;
            const int nRow = nCell / pSet->nCols;
            const int nCovered = nRow == pSet->nRows - 1 ? ABOVE_FLOOR : TILE_BYTES;
            for (int nFrame = HOUSE_FRAME_Running; nFrame < pSet->nFrames; ++nFrame) {
                const U8* pImage = pSet->Image(nFrame, nCol, nRow);
                // Each check reads as "if the flag is set, then". A cell flagged REDRAW_Nothing
                // must be blank in every running frame.
                EXPECT_TRUE(!(nFlags & REDRAW_Nothing) || IsBlank(pImage));
                // Index 0 would leave a gap where terrain should show, so a cell that claims to
                // need no terrain may not contain it.
                EXPECT_TRUE(!(nFlags & REDRAW_NoTerrain) || std::count(pImage, pImage + nCovered, 0) == 0);
                // Such a cell must look the same in each running frame as in the first, or a
                // change would go undrawn.
                EXPECT_TRUE(
                    !(nFlags & REDRAW_IfChanged) ||
                    std::equal(pImage, pImage + TILE_BYTES, pSet->Image(HOUSE_FRAME_Running, nCol, nRow)));
            }
        }
    }
}

TEST_F(cArtTest, LightRisesFromBlackToTheTrueColours)
{
    const std::span<const U8> aShades = FindBitmap(BITMAP_ShadeTable);
    // The size is settled before the table is indexed, which keeps the reads below within it.
    ASSERT_EQ(aShades.size(), SHADE_TABLE_BYTES);
    for (int nIndex = 0; nIndex < 256; ++nIndex) {
        EXPECT_EQ(aShades[nIndex], 0);
        // Each light level has 256 bytes, one for each colour. Level 128 maps a colour to itself:
        // index 7 is read at 128 * 256 + 7 = 32775 and must be 7.
        EXPECT_EQ(aShades[128 * 256 + nIndex], nIndex);
    }
}
