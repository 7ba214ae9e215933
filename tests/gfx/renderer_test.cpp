/*
 * Tests the drawing of terrain, of sprites and of the rock in front of them, and how a view
 * scrolls and keeps track of dirty tiles. The fixture adopts an empty map from memory, points the
 * global tunnel pictures and shade table at its own members and makes a view of 480 x 320 current.
 * The tests then set cells through MapOpen and MapLight, call the drawing functions and read the
 * result from the view's pixels. Globals such as bJrMode and bLightOff outlive a test, so whoever
 * sets them puts them back.
 */
#include "core/modes.h"
#include "gfx/sprites.h"
#include "gfx/terrain.h"
#include "gfx/tiles.h"
#include "gfx/view.h"
#include "storage/blocks.h"
#include "world/grid.h"

#include <gtest/gtest.h>

namespace {

using Image = std::array<U8, TILE_BYTES>;

constexpr int MAP_WIDTH = 64;
constexpr U8 BACKGROUND = 7;

// Calls colour with column and row, in that order, and stores the results row by row.
template <class Colour>
Image Paint(Colour colour)
{
    Image aImage;
    for (int i = 0; i < TILE_BYTES; ++i)
        aImage[i] = U8(colour(i % TILE_SIZE, i / TILE_SIZE));
    return aImage;
}

// A map of rock that stands in front of sprites. Every tunnel has rock in its ten left columns and its
// five top rows. The view is 480 x 320 pixels, at the map's corner.
class cRendererTest : public testing::Test {
protected:
    static bool IsTunnelRock(int x, int y) { return x < 10 || y < 5; }

    Image aMask = Paint([](int x, int y) { return IsTunnelRock(x, y) ? MASK_Rock : MASK_Open; });
    SpriteSet tunnels{1, 1, 1, {aMask.data()}};
    std::vector<U8> aShades = std::vector<U8>(SHADE_TABLE_BYTES);
    std::unique_ptr<cView> pView;

    void SetUp() override
    {
        const TileType aTypes[] = {{.nForeground = TILE_IMAGE_Solid}};
        // Nothing is written between the stream's begin and end, so the map comes without objects.
        ioBeginStream();
        ASSERT_TRUE(AdoptMapImage(ComposeMapFile({.nWidth = MAP_WIDTH, .nHeight = MAP_HEIGHT},
                                                 std::vector<U8>(MapGridBytes(MAP_WIDTH)), aTypes,
                                                 ioEndStream().aBytes)));
        pTunnelAni = &tunnels;
        // Shading leaves the colours as they are, whatever the light, until a test sets another
        // rule.
        Shade([](int, int nColour) { return nColour; });
        pView = std::make_unique<cView>(0, 0, 480, 320);
        pView->MakeCurrent();
    }

    void TearDown() override { mapCleanup(); }

    template <class Rule>
    void Shade(Rule rule)
    {
        // The table has a row of 256 colours for each level of light: entry 600 is colour 88 at
        // level 2.
        for (std::size_t i = 0; i < aShades.size(); ++i)
            aShades[i] = U8(rule(i / 256, i % 256));
        pShadeTable = aShades.data();
    }

    int Pixel(int x, int y) const { return pView->scrLine[y][x]; }

    POINT ScrollTo(int x, int y)
    {
        pView->ScrollTo(x, y);
        return NextFrame();
    }

    POINT NextFrame()
    {
        // No frame is rendered here, so the flag is set by hand. After UpdateScroll it tells
        // whether the picture can still be used: it stays set for a move inside one tile and is
        // cleared when the first column or row changes.
        pView->bDrawn = true;
        pView->UpdateScroll();
        return {pView->nScrollX, pView->nScrollY};
    }
};

TEST_F(cRendererTest, LightIsInterpolatedFromTheNineCells)
{
    // The pixel becomes the light level itself, whatever the terrain's colour.
    Shade([](int nLevel, int) { return nLevel; });
    // The corners come to 128 and 96 above, 56 and 64 below; the middles of the edges to 128 and 96.
    const U8 aLight[3][3] = {{128, 128, 64}, {128, 128, 64}, {0, 32, 32}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            MapLight(x, y) = aLight[y][x];

    const struct {
        bool bTemple;
        int x, y, nLevel;
    } aCases[] = {
        {false, 0, 0, 128},  {false, 24, 0, 112}, {false, 47, 0, 96}, {false, 0, 24, 92}, {false, 0, 47, 57},
        {false, 47, 47, 64}, {true, 0, 24, 128},  {true, 47, 24, 96}, {true, 0, 36, 92},  {true, 0, 47, 59},
    };
    // Pixels lie between the corners by distance: (0, 24) is halfway from 128 to 56, which is 92.
    // With bJrMode set, the middles of the edges count too, so (0, 24) is the 128 of the middle
    // and (0, 36) is halfway on from there to 56, again 92.
    for (const auto& [bTemple, x, y, nLevel] : aCases) {
        bJrMode = bTemple;
        gfxDrawTerrain(1, 1);
        EXPECT_EQ(Pixel(TILE_SIZE + x, TILE_SIZE + y), nLevel) << x << ", " << y << ", temple " << bTemple;
    }
    bJrMode = false;

    // The row above the map is its first, and the column left of it its last: (128 - 64) * 2 / 4.
    gfxDrawTerrain(0, 0);
    EXPECT_EQ(Pixel(0, 0), 32);

    // A corner is the mean of the four cells around it, and a cell of 0 counts as -64. One lit
    // cell among dark ones thus gives, at 128, (128 - 3 * 64) / 4 = -16 on its four corners, which
    // is drawn as 0.
    MapLight(6, 4) = LIGHT_FULL;
    gfxDrawTerrain(6, 4);
    EXPECT_EQ(Pixel(6 * TILE_SIZE + 24, 4 * TILE_SIZE + 24), 0) << "a lone lit cell stays dark";
    bLightOff = true;
    gfxDrawTerrain(6, 4);
    bLightOff = false;
    EXPECT_EQ(Pixel(6 * TILE_SIZE + 24, 4 * TILE_SIZE + 24), LIGHT_FULL);
}

TEST_F(cRendererTest, AMaskChoosesBetweenRockOpeningAndEdge)
{
    constexpr U8 EDGE = 77;
    // Column 0 shows the opening's 2, column 1 the rock's 1 and column 2 the mask's own 77. In
    // column 3 rock and opening are both 1, and the result is 1 although the mask has an edge
    // there.
    const U8 aColumns[] = {MASK_Open, MASK_Rock, EDGE, EDGE};
    const Image aEdged = Paint([&](int x, int) { return aColumns[x % 4]; });
    const Image aRock = Paint([](int, int) { return 1; });
    const Image aOpen = Paint([](int x, int) { return x == 3 ? 1 : 2; });
    gfxDrawLitTunnelTile(0, 0, aRock.data(), aOpen.data(), aEdged.data());
    // The plus makes an int of EDGE, since std::array deduces one element type from all its
    // values.
    EXPECT_EQ((std::array{Pixel(0, 0), Pixel(1, 0), Pixel(2, 0), Pixel(3, 0)}), (std::array{2, 1, +EDGE, 1}));

    EXPECT_EQ((std::array{aTunnelShape[15], aTunnelShape[18], aTunnelShape[19], aTunnelShape[255]}),
              (std::array<U8, 4>{15, 47, 16, 46}));
}

TEST_F(cRendererTest, SpritesAreHiddenPixelByPixelWhereverTheyLie)
{
    // Tile (1, 1) is a tunnel, tile (2, 2) rock, and all else open.
    pView->ForEachTile([](int x, int y) { MapOpen(x, y) = OPEN_AllRound; });
    MapOpen(1, 1) = SIDE_Right;
    MapOpen(2, 2) = OPEN_None;
    const auto IsCovered = [](int x, int y) {
        const POINT ptTile = {x / TILE_SIZE, y / TILE_SIZE};
        return ptTile == POINT{2, 2} || (ptTile == POINT{1, 1} && IsTunnelRock(x % TILE_SIZE, y % TILE_SIZE));
    };
    // The colours run from 0 to 100 in steps of 20. 0 is see-through, and none equals the
    // background's 7, so a pixel that was drawn cannot be taken for one that was left out.
    const Image aSprite = Paint([](int x, int y) { return (x * 5 + y * 3) % 6 * 20; });

    // The last places reach over the borders: at (-47, -1) a single column of the sprite is left,
    // and at (527, 383) a single pixel.
    const POINT aPlaces[] = {{48, 48}, {96, 96},  {52, 48}, {48, 30},  {70, 70},
                             {-20, 0}, {-47, -1}, {500, 0}, {527, 383}};
    for (const bool bBehind : {false, true}) {
        for (const POINT pt : aPlaces) {
            // The picture is one tile wider than the view and ends on a whole tile: 11 x 8 tiles,
            // or 528 x 384 pixels.
            std::fill_n(pView->pBits, 528 * 384, BACKGROUND);
            gfxDrawSprite(pt.x, pt.y, aSprite.data(), bBehind);
            // A set that is null must draw nothing, and the count below would show any trace of
            // it.
            gfxDrawSprite(pt.x, pt.y, SpriteImage(nullptr, 3), bBehind);
            int nWrong = 0;
            for (int i = 0; i < 528 * 384; ++i) {
                const int x = i % 528, y = i / 528, dx = x - pt.x, dy = y - pt.y;
                const bool bInside = dx >= 0 && dx < TILE_SIZE && dy >= 0 && dy < TILE_SIZE;
                const U8 nColour =
                    bInside && !(bBehind && IsCovered(x, y)) ? aSprite[dy * TILE_SIZE + dx] : 0;
                nWrong += Pixel(x, y) != (nColour ? nColour : BACKGROUND);
            }
            EXPECT_EQ(nWrong, 0) << "at " << pt.x << ", " << pt.y << ", behind " << bBehind;
        }
    }
}

TEST_F(cRendererTest, ATileIsRedrawnUnderItsSpriteAsTheFlagsSay)
{
    MapOpen(0, 0) = OPEN_AllRound;
    constexpr int HATCH = 85; // the terrain's pixel (2, 0)
    // Only the corner pixel is coloured, so the terrain can be seen beside it, at pixel 2.
    const Image aDot = Paint([](int x, int y) { return x == 0 && y == 0 ? 9 : 0; });
    const struct {
        bool bDirty;
        int nFlags;
        bool bSprite, bTerrain;
    } aCases[] = {
        {false, 0, true, false},
        {true, 0, true, true},
        {false, REDRAW_Terrain, true, true},
        {true, REDRAW_NoTerrain, true, false},
        {false, REDRAW_IfChanged, false, false},
        {true, REDRAW_IfChanged, true, true},
        {true, REDRAW_Nothing, false, false},
    };
    for (const auto& [bDirty, nFlags, bSprite, bTerrain] : aCases) {
        // A fresh view for each case, so that nothing drawn or marked by the last one is taken for
        // this one's.
        cView view(0, 0, 48, 48);
        view.MakeCurrent();
        if (bDirty)
            gfxInvalidateRect(-10, -10, 20, 20);
        gfxRedrawTileWithSprite(0, 0, aDot.data(), true, nFlags);
        SCOPED_TRACE(testing::Message() << "flags " << nFlags << ", dirty " << bDirty);
        EXPECT_EQ(view.pBits[0] == 9, bSprite);
        EXPECT_EQ(view.pBits[2] == HATCH, bTerrain);
        // The mark goes when the sprite is drawn, even without terrain. With REDRAW_Nothing it
        // stays for a later frame.
        EXPECT_EQ(view.IsTileDirty(0, 0), bDirty && !bSprite);
        EXPECT_FALSE(view.IsTileChanged(1, 0));
    }
}

TEST_F(cRendererTest, DiggingProgressStaysWithItsCellWhileTheViewScrolls)
{
    const Image aLowerHalf = Paint([](int, int y) { return y < 24 ? MASK_Rock : MASK_Open; });
    const auto HidesAt = [&](int x, int y) {
        // The occluder is asked for by its place in the view: scrolled to (100, 150), the first
        // cell is (2, 3), and cell (5, 4) is tile (3, 1).
        const cOccluder& occluder = gfxTileOccluder(pView.get(), 5 - pView->nFirstCol, 4 - pView->nFirstRow);
        return occluder.Image()[y * TILE_SIZE + x] != 0;
    };
    MapOpen(5, 4) = SIDE_Left;
    MapOpen(6, 4) = OPEN_AllRound;
    EXPECT_FALSE(gfxPutForeground(6, 4, aLowerHalf.data()));
    // Rock remains only where both pictures have it. (0, 30) is rock in the tunnel but open in the
    // digging, and (30, 10) the other way round, so neither hides a sprite.
    EXPECT_TRUE(gfxPutForeground(5, 4, aLowerHalf.data()));

    for (const POINT ptScroll : {POINT{0, 0}, {100, 150}, {48, 170}, {200, 0}}) {
        ScrollTo(ptScroll.x, ptScroll.y);
        EXPECT_TRUE(HidesAt(0, 10));
        EXPECT_FALSE(HidesAt(0, 30)) << "opened by the digging";
        EXPECT_FALSE(HidesAt(30, 10)) << "open before";
    }
    ScrollTo(2000, 0);
    ScrollTo(0, 0);
    EXPECT_TRUE(HidesAt(0, 30)) << "a cell that was out of sight is built anew";
    MapOpen(5, 4) = OPEN_AllRound;
    EXPECT_EQ(gfxTileOccluder(pView.get(), 5, 4).Kind(), TILE_Clear) << "and so is one that was dug since";
}

TEST_F(cRendererTest, ScrollingIsLimitedByFrameClampAndMap)
{
    ScrollTo(50, 100);
    EXPECT_EQ((std::array{pView->nTilesX, pView->nTilesY, pView->nFirstCol, pView->nFirstRow, pView->nOffsetX,
                          pView->nOffsetY}),
              (std::array{11, 8, 1, 2, 2, 4}));
    ScrollTo(80, 100);
    EXPECT_TRUE(pView->bDrawn) << "inside one tile";
    // The two moves add up to 1000, but one frame takes no more than 320 of them. ScrollTo is not
    // held back in this way.
    pView->ScrollBy(600, -40);
    pView->ScrollBy(400, 0);
    EXPECT_EQ(NextFrame(), (POINT{80 + 320, 60}));
    EXPECT_FALSE(pView->bDrawn);

    // The 11 x 8 tiles must lie on the map, so the last first column is 64 - 11 = 53.
    EXPECT_EQ(ScrollTo(-10, 99999), (POINT{0, (128 - 8) * 48}));
    EXPECT_EQ(ScrollTo(99999, -1), (POINT{(64 - 11) * 48, 0}));
    // The middle of column 20, at 984, must stay within the 480 pixels of the view, so x runs from
    // 504 to 984. The 0 for the row sets no limit, and y stays at 700.
    pView->SetClamp(20, 0);
    EXPECT_EQ(ScrollTo(0, 700), (POINT{20 * 48 + 24 - 480, 700}));
    EXPECT_EQ(ScrollTo(2000, 700), (POINT{20 * 48 + 24, 700}));
}

TEST_F(cRendererTest, AChangeOfLightMakesTheTilesAroundItDirty)
{
    // Takes the present state as the one to compare with, and marks nothing that the test would
    // count.
    pView->DetectChanges(false);
    MapLight(4, 4) = 90;
    // Light is shared with the neighbours, and the map's last column counts as the one left of its
    // first. The change therefore reaches column 0 in rows 0 and 1.
    MapLight(MAP_WIDTH - 1, 0) = 90; // left of column 0
    pView->DetectChanges(true);
    pView->ForEachTile([&](int c, int r) {
        EXPECT_EQ(pView->IsTileDirty(c, r),
                  (std::abs(c - 4) <= 1 && std::abs(r - 4) <= 1) || (c == 0 && r <= 1))
            << c << ", " << r;
    });

    gfxRedrawDirtyTiles();
    pView->DetectChanges(true);
    EXPECT_FALSE(pView->IsTileDirty(4, 4));
}

} // namespace
