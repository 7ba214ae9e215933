// A save that fails, or whose process is killed, at each of its calls to the system. The linker leads this
// program's calls through the __wrap_ functions.

#include "game/save_load.h"
#include "game/world.h"
#include "support/colony.h"
#include "support/full_colony.h"
#include "support/machine.h"

#include <cerrno>
#include <csignal>
#include <filesystem>

namespace {

constexpr std::size_t MAX_WRITE = 20000; // so that a save takes several

struct Sabotage {
    // Fails compares this with a count that is at least 1 by then, so 0 fails nothing and merely
    // lists the calls.
    int nAtCall = 0; // counted from 1
    bool bKill = false;
};
const Sabotage* pSabotage = nullptr;
std::vector<std::string> asCalls; // of the last save

bool Fails(const char* szCall)
{
    if (!pSabotage)
        return false;
    // The call is listed before the comparison, so the length of the list is its own number: with
    // nAtCall at 5 the fifth call fails, which is fsync.
    asCalls.push_back(szCall);
    if (std::ssize(asCalls) != pSabotage->nAtCall)
        return false;
    // SIGKILL cannot be caught, so no destructor or handler tidies up after it.
    if (pSabotage->bKill)
        std::raise(SIGKILL);
    errno = EIO;
    return true;
}

bool SaveWith(Sabotage sabotage, const std::string& sPath)
{
    asCalls.clear();
    // This points to the parameter, so it must be null again before the function returns. While it
    // is null, the wrappers neither list nor fail a call.
    pSabotage = &sabotage;
    const bool bSaved = WriteSaveFile(sPath);
    pSabotage = nullptr;
    return bSaved;
}

using cInterruptedSaveTest = cColonyTest;

} // namespace

extern "C" {

ssize_t __real_write(int nFile, const void* pData, std::size_t nBytes);
int __real_fsync(int nFile);
int __real_close(int nFile);
int __real_rename(const char* szFrom, const char* szTo);

ssize_t __wrap_write(int nFile, const void* pData, std::size_t nBytes)
{
    return Fails("write") ? -1 : __real_write(nFile, pData, pSabotage ? std::min(nBytes, MAX_WRITE) : nBytes);
}

int __wrap_fsync(int nFile)
{
    return Fails("fsync") ? -1 : __real_fsync(nFile);
}

int __wrap_close(int nFile)
{
    // The file is really closed even when a failure is reported, or the descriptor would stay
    // open.
    const int nResult = __real_close(nFile);
    return Fails("close") ? -1 : nResult;
}

int __wrap_rename(const char* szFrom, const char* szTo)
{
    return Fails("rename") ? -1 : __real_rename(szFrom, szTo);
}

} // extern "C"

TEST_F(cInterruptedSaveTest, TheEarlierFileStillLoads)
{
    const std::string sPath = TempPath("colony.dms");
    BuildMap(FullColonyMap());
    SettleFullColony();
    ASSERT_TRUE(SaveWith({}, sPath));
    ASSERT_EQ(asCalls,
              (std::vector<std::string>{"write", "write", "write", "write", "fsync", "close", "rename"}));
    const std::string sEarlier = ReadHostFile(sPath);
    // The colony moves on, so that a save which did replace the file would differ from sEarlier.
    Tick(100);

    // The number of calls is taken once, as SaveWith empties the list on each round.
    for (int nCall = 1, nCalls = int(asCalls.size()); nCall <= nCalls; ++nCall) {
        SCOPED_TRACE(nCall);
        AnswerNextBox(IDOK);
        EXPECT_FALSE(SaveWith({nCall}, sPath));
        EXPECT_FALSE(std::filesystem::exists(sPath + ".tmp"));
        // The save runs in a child process, which alone is killed. At call 7 it dies before the
        // real rename, with the draft complete and the earlier file still in place.
        EXPECT_EXIT(SaveWith({nCall, true}, sPath), testing::KilledBySignal(SIGKILL), "");
        EXPECT_TRUE(ReadHostFile(sPath) == sEarlier);
    }
    DeleteWorld();
    ASSERT_TRUE(ReadMapFile(sPath));
    BuildWorld(false);
    Tick(100);

    EXPECT_TRUE(WriteSaveFile(sPath)) << "the draft that the last kill has left is no obstacle";
    EXPECT_FALSE(ReadHostFile(sPath) == sEarlier);
}
