// The data builder: makes the game's files from the sources under assets/, one step a call.
#include "data/clips/clip.h"
#include "data/colony_map.h"
#include "data/libraries.h"
#include "data/previews.h"
#include "data/render.h"
#include "data/resources.h"
#include "data/sound/sound_library.h"
#include "data/sound/tunes.h"
#include "plans/level_file.h"

#include <iostream>

namespace {

constexpr char USAGE[] = R"(usage: delvmoor-data tiles|sprites|pictures|sounds|resources FILE
       delvmoor-data tune|clip FILE SOURCE
       delvmoor-data maps|temples FOLDER            needs Library1.DM there
       delvmoor-data sheet PNG ZOOM CHOICE...       ids, or part of a catalogue's path
       delvmoor-data scene PNG ZOOM LAYER [ID:FRAME@COLUMN,ROW]...
       delvmoor-data map-sheet PNG ZOOM
       delvmoor-data svg FILE DRAWING [NAME=VALUE]...
)";

// Steps that need nothing but the file to write. The step's name also names its dependency file,
// as in tiles.d.
const std::map<std::string, Bytes (*)()> fileSteps = {{"tiles", MakeTileLibrary},
                                                      {"sprites", MakeSpriteLibrary},
                                                      {"pictures", MakePictureLibrary},
                                                      {"sounds", MakeSoundLibrary},
                                                      {"resources", MakeResourceFile}};

void WriteColonyMaps(const std::filesystem::path& folder, const cLibraryIndex& tiles)
{
    for (const ColonyPlan& plan : PlanColonies())
        WriteBytes(folder / plan.sFile, MakeColonyMap(plan, tiles));
}

// The tiles step must have put Library1.DM into this folder beforehand, since colony maps and
// level files alike are made with its index.
void WriteMaps(const std::filesystem::path& folder, auto write)
{
    const Bytes aLibrary = ReadBytes(folder / "Library1.DM");
    const auto tiles = cLibraryIndex::Read(LIBRARY_Tiles, aLibrary);
    if (!tiles)
        Fail("Library1.DM is missing or damaged");
    write(folder, *tiles);
}

void WritePlainSvg(const std::filesystem::path& file, const std::string& sDrawing, const Words& aSettings)
{
    // The defaults come first so that a setting such as frame=3 can replace them. Without one, the
    // drawing counts as frame 0 of 1.
    Variables variables = {{"frame", "0"}, {"frames", "1"}};
    for (const std::string& sSetting : aSettings)
        Assign(sSetting, variables);
    const std::string sSvg = SvgText(ExpandDrawing(sDrawing, variables), {512, 512});
    WriteBytes(file, Bytes(sSvg.begin(), sSvg.end()));
}

// False if the arguments make no sense.
bool Run(const Words& aArguments)
{
    if (aArguments.size() < 2)
        return false;
    const std::string& sCommand = aArguments[0];
    const std::filesystem::path target = aArguments[1];
    // Each use stands behind a check of the count that keeps nFirst within the arguments. An svg
    // command of three words gets an empty list from From(3).
    const auto From = [&](int nFirst) { return Words(aArguments.begin() + nFirst, aArguments.end()); };
    // nLeast counts the command itself: tune needs 3, for the command, the file and the source.
    const auto Is = [&](const char* szCommand, std::size_t nLeast) {
        return sCommand == szCommand && aArguments.size() >= nLeast;
    };

    if (fileSteps.contains(sCommand)) {
        WriteBytes(target, fileSteps.at(sCommand)());
        WriteDependencies(std::filesystem::path(DELVMOOR_DATA_WORK_DIR) / (sCommand + ".d"), target);
    } else if (Is("tune", 3)) {
        WriteBytes(target, MakeTune(aArguments[2]));
    } else if (Is("clip", 3)) {
        WriteBytes(target, MakeClip(aArguments[2]));
        // The slash binds tighter than +=, so ".d" is added to the joined path: hum.wav gives
        // hum.wav.d. The target names the file here, because one command makes many clips and
        // their dependencies would overwrite each other under the command's name.
        WriteDependencies(std::filesystem::path(DELVMOOR_DATA_WORK_DIR) / target.filename() += ".d", target);
    } else if (Is("maps", 2)) {
        WriteMaps(target, WriteColonyMaps);
    } else if (Is("temples", 2)) {
        WriteMaps(target, WriteLevelFiles);
    } else if (Is("sheet", 4)) {
        WritePng(target, MakeSheet(From(3), ToInteger(aArguments[2])));
    } else if (Is("scene", 4)) {
        // Four words are enough, so the list of things to place may be empty.
        WritePng(target, MakeScene(ToInteger(aArguments[3]), From(4), ToInteger(aArguments[2])));
    } else if (Is("map-sheet", 3)) {
        WritePng(target, MakeMapSheet(ToInteger(aArguments[2])));
    } else if (Is("svg", 3)) {
        WritePlainSvg(target, aArguments[2], From(3));
    } else {
        return false;
    }
    return true;
}

} // namespace

int main(int nArguments, char** aszArguments)
{
    try {
        // Both folders are set before Run, because the steps read their sources and render from
        // there on.
        SetSourceFolder(DELVMOOR_ASSETS_DIR);
        SetRenderCache(std::filesystem::path(DELVMOOR_DATA_WORK_DIR) / "rendered");
        if (Run(Words(aszArguments + 1, aszArguments + nArguments)))
            return EXIT_SUCCESS;
        std::cerr << USAGE;
    } catch (const std::exception& fault) {
        std::cerr << "delvmoor-data: " << fault.what() << '\n';
    }
    // Reached after the usage text as well as after an exception, so that a build tool sees either
    // as a failed step.
    return EXIT_FAILURE;
}
