// The whole program, from start-up through saving and loading to its end.

#include "colony/creatures/dwarf.h"
#include "core/application.h"
#include "core/modes.h"
#include "core/pace.h"
#include "core/settings.h"
#include "game/save_load.h"
#include "game/start_up.h"
#include "platform/window.h"
#include "storage/map_file.h"
#include "support/game.h"

#include <cstring>
#include <filesystem>
#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

namespace {

// Moves the program into a folder that has all of its data but the named files.
void UseDataWithout(std::initializer_list<std::string> asLeftOut)
{
    std::filesystem::create_directories(TempPath("game"));
    for (const auto& entry : std::filesystem::directory_iterator(DELVMOOR_DATA_DIR)) {
        // The files are linked and not copied. A test that wants a changed one must therefore
        // leave it out here first, or its writing would go through the link into the real data.
        if (std::ranges::count(asLeftOut, entry.path().filename().string()) == 0)
            create_symlink(entry.path(), TempPath("game") / entry.path().filename());
    }
    SetProgramFolder(TempPath("game"));
}

int RunProgram()
{
    int nExitCode = -1;
    RunsToItsEnd([&] { nExitCode = WinMain(HINSTANCE(1), nullptr, "", 0); });
    return nExitCode;
}

std::string Title()
{
    return GetWindowTextA(hMainWnd);
}

void SaveAs(const std::string& sPath)
{
    // The answer has to be waiting before the key opens the dialog.
    AnswerNextFileDialog(sPath);
    PressKey(VK_F2);
    PlayTicks(3);
}

struct cOptionsTest : cGameTest {
    // The two options stand in the middle of other letters, one in capitals and one in small
    // letters, and both are expected to be found.
    cOptionsTest() { sCommandLine = "/menu x/NOSOUND /noloadx"; }
};

struct cAudibleTest : cProgramTest {
    cAudibleTest() { sCommandLine = ""; }
};

struct cMissingMapTest : cProgramTest {
    void SetUp() override
    {
        // The folder must be in place before the base class sets up the program.
        UseDataWithout({"MAP-003.DM"});
        cProgramTest::SetUp();
    }
};

} // namespace

TEST(StartUp, AMissingLibraryAsksForTheDiscAndThenFails)
{
    UseDataWithout({"Library2.DM"});
    // The first answer declines the request for the disc, the second closes the message about the
    // failure.
    AnswerNextBox(IDCANCEL);
    AnswerNextBox(IDOK);
    EXPECT_NE(RunProgram(), 0);
    EXPECT_THAT(ShownBoxes().back().sText, StartsWith("Bedaure, Delvmoor konnte nicht gestartet werden."));
    EXPECT_EQ(ReadNumberSetting("Language"), 1031U);
}

TEST(StartUp, ADamagedLibraryFails)
{
    UseDataWithout({"Library2.DM"});
    // Only the first 5000 bytes are kept, so the library is there but breaks off.
    WriteHostFile(TempPath("game/Library2.DM"),
                  ReadHostFile(DELVMOOR_DATA_DIR "/Library2.DM").substr(0, 5000));
    AnswerNextBox(IDOK);
    EXPECT_NE(RunProgram(), 0);
    EXPECT_EQ(ShownBoxes().back().sCaption, "DELVMOOR - Speicher");
}

TEST(StartUp, ALibraryWithoutTheNotesPaperSaysSo)
{
    constexpr U32 PICTURE_NotePaper = 3047;
    std::string sLibrary = ReadHostFile(DELVMOOR_DATA_DIR "/Library3.DM");
    // Finds the picture's number behind the header and raises its highest byte, the fourth in
    // little-endian order. 3047 becomes 16780263, so the library stays whole but has no picture of
    // the wanted number.
    ++sLibrary[sLibrary.find(reinterpret_cast<const char*>(&PICTURE_NotePaper), sizeof(LibraryHeader),
                             sizeof(U32)) +
               3];
    UseDataWithout({"Library3.DM"});
    WriteHostFile(TempPath("game/Library3.DM"), sLibrary);
    AnswerNextBox(IDOK);
    EXPECT_NE(RunProgram(), 0);
    EXPECT_THAT(ShownBoxes().back().sText, EndsWith("Installation."));
}

TEST_F(cAudibleTest, TwoGamesInARowLeaveNothingBehind)
{
    std::vector<S32> anAllocs;
    for (const auto& [nButton, sTitle] :
         {std::pair(MENU_Easy, "Delvmoor - Leicht"), {MENU_Extreme, "Delvmoor - Extrem"}}) {
        StartNewGame(nButton);
        EXPECT_EQ(Title(), sTitle);
        EXPECT_TRUE(PlayUntil([] { return cDwarf::pFirst; }, 500));
        PlayTicks(100);
        QuitToMenu();
        EXPECT_EQ(cInfo::pFirst, nullptr);
        EXPECT_EQ(pMapCells, nullptr);
        // The count after the second game is compared with that after the first and not with zero,
        // since things that are made once and kept may be in both.
        anAllocs.push_back(nAllocCount);
    }
    EXPECT_EQ(anAllocs[0], anAllocs[1]);

    ClickMenuButton(MENU_Quit);
    // Gives the threads time to end before the remaining ones are listed.
    AdvanceClock(1000);
    EXPECT_THAT(OtherThreads(), ElementsAre("Dialog thread")) << "That one is the platform layer's own";
}

TEST_F(cGameTest, TheTickKeepsItsPeriod)
{
    constexpr int PLENTY = 10000;
    // The ticks follow from the 14200 below: 14200 / 71 is 200 and 14200 / 35 is 405. A period of
    // 0 is expected to give 100, which is one tick in 142.
    for (const auto& [nPeriod, nTicks] : {std::pair(0, 100), {71, 200}, {35, 405}}) {
        nTickPeriod = nPeriod;
        // Lets the new period take hold before the counting starts.
        AdvanceClock(500);
        nHistoryCountdown = PLENTY; // each tick takes one off
        AdvanceClock(14200);
        EXPECT_NEAR(PLENTY - nHistoryCountdown, nTicks, 1) << "at a period of " << nPeriod;
    }
}

TEST_F(cOptionsTest, WithoutTheLoadServiceTheKeysDoNothing)
{
    EXPECT_TRUE(bNoSound && bNoLoad);
    const cWorkPlace* pFirstPlace = cWorkPlace::pFirst;
    PressKey(VK_F2);
    PressKey(VK_F3);
    PlayTicks(300);
    // A load would have built the places anew, so the same first pointer shows that none took
    // place.
    EXPECT_EQ(cWorkPlace::pFirst, pFirstPlace);
}

TEST_F(cMissingMapTest, AnEasierMapStandsIn)
{
    AnswerNextBox(IDCANCEL);
    StartNewGame(MENU_Hard);
    const std::string sMap = ReadHostFile(DELVMOOR_DATA_DIR "/MAP-002.DM");
    // The comparison starts at the plane of tile types, behind the header, and covers its first
    // 1024 bytes.
    const std::size_t nTypes = sizeof(MapFileHeader) + MAP_PLANE_TileType;
    EXPECT_EQ(CurrentMapImage().size(), sMap.size());
    EXPECT_EQ(std::memcmp(&CurrentMapImage()[nTypes], &sMap[nTypes], 1024), 0);
}

TEST_F(cGameTest, ASaveIsNamedAndItsFolderRemembered)
{
    std::filesystem::create_directories(TempPath("saves"));
    SaveAs(TempPath("saves/test"));
    EXPECT_TRUE(std::filesystem::exists(TempPath("saves/test.dms")));
    EXPECT_EQ(Title(), "Delvmoor - Mittel - test");

    // This name has no folder, so it must land in the one that the save before went to. Its
    // extension is kept as typed, while "test" was given one.
    SaveAs("Other.DMS");
    EXPECT_THAT(ShownFileDialogs().back().sInitialDir, EndsWith("\\saves\\"));
    EXPECT_EQ(ShownFileDialogs().back().sFile, "test");
    EXPECT_TRUE(std::filesystem::exists(TempPath("saves/Other.DMS")));

    QuitToMenu();
    LoadFromMenu("test.dms");
    EXPECT_EQ(Title(), "Delvmoor - Mittel - test");
    QuitToMenu();
    // A new game must drop the name that the loaded one had brought into the title.
    StartNewGame();
    EXPECT_EQ(Title(), "Delvmoor - Mittel");
}

TEST_F(cGameTest, AFailedSaveLeavesTheOldFileAndTheOldName)
{
    std::filesystem::create_directories(TempPath("saves"));
    const std::string sPath = TempPath("saves/old.dms");
    SaveAs(sPath);
    const std::string sOld = ReadHostFile(sPath);
    // The game now goes by another name than the file that the loop tries to overwrite, so a
    // failed save that took over the name would show in the title.
    SaveAs(TempPath("kept"));

    // The writing breaks off at once, after a little, and shortly before the end.
    for (const std::size_t nRoom : {std::size_t(0), std::size_t(100), sOld.size() - 100}) {
        FailWritesAfter(nRoom);
        AnswerNextBox(IDOK);
        SaveAs(sPath);
        EXPECT_THAT(ShownBoxes().back().sText, StartsWith("Beim Speichern"));
        EXPECT_TRUE(ReadHostFile(sPath) == sOld);
    }
    FailWritesAfter(std::nullopt);
    // The folder still holds old.dms alone, so the failed saves have left no draft behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(TempPath("saves")), {}), 1);

    AnswerNextBox(IDOK);
    SaveAs(TempPath("no such folder/new"));
    EXPECT_THAT(ShownBoxes().back().sText, StartsWith("Der Spielstand konnte nicht"));
    EXPECT_THAT(Title(), EndsWith(" - kept"));
}

TEST_F(cGameTest, ACancelledOrRefusedLoadLosesNothing)
{
    SaveAs(TempPath("kept"));
    WriteHostFile(TempPath("cut.dms"), ReadHostFile(TempPath("kept.dms")).substr(0, 50000));
    // These two pointers would change if a load took the old game down before it knew that the new
    // file was good.
    const cInfo* pFirstObject = cInfo::pFirst;
    const U8* pCells = pMapCells;

    CancelNextFileDialog();
    PressKey(VK_F3);
    PlayTicks(3);
    AnswerNextFileDialog("cut.dms");
    AnswerNextBox(IDOK);
    PressKey(VK_F3);
    PlayTicks(3);

    EXPECT_EQ(cInfo::pFirst, pFirstObject);
    EXPECT_EQ(pMapCells, pCells);
    EXPECT_THAT(Title(), EndsWith(" - kept"));
}
