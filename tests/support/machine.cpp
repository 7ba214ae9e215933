/*
 * Gives each test a host of its own: a temporary folder, user folders inside it, no discs, a fixed
 * random seed and scripted answers for dialogs. A single record holds the folder, the queued
 * answers and the dialogs seen. SwitchMachineOn replaces it and installs the callbacks that read
 * it, the test fills the queues, and SwitchMachineOff looks for leftovers and removes the folder.
 */
#include "support/machine.h"

#include "platform/latin1.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

struct Machine {
    fs::path folder;
    bool bDialogsOpen = false;
    // Boxes and file dialogs queue apart, so the order between a box and a file dialog is not
    // checked.
    std::deque<BoxAnswer> boxAnswers;
    std::deque<std::string> fileAnswers;
    std::vector<ShownBox> aBoxes;
    std::vector<OPENFILENAMEA> aFileDialogs;
};

Machine machine;

void RemoveFolder()
{
    // With an error code, remove_all reports a failure instead of throwing; the code is ignored,
    // so a folder that can't be removed fails no test.
    std::error_code error;
    fs::remove_all(machine.folder, error);
}

// Hands out answers in the order in which they were queued. With none left, an empty result lets
// the dialog open if LetDialogsOpen was called; otherwise the whole test program ends here.
template <class Answer>
std::optional<Answer> NextAnswer(std::deque<Answer>& answers, const std::string& sQuestion)
{
    if (!answers.empty()) {
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    if (!machine.bDialogsOpen) {
        ADD_FAILURE() << "Nobody expected " << Latin1ToUtf8(sQuestion);
        // The process ends before SwitchMachineOff could run, so the folder has to go now.
        RemoveFolder();
        ExitProcess(EXIT_FAILURE);
    }
    return std::nullopt;
}

} // namespace

void SwitchMachineOn()
{
    std::string sFolder = fs::temp_directory_path() / "delvmoor-test-XXXXXX";
    // mkdtemp writes the real name over the X's in place, so sFolder is the finished path from
    // here on.
    ASSERT_TRUE(mkdtemp(sFolder.data()));
    // Also resets the queues, the lists and bDialogsOpen to their defaults. It must come before
    // the first TempPath, which reads the folder.
    machine = {sFolder};
    setenv("XDG_CONFIG_HOME", TempPath("config").c_str(), 1);
    setenv("XDG_DATA_HOME", TempPath("data").c_str(), 1);

    SetProgramFolder(DELVMOOR_DATA_DIR);
    RedirectProfiles(sFolder);
    OfferDiscs({});
    FailWritesAfter(std::nullopt);
    SeedThreadRandom(1);

    SetBoxAnswerer([](const ShownBox& box) {
        machine.aBoxes.push_back(box);
        return NextAnswer(machine.boxAnswers, "the box \"" + box.sCaption + "\": " + box.sText);
    });
    SetFileDialogAnswerer([](const OPENFILENAMEA& request) {
        machine.aFileDialogs.push_back(request);
        return NextAnswer(machine.fileAnswers, "a file dialog");
    });
}

void SwitchMachineOff()
{
    // A skipped test may leave answers in the queues, as it stopped before it could use them.
    if (!testing::UnitTest::GetInstance()->current_test_info()->result()->Skipped()) {
        EXPECT_TRUE(machine.boxAnswers.empty()) << "An expected box was never shown";
        EXPECT_TRUE(machine.fileAnswers.empty()) << "An expected file dialog was never shown";
    }
    RemoveFolder();
}

std::string TempPath(const std::string& sName)
{
    // Joining an empty name would add a trailing slash to the folder.
    return sName.empty() ? machine.folder : machine.folder / sName;
}

void WriteHostFile(const std::string& sPath, std::span<const U8> data)
{
    WriteHostFile(sPath, std::string(data.begin(), data.end()));
}

void WriteHostFile(const std::string& sPath, const std::string& sText)
{
    fs::create_directories(fs::path(sPath).parent_path());
    fs::remove(sPath); // a view of the old file stays whole
    EXPECT_TRUE(std::ofstream(sPath, std::ios::binary) << sText) << sPath;
}

// A file that can't be opened gives an empty string, just like an empty file.
std::string ReadHostFile(const std::string& sPath)
{
    std::ostringstream text;
    text << std::ifstream(sPath, std::ios::binary).rdbuf();
    return text.str();
}

void UseResources(std::vector<Resource> aResources)
{
    WriteHostFile(TempPath(RESOURCE_FILE_NAME), EncodeResourceFile(std::move(aResources)));
    SetProgramFolder(TempPath());
}

// The caller owns the handle and has to close it, as RunsToItsEnd does.
HANDLE StartThread(std::string sName, std::function<void()> body)
{
    const HANDLE hThread = CreateThread(std::move(sName), std::move(body));
    ResumeThread(hThread);
    Settle();
    return hThread;
}

bool HasEnded(HANDLE hThread)
{
    return WaitForSingleObject(hThread, 0) == WAIT_OBJECT_0;
}

bool RunsToItsEnd(const std::function<void()>& body)
{
    // Stays false if the thread ends inside body. The lambda refers to this local, which is why
    // the wait below has no time limit.
    bool bReturned = false;
    const HANDLE hThread = StartThread("Thread under test", [&] {
        body();
        bReturned = true;
    });
    WaitForSingleObject(hThread, INFINITE);
    CloseHandle(hThread);
    return bReturned;
}

void AnswerNextBox(BoxAnswer nAnswer)
{
    machine.boxAnswers.push_back(nAnswer);
}

void AnswerNextFileDialog(std::string sPath)
{
    machine.fileAnswers.push_back(std::move(sPath));
}

void CancelNextFileDialog()
{
    AnswerNextFileDialog("");
}

void LetDialogsOpen()
{
    machine.bDialogsOpen = true;
}

const std::vector<ShownBox>& ShownBoxes()
{
    return machine.aBoxes;
}

const std::vector<OPENFILENAMEA>& ShownFileDialogs()
{
    return machine.aFileDialogs;
}

void KeepScreenshot(const std::string& sName)
{
    if (const char* szFolder = std::getenv("DELVMOOR_SHOTS")) {
        EXPECT_TRUE(TakeScreenshot().WritePng(std::string(szFolder) + "/" + sName + ".png"));
    }
}
