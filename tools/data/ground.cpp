/*
 * Paints the ground and cuts it into tiles. Each pair of recipes gives a layer its rock and its
 * interior, and every recipe becomes one square texture of stones that are placed, raised and lit
 * by computed noise, with details from a drawing on top. The textures are made in parallel and
 * only read afterwards, when each cell is cut out plain, with a doorway, and blended with the
 * layer below along seams. Positions wrap at the texture's sides, so that stones and light go on
 * across them when it repeats.
 */
#include "data/ground.h"

#include "data/noise.h"
#include "data/render.h"
#include "storage/library_format.h"

#include <algorithm>

namespace {

// The side of a texture in pixels. The pattern repeats after GROUND_CELLS cells.
constexpr int SIDE = GROUND_CELLS * TILE_SIZE;

// The corners that belong to the lower layer. Only these five sets get tiles, and each has a
// bottom corner in it.
constexpr int aSeams[] = {SEAM_BottomLeft, SEAM_BottomRight, SEAM_BottomLeft | SEAM_BottomRight,
                          SEAM_BottomLeft | SEAM_BottomRight | SEAM_TopLeft,
                          SEAM_BottomLeft | SEAM_BottomRight | SEAM_TopRight};

// A row of terrain/ground.table, which explains the columns.
struct Recipe {
    // nAcross and nDown count the stones along the texture's sides. fRound and fJoint are in
    // pixels, fStep is a place on the colour ramp, and fRelief says how strongly light and joints
    // move away from it.
    std::string sName, sRamp, sOddRamp;
    int nAcross, nDown;
    float fStep, fRelief, fRound, fJoint, fOddShare;
    int nSeed;
};

struct StonePoint {
    float fChance; // the same all over one stone
    float fInside; // pixels from the stone's edge
    float dx, dy;  // from the stone's middle
};

// Stones are the cells around scattered points, with their corners rounded off.
StonePoint FindStone(const Recipe& recipe, float x, float y)
{
    // u and v measure the position in stones instead of pixels. Fine noise roughens the outlines,
    // and the stronger, coarser noise in v bends the rows.
    const float cx = float(SIDE) / recipe.nAcross, cy = float(SIDE) / recipe.nDown;
    const float u = x / cx + 0.16f * Noise(x / SIDE, y / SIDE, 24, 24, recipe.nSeed + 1);
    const float v = y / cy + 0.12f * Noise(x / SIDE, y / SIDE, 24, 24, recipe.nSeed + 2) +
                    0.6f * Noise(x / SIDE, y / SIDE, 4, 3, recipe.nSeed + 3);

    struct Middle {
        float du, dv, fChance;
    };
    // n runs through a square of 5 by 5 places around the pixel's own: n = 7 is the same column,
    // one row up.
    constexpr int REACH = 2, SPAN = 2 * REACH + 1; // the stones that may border on this one
    std::array<Middle, SPAN * SPAN> aMiddles;
    for (int n = 0; n < SPAN * SPAN; ++n) {
        const int nColumn = int(std::floor(u)) + n % SPAN - REACH;
        const int nRow = int(std::floor(v)) + n / SPAN - REACH;
        // The wrapped column and row make a stone beyond one side of the texture the same as the
        // one at the opposite side, so the pattern has no break there.
        const auto Chance = [&](int nWhich) {
            return Scatter(Wrap(nColumn, recipe.nAcross), Wrap(nRow, recipe.nDown), recipe.nSeed + nWhich);
        };
        aMiddles[n] = {nColumn + Chance(4) - u, nRow + Chance(5) - v, Chance(6)};
    }
    const auto Distance = [](const Middle& m) { return m.du * m.du + m.dv * m.dv; };
    // The pixel belongs to the stone whose middle is nearest, measured in stones, so cells that
    // aren't square give stretched stones.
    const Middle& own = *std::ranges::min_element(aMiddles, {}, Distance);

    float fSum = 0;
    for (const Middle& other : aMiddles) {
        if (&other == &own)
            continue;
        const float a = (other.du - own.du) / cx, b = (other.dv - own.dv) / cy;
        // The distance in pixels to the border between the two stones. With cells of 10 pixels,
        // the own middle 2 pixels to the left and another 8 to the right, this is (0.64 - 0.04) /
        // (2 * 0.1) = 3, and the border does lie 5 pixels from either middle.
        const float fToEdge = (Distance(other) - Distance(own)) / (2 * std::sqrt(a * a + b * b));
        fSum += std::exp(-fToEdge / recipe.fRound);
    }
    // A soft minimum of the distances. Near a single edge it is almost the distance itself, but
    // where two edges are equally far it is smaller by fRound * ln 2, which rounds the corners; it
    // may fall below zero there. The signs turn because du and dv point from the pixel to the
    // middle.
    return {own.fChance, -recipe.fRound * std::log(fSum), -own.du * cx, -own.dv * cy};
}

// The stones are kept beside the picture because SeamTile needs them to find the joints.
struct Texture {
    Image image{SIDE, SIDE};
    Raster<StonePoint> stones{SIDE, SIDE};
};

float HeightAt(const Recipe& recipe, const StonePoint& stone, float u, float v)
{
    // Makes the stone's chance a key for further random values. It works because the chance is
    // equal over the whole stone; the second argument of Scatter sets the values apart.
    const int nStone = int(stone.fChance * 65536);
    // 0 in the joint and 1 from 4.5 pixels further in. The curve fBevel * (2 - fBevel) rises
    // steeply at the edge and levels out on top: 0.5 gives 0.75.
    const float fBevel = std::clamp((stone.fInside - recipe.fJoint) / 4.5f, 0.f, 1.f);
    // Tilt and ridge are measured from the stone's middle: one slopes its top, the other folds it
    // along a line through the middle.
    const float fTilt = (Scatter(nStone, 1, 0) - 0.5f) * stone.dx + (Scatter(nStone, 2, 0) - 0.5f) * stone.dy;
    const float fRidge =
        std::abs((Scatter(nStone, 3, 0) - 0.5f) * stone.dx + (Scatter(nStone, 4, 0) - 0.5f) * stone.dy);
    return fBevel * (2 - fBevel) * (3.4f + 0.25f * fTilt - 0.4f * fRidge) +
           0.9f * Noise(u, v, 48, 48, recipe.nSeed) + 0.3f * Noise(u, v, 128, 128, recipe.nSeed);
}

Texture MakeTexture(const Recipe& recipe)
{
    Texture texture;
    Raster<float> heights(SIDE, SIDE);
    texture.stones.ForEach([&](int x, int y, StonePoint& stone) {
        stone = FindStone(recipe, float(x), float(y));
        heights.At(x, y) = HeightAt(recipe, stone, float(x) / SIDE, float(y) / SIDE);
    });
    // Needs all heights in place, because the light at a pixel depends on its neighbours on all
    // four sides.
    texture.image.ForEach([&](int x, int y, U8& nIndex) {
        const StonePoint& stone = texture.stones.At(x, y);
        const auto Height = [&](int dx, int dy) {
            return heights.At(Wrap(x + dx, SIDE), Wrap(y + dy, SIDE));
        };
        // Positive where the ground rises to the right or downwards, so the light seems to come
        // from the top left.
        const float fLight = 0.3f * (Height(1, 0) - Height(-1, 0)) + 0.5f * (Height(0, 1) - Height(0, -1));
        const float fInJoint = 1 - Ease(recipe.fJoint - 0.6f, recipe.fJoint + 1.2f, stone.fInside);
        const float fTone = Scatter(int(stone.fChance * 65536), 5, 0) - 0.5f;
        const float fCloud = Noise(float(x) / SIDE, float(y) / SIDE, 6, 6, recipe.nSeed);
        // The base step is varied by broad patches, by grain for each pixel and by the relief. In
        // a joint the stone's own tone gives way to -1.5, so that all joints look alike.
        const float fStep = recipe.fStep + 0.35f * fCloud + 0.45f * (Scatter(x, y, recipe.nSeed) - 0.5f) +
                            recipe.fRelief * (fLight + std::lerp(fTone, -1.5f, fInJoint));
        // Stones with a chance below the share take the other ramp, but their joints keep the
        // common one.
        const bool bOdd = stone.fChance < recipe.fOddShare && fInJoint < 0.5f;
        nIndex = GamePalette().Step(bOdd ? recipe.sOddRamp : recipe.sRamp, fStep);
    });
    // The drawing learns the recipe's name as its variable "ground" and can choose its details by
    // it.
    const Drawing details = ExpandDrawing("terrain/details.svg", {{"ground", recipe.sName}});
    Paste(texture.image, 0, 0, GamePalette().Map(Render(details, {SIDE, SIDE})));
    return texture;
}

std::vector<Recipe> ReadRecipes()
{
    std::vector<Recipe> aRecipes;
    ReadTable("terrain/ground.table", [&](const Words& aRow) {
        const auto Number = [&](int nColumn) { return std::stof(aRow.at(nColumn)); };
        // The seeds are 10 apart. FindStone adds up to 6 to its seed, so two recipes never share
        // one.
        aRecipes.push_back({aRow[0], aRow.at(1), aRow.at(2), int(Number(3)), int(Number(4)), Number(5),
                            Number(6), Number(7), Number(8), Number(9), 10 * int(aRecipes.size())});
    });
    // MakeLayers relies on the order of the rows: rock before interior, layer by layer from the
    // top, and the border last.
    if (aRecipes.size() != 2 * (GROUND_LAYERS + 1))
        Fail("terrain/ground.table needs rock and interior for each layer and the border");
    return aRecipes;
}

Image CutCell(const Image& picture, POINT ptCell)
{
    return picture.Cut(ptCell.x * TILE_SIZE, ptCell.y * TILE_SIZE, TILE_SIZE, TILE_SIZE);
}

// Within the cell the seam follows the joints of the lower layer; at its edges only the corners count,
// so that neighbours agree.
Image SeamTile(const Texture& upper, const Texture& lower, int nCorners, POINT ptCell)
{
    // Starts as the upper layer and takes the lower one's pixels where the depth exceeds one half.
    Image tile = CutCell(upper.image, ptCell);
    // Blends the four corners: 1 at those of the lower layer, 0 at the others. With both bottom
    // corners set it is y / TILE_SIZE, a seam at half the height.
    const auto Depth = [&](float x, float y) {
        const auto At = [&](SeamCorner nCorner) { return nCorners & nCorner ? 1.f : 0.f; };
        return std::lerp(std::lerp(At(SEAM_TopLeft), At(SEAM_TopRight), x / TILE_SIZE),
                         std::lerp(At(SEAM_BottomLeft), At(SEAM_BottomRight), x / TILE_SIZE), y / TILE_SIZE);
    };
    tile.ForEach([&](int x, int y, U8& nIndex) {
        const POINT pt{ptCell.x * TILE_SIZE + x, ptCell.y * TILE_SIZE + y};
        const StonePoint& stone = lower.stones.At(pt.x, pt.y);
        // Subtracting the height within the stone gives nearly the same sum all over it, so a
        // stone falls to one side as a whole, and its chance varies which. The limit below one
        // half keeps pixels of depth 0 in the upper layer and those of depth 1 in the lower,
        // whatever the stone.
        const float fShift = std::clamp((0.5f - stone.fChance) * 0.3f - stone.dy / TILE_SIZE, -0.48f, 0.48f);
        if (Depth(float(x), float(y)) + fShift > 0.5f)
            nIndex = lower.image.At(pt.x, pt.y);
    });
    return tile;
}

// The game draws no tunnel edge where rock and interior have the same index.
Image DifferingFrom(const Image& rock, Image interior)
{
    const cPalette& palette = GamePalette();
    // Pixels that already differ are left alone. The others get brighter in steps of 2 until the
    // nearest palette entry is another one; c keeps the sum, so small steps add up even while the
    // index stays the same.
    interior.ForEach([&](int x, int y, U8& nIndex) {
        for (Colour c = palette[nIndex]; nIndex == rock.At(x, y); nIndex = palette.Nearest(c))
            c = {U8(c.r + 2), U8(c.g + 2), U8(c.b + 2)};
    });
    return interior;
}

struct LayerTextures {
    Texture rock;
    Texture interior;
};

std::vector<LayerTextures> MakeLayers()
{
    const std::vector<Recipe> aRecipes = ReadRecipes();
    // The vector has its full size before the threads start, and each of them fills a texture of
    // its own, so no lock is needed: n = 5 writes the interior of layer 2.
    std::vector<LayerTextures> aLayers(aRecipes.size() / 2);
    ForEachInParallel(aRecipes.size(), [&](std::size_t n) {
        (n % 2 == 0 ? aLayers[n / 2].rock : aLayers[n / 2].interior) = MakeTexture(aRecipes[n]);
    });
    return aLayers;
}

// All that one cell of a layer's picture can show.
void AddTilesOfCell(std::vector<Item>& aTiles, const std::vector<LayerTextures>& aLayers, int nLayer,
                    POINT ptCell, const Image& doorway)
{
    const auto Add = [&](GroundFace nFace, int nCorners, const Image& tile) {
        aTiles.push_back({.nKind = ITEM_Tile,
                          .nId = GroundTileId(nFace, nLayer, nCorners, ptCell.x, ptCell.y),
                          .aFrames = {tile}});
    };

    const LayerTextures& layer = aLayers[nLayer];
    const Image rock = CutCell(layer.rock.image, ptCell);
    // Not const, as the doorway is pasted into it below. DifferingFrom works on a copy, so the
    // plain interior comes out unchanged for that.
    Image interior = CutCell(layer.interior.image, ptCell);
    Add(FACE_Rock, 0, rock);
    Add(FACE_Interior, 0, DifferingFrom(rock, interior));
    // The border gets neither doorways nor seams.
    if (nLayer == LAYER_Border)
        return;

    Paste(interior, 0, 0, doorway);
    Add(FACE_Doorway, 0, DifferingFrom(rock, interior));
    // The lowest layer has nothing to blend with; the next entry in aLayers belongs to the border.
    if (nLayer == GROUND_LAYERS - 1)
        return;

    const LayerTextures& below = aLayers[nLayer + 1];
    for (const int nCorners : aSeams) {
        const Image seam = SeamTile(layer.rock, below.rock, nCorners, ptCell);
        Add(FACE_Rock, nCorners, seam);
        // The interior is compared with the seam tile and not with the plain rock, since that is
        // the rock shown with the same corners. Its own seam follows the joints of the interior
        // below, so the two may run differently.
        Add(FACE_Interior, nCorners,
            DifferingFrom(seam, SeamTile(layer.interior, below.interior, nCorners, ptCell)));
    }
}

} // namespace

std::vector<Item> MakeGroundTiles()
{
    const std::vector<LayerTextures> aLayers = MakeLayers();
    const Image doorway =
        GamePalette().Map(Render(ExpandDrawing("terrain/doorway.svg", {}), {TILE_SIZE, TILE_SIZE}));

    std::vector<Item> aTiles;
    // A cell gives 13 tiles in a layer with another below it: rock, interior, doorway and two for
    // each of the five seams. It gives 3 in the lowest layer and 2 in the border.
    for (int nLayer = 0; nLayer <= LAYER_Border; ++nLayer)
        for (int y = 0; y < GROUND_CELLS; ++y)
            for (int x = 0; x < GROUND_CELLS; ++x)
                AddTilesOfCell(aTiles, aLayers, nLayer, {x, y}, doorway);
    return aTiles;
}
