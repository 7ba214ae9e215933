// On the virtual clock, the same clicks give the same run.

#include "core/crc.h"
#include "core/text.h"
#include "core/trace.h"
#include "support/game.h"
#include "support/temples.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <gmock/gmock.h>

namespace {

bool IsWordLetter(char cLetter)
{
    return std::isalnum(static_cast<U8>(cLetter)) || cLetter == '_';
}

// A word of 9 to 16 hexadecimal digits is an address of the heap, which depends on which arena a thread
// was given.
std::string WithoutAddresses(std::string_view sLine)
{
    constexpr std::size_t SHORTEST = 9, LONGEST = 16;
    std::string sKept;
    while (!sLine.empty()) {
        const std::size_t nLength =
            IsWordLetter(sLine[0]) ? std::ranges::find_if_not(sLine, IsWordLetter) - sLine.begin() : 1;
        const std::string_view sWord = sLine.substr(0, nLength);
        const bool bAddress = nLength >= SHORTEST && nLength <= LONGEST &&
                              sWord.find_first_not_of("0123456789abcdef") == std::string_view::npos;
        sKept += bAddress ? "address" : sWord;
        sLine.remove_prefix(nLength);
    }
    return sKept;
}

// Each run needs a process in which the program has not run before, so the test starts and ends it.
class RepeatDeathTest : public cProgramTest {
protected:
    void SetUp() override {}
    void TearDown() override {}

    // The trace, with the time of each line and the check values of some pictures, but no addresses.
    std::string RecordRun()
    {
        std::string sRecord;
        SetTraceListener([&](std::string_view sLine) {
            sRecord += Format("%u ", GetTickCount());
            sRecord += WithoutAddresses(sLine);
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
