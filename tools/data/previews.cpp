/*
 * Composes preview canvases from the painted sources. Images stay palette indices while they are
 * put together, and Show turns them into colours last, enlarging each pixel. A sheet passes from
 * PaintChosen through LayOutSheet and LabelledPaper to Show, and its frames meet their places by
 * order alone. A scene starts from the mask cut out of aSceneRows, which SceneGround fills with
 * tiles and shades before the sprites are set in. The map sheet stacks one band per colony plan.
 */
#include "data/previews.h"

#include "data/colony_plan.h"
#include "data/noise.h"
#include "data/paint.h"
#include "data/render.h"
#include "data/tunnels.h"

#include <algorithm>

namespace {

constexpr int SHEET_WIDTH = 1600;
constexpr int TALLEST_SHEET = 16000; // Cairo can render no more
constexpr int LABEL_WIDTH = 44;
constexpr int LABEL_HEIGHT = 13;
constexpr int GAP = 3;
constexpr Colour SHEET_PAPER = {34, 30, 32, 255};
constexpr Colour SHEET_CLEAR = {88, 66, 52, 255}; // about a tunnel's back wall

constexpr std::string_view aSceneRows[] = {
    "################", //
    "###.......######", //
    "##..........####", //
    "#............###", //
    "#..............#", //
    "###########.####", //
    "###########.####", //
    "#.D...........##", //
    "################",
};

// Each canvas pixel looks up its source by dividing by nZoom: at zoom 3, columns 0 to 2 all show
// source column 0. What falls outside the canvas is skipped, so an image may overhang the edge.
void Show(Canvas& canvas, POINT pt, const Image& image, const cPalette& palette, int nZoom, Colour clear)
{
    for (int y = 0; y < image.nHeight * nZoom; ++y)
        for (int x = 0; x < image.nWidth * nZoom; ++x)
            if (const U8 nIndex = image.At(x / nZoom, y / nZoom); canvas.Has(pt.x + x, pt.y + y))
                canvas.At(pt.x + x, pt.y + y) = nIndex == INDEX_Clear ? clear : palette[nIndex];
}

Canvas Magnified(const Image& image, int nZoom)
{
    Canvas canvas(image.nWidth * nZoom, image.nHeight * nZoom);
    Show(canvas, {}, image, GamePalette(), nZoom, {});
    return canvas;
}

// A choice that begins with a digit is read as ids, anything else is sought within the catalogue's
// path. An empty choice is found in every path and so picks everything; an empty list picks
// nothing.
bool IsChosen(const Item& item, const Words& aChoices)
{
    return std::ranges::any_of(aChoices, [&](const std::string& sChoice) {
        return std::isdigit(U8(sChoice[0])) ? std::ranges::count(ParseIds(sChoice), item.nId) > 0
                                            : item.sCatalogue.find(sChoice) != std::string::npos;
    });
}

// The catalogues are filtered before PaintItems, so only what was chosen is painted. The tunnel
// sets come with their frames made, so they are filtered afterwards and follow the other items.
std::vector<Item> PaintChosen(const Words& aChoices)
{
    const auto Chosen = [&](std::vector<Item> aItems) {
        std::erase_if(aItems, [&](const Item& item) { return !IsChosen(item, aChoices); });
        return aItems;
    };
    std::vector<Item> aItems = Chosen(ReadCatalogues());
    for (Item& item : aItems)
        item.nForms &= ~FORM_Masked;
    PaintItems(aItems);
    std::ranges::move(Chosen(MakeTunnelSets()), std::back_inserter(aItems));
    return aItems;
}

// aPlaces has one entry per frame, in the order of items and then of frames. MakeSheet walks the
// same list in the same order, so the items must not change in between.
struct SheetLayout {
    std::vector<POINT> aPlaces; // of every frame of every item
    std::string sLabels;        // SVG
    int nHeight = 0;
};

// The frames run on like words in a text, with each item's id over its first.
SheetLayout LayOutSheet(const std::vector<Item>& aItems, int nZoom)
{
    SheetLayout layout;
    POINT pt{GAP, LABEL_HEIGHT};
    for (const Item& item : aItems)
        for (const Image& frame : item.aFrames) {
            // A narrow frame still takes the width of a label, so that ids do not run into each
            // other: 10 pixels at zoom 2 take 44 + 3 = 47, not 23.
            const int nRoom = std::max(frame.nWidth * nZoom, LABEL_WIDTH) + GAP;
            // nHeight already reaches below the tallest frame so far, so the new row clears all of
            // them. A frame wider than the sheet gets no special room; Show cuts it off at the
            // right.
            if (pt.x > GAP && pt.x + nRoom > SHEET_WIDTH)
                pt = {GAP, layout.nHeight + LABEL_HEIGHT};
            if (&frame == &item.aFrames[0])
                layout.sLabels += "<text x='" + std::to_string(pt.x) + "' y='" + std::to_string(pt.y - 2) +
                                  "'>" + std::to_string(item.nId) + "</text>";
            layout.aPlaces.push_back(pt);
            pt.x += nRoom;
            layout.nHeight = std::max(layout.nHeight, pt.y + frame.nHeight * nZoom + GAP);
        }
    return layout;
}

// The view box equals the canvas size, so the places in pixels serve unchanged as SVG coordinates.
// Nothing is blended: a pixel is either paper or keeps its ink as rendered, and the threshold
// decides which.
Canvas LabelledPaper(const SheetLayout& layout)
{
    constexpr U8 FAINTEST_INK = 100;
    const Drawing labels = {"0 0 " + std::to_string(SHEET_WIDTH) + " " + std::to_string(layout.nHeight),
                            "<g fill='white' font-family='Liberation Sans' font-size='11'>" + layout.sLabels +
                                "</g>"};
    Canvas paper = Render(labels, {SHEET_WIDTH, layout.nHeight});
    for (Colour& colour : paper.aPixels)
        colour = colour.a < FAINTEST_INK ? SHEET_PAPER : colour;
    return paper;
}

// Whatever lies outside the rows counts as rock, so callers may ask about neighbours beyond the
// edge. The doorway 'D' counts as hollow.
bool IsSceneHollow(int x, int y)
{
    return y >= 0 && y < std::ssize(aSceneRows) && x >= 0 && x < std::ssize(aSceneRows[0]) &&
           aSceneRows[y][x] != '#';
}

// About what exploring leaves in a cell; unexplored cells count as less than nothing.
int SceneLight(int x, int y)
{
    const int nOpenSides =
        IsSceneHollow(x - 1, y) + IsSceneHollow(x + 1, y) + IsSceneHollow(x, y - 1) + IsSceneHollow(x, y + 1);
    const int nChance = int(16 * Scatter(x, y, 0));
    // The number of open sides picks the base light. The cell at column 11, row 5 is open above
    // and below only, so it starts from 77.
    if (IsSceneHollow(x, y))
        return std::array{16, 55, 77, 105, 113}[nOpenSides] + nChance;
    return nOpenSides > 0 ? 16 + nChance : -64;
}

// Light belongs to cells but is blended between corners, each the mean of the four cells that meet
// there. Neighbouring cells share their corners, so no step shows at the tile edges. Leaving the
// scatter aside, two cells of 77 and two of 16 give 186 / 4 = 46.5. A sum below zero counts as 0,
// so the level can serve as a row of the shade table.
int SceneLevel(int x, int y)
{
    const auto Corner = [&](int dx, int dy) {
        const int c = x / TILE_SIZE + dx, r = y / TILE_SIZE + dy;
        return std::max(SceneLight(c - 1, r - 1) + SceneLight(c, r - 1) + SceneLight(c - 1, r) +
                            SceneLight(c, r),
                        0) /
               4.0;
    };
    const double u = double(x % TILE_SIZE) / TILE_SIZE, v = double(y % TILE_SIZE) / TILE_SIZE;
    return int(
        std::lerp(std::lerp(Corner(0, 0), Corner(1, 0), u), std::lerp(Corner(0, 1), Corner(1, 1), u), v));
}

// The hollows are filled in a pass of their own, before the second pass asks the plan for the
// OpenCode of each cell.
Image SceneMask()
{
    ColonyPlan plan{.hollow = {int(aSceneRows[0].size()), int(std::size(aSceneRows))}};
    plan.hollow.ForEach([](int x, int y, U8& bHollow) { bHollow = IsSceneHollow(x, y); });
    Image mask(plan.hollow.nWidth * TILE_SIZE, plan.hollow.nHeight * TILE_SIZE);
    plan.hollow.ForEach([&](int x, int y, U8) {
        Paste(mask, x * TILE_SIZE, y * TILE_SIZE, MakeTunnelMask(plan.OpenCode(x, y), TilePattern(x, y)));
    });
    return mask;
}

// White mask pixels become rock; clear ones become the back wall, or the doorway in a 'D' cell.
// Other mask colours are kept, but they are shaded like the rest.
Image SceneGround(int nLayer, const Image& mask)
{
    std::map<U32, Image> tiles;
    for (const Item& tile : MakeGroundTiles())
        tiles[tile.nId] = tile.aFrames[0];
    const Bytes aShades = MakeShadeTable();
    Image ground = mask;
    ground.ForEach([&](int x, int y, U8& nIndex) {
        const int c = x / TILE_SIZE, r = y / TILE_SIZE;
        const GroundFace nFace = nIndex == INDEX_White     ? FACE_Rock
                                 : aSceneRows[r][c] == 'D' ? FACE_Doorway
                                                           : FACE_Interior;
        if (nIndex == INDEX_White || nIndex == INDEX_Clear)
            nIndex = tiles.at(GroundTileId(nFace, nLayer, 0, c, r)).At(x % TILE_SIZE, y % TILE_SIZE);
        // The table holds 256 entries per light level: level 46 and index 7 read entry 46 * 256 +
        // 7 = 11783.
        nIndex = aShades[SceneLevel(x, y) * 256 + nIndex];
    });
    return ground;
}

} // namespace

Canvas MakeSheet(const Words& aChoices, int nZoom)
{
    const std::vector<Item> aItems = PaintChosen(aChoices);
    if (aItems.empty())
        Fail("nothing was chosen");
    const SheetLayout layout = LayOutSheet(aItems, nZoom);
    if (layout.nHeight > TALLEST_SHEET)
        Fail("that is too much for one sheet; choose less, or a smaller zoom");

    // Rendered only once the height is known to be within the limit.
    Canvas sheet = LabelledPaper(layout);
    auto place = layout.aPlaces.begin();
    for (const Item& item : aItems)
        for (const Image& frame : item.aFrames)
            Show(sheet, *place++, frame, item.Palette(), nZoom, SHEET_CLEAR);
    return sheet;
}

Canvas MakeScene(int nLayer, const Words& aSprites, int nZoom)
{
    const Image mask = SceneMask();
    Image sprites(mask.nWidth, mask.nHeight);
    for (std::string sSprite : aSprites) {
        std::ranges::replace_if(
            sSprite, [](char c) { return c == ':' || c == '@'; }, ',');
        const Words aFields = SplitAt(sSprite, ',');
        const auto Pixel = [&](int nField) { return int(std::stod(aFields.at(nField)) * TILE_SIZE); };
        // If the choice matches several items, the first is used. An unknown id or frame makes
        // at() throw.
        Within(sSprite, [&] {
            Paste(sprites, Pixel(2), Pixel(3),
                  PaintChosen({aFields[0]}).at(0).aFrames.at(ToInteger(aFields.at(1))));
        });
    }
    Image scene = SceneGround(nLayer, mask);
    // Sprites are set in after the shading, so they keep their full colours. They show only where
    // the mask is clear, so rock hides whatever reaches into it.
    scene.ForEach([&](int x, int y, U8& nIndex) {
        if (mask.At(x, y) == INDEX_Clear && sprites.At(x, y) != INDEX_Clear)
            nIndex = sprites.At(x, y);
    });
    return Magnified(scene, nZoom);
}

Canvas MakeMapSheet(int nZoom)
{
    const cPalette& palette = GamePalette();
    const std::vector<ColonyPlan> aPlans = PlanColonies();
    Image sheet(COLONY_WIDTH, MAP_HEIGHT * int(aPlans.size()));
    int nTop = 0;
    for (const ColonyPlan& plan : aPlans) {
        Image map = plan.hollow;
        map.ForEach([&](int x, int y, U8& nIndex) {
            // Counts the seams at or above this row: with seams at 20 and 40, row 25 gives 1,
            // which is clay. On entry nIndex still says whether the cell is hollow; on exit it is
            // a colour, light for hollow and dark for solid.
            const int nLayer = (y >= plan.aSeamRows[x][0]) + (y >= plan.aSeamRows[x][1]);
            nIndex = plan.IsBorder(x, y)
                         ? INDEX_Clear
                         : palette.Step(std::array{"earth", "clay", "slate"}[nLayer], nIndex ? 7 : 2);
        });
        // Later marks cover earlier ones, so a monster shows over an entrance or a start. Each
        // mark is two by two cells with its top left corner on the point.
        for (const auto& [pPoints, szColour] :
             {std::pair{&plan.aStarts, "green7"}, {&plan.aEntrances, "gold8"}, {&plan.aMonsters, "red5"}})
            for (const POINT pt : *pPoints)
                Paste(map, pt.x, pt.y, Image(2, 2, palette.Named(szColour)));
        Paste(sheet, 0, nTop, map);
        nTop += MAP_HEIGHT;
    }
    return Magnified(sheet, nZoom);
}
