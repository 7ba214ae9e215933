// On the virtual clock, the same clicks give the same run.

#include "core/crc.h"
#include "core/text.h"
#include "core/trace.h"
#include "support/game.h"
#include "support/temples.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <regex>

namespace {

// Each run needs a process in which the program has not run before, so the test starts and ends it.
class RepeatDeathTest : public cProgramTest {
protected:
    void SetUp() override {}
    void TearDown() override {}

    // The trace, with the time of each line and the check values of some pictures. Addresses of the heap
    // depend on which arena a thread was given, so they are left out.
    std::string RecordRun()
    {
        static const std::regex ADDRESS("\\b[0-9a-f]{9,16}\\b");
        std::string sRecord;
        SetTraceListener([&](std::string_view sLine) {
            sRecord += Format("%u ", GetTickCount());
            sRecord += std::regex_replace(std::string(sLine), ADDRESS, "address");
        });
        sCommandLine = "";
        cProgramTest::SetUp();
        Play();
        cProgramTest::TearDown();
        SetTraceListener(nullptr);
        return sRecord;
    }

private:
    static void TracePicture()
    {
        const std::vector<COLORREF> aPixels = TakeScreenshot().aPixels;
        const auto* pBytes = reinterpret_cast<const U8*>(aPixels.data());
        DebugTrace("Picture %08x\n", crcBlock({pBytes, aPixels.size() * sizeof(COLORREF)}));
    }

    static void Watch(int nSeconds)
    {
        for (int nSecond = 0; nSecond < nSeconds; ++nSecond) {
            AdvanceClock(1000);
            TracePicture();
        }
    }

    static void Play()
    {
        TracePicture();
        StartNewGame(MENU_Extreme);
        ASSERT_TRUE(BuildHouse(CMD_BUILD_TINY_DWELLING));
        Watch(30);
        SaveByKey("run");
        LoadByKey("run.dms");
        ClickObject(NewestPlace(WORKPLACE_House));
        Watch(5);
        SendPartyIn(27);
        Watch(5);
    }
};

TEST_F(RepeatDeathTest, TwoRunsGiveTheSameTraceAndPixels)
{
    const auto RunElsewhere = [this] {
        WriteHostFile(TempPath("first run"), RecordRun());
        ExitProcess(HasFailure());
    };
    EXPECT_EXIT(RunElsewhere(), testing::ExitedWithCode(0), "");

    std::filesystem::remove_all(TempPath("config"));
    const std::string sRecord = RecordRun();
    EXPECT_THAT(sRecord, testing::HasSubstr("*** THE END ***"));
    EXPECT_EQ(sRecord, ReadHostFile(TempPath("first run")));
}

} // namespace
