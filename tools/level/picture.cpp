/*
 * Draws a whole level into a PNG file with the game's own renderer. The libraries, palettes, shade
 * table and tunnels are set up first, then a visit brings the level to life for one tick, and a
 * view as large as the level is rendered and copied out pixel by pixel. The visit has to last
 * until the rendering is done.
 */
#include "level/picture.h"

#include "gfx/screen.h"
#include "gfx/tiles.h"
#include "gfx/view.h"
#include "level/sketch.h"
#include "level/visit.h"
#include "platform/test_control.h"
#include "world/grid.h"
#include "world/light.h"

namespace {

void StartRenderer(const std::filesystem::path& dataFolder)
{
    SetProgramFolder(dataFolder.string());
    if (!OpenLibraries())
        Fail("cannot open the libraries in " + dataFolder.string());
    InitPalettes();
    gfxLoadShadeTable();
    gfxInitTunnels();
}

Screenshot Photograph(const cView& view)
{
    Screenshot shot{{view.nWidth, view.nHeight}};
    for (int y = 0; y < view.nHeight; ++y) {
        for (int x = 0; x < view.nWidth; ++x) {
            // The view holds palette indices, and its picture starts at an offset within the
            // lines.
            const PaletteColour colour = aGamePaletteRGB[view.scrLine[view.nOffsetY + y][view.nOffsetX + x]];
            shot.aPixels.push_back(RGB(colour.nRed, colour.nGreen, colour.nBlue));
        }
    }
    return shot;
}

} // namespace

void WritePicture(const TemplePlan& plan, const std::filesystem::path& dataFolder,
                  const std::filesystem::path& file)
{
    StartRenderer(dataFolder);
    const Bytes aLibrary = ReadBytes(dataFolder / "Library1.DM");
    // Throws if the tiles cannot be read from the library.
    const cLibraryIndex tiles = cLibraryIndex::Read(LIBRARY_Tiles, aLibrary).value();
    const cVisit visit(plan, {.pTiles = &tiles});
    cVisit::Tick(); // a piece is not drawn before its first
    // Set after the tick, so that nothing the tick does to the light shows in the picture.
    for (int y = 0; y < PLAN_SIZE; ++y)
        for (int x = 0; x < PLAN_SIZE; ++x)
            MapLight(x, y) = LIGHT_FULL;

    // The extent is in cells, the view in pixels.
    const RECT rc = ExtentOf(plan);
    cView view(rc.left * TILE_SIZE, rc.top * TILE_SIZE, rc.Width() * TILE_SIZE, rc.Height() * TILE_SIZE);
    view.Render();
    if (!Photograph(view).WritePng(file.string()))
        Fail("cannot write " + file.string());
}
