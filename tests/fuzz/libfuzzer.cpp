// Hands a fuzz test to libFuzzer, whose arguments stand in the environment's DELVMOOR_FUZZ: options, and
// then either the folder of a corpus or the inputs to try again.
#ifdef DELVMOOR_LIBFUZZER

#include "fuzz/fuzzing.h"
#include "support/machine.h"

#include <gtest/gtest.h>
#include <sanitizer/lsan_interface.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <sstream>

extern "C" int LLVMFuzzerRunDriver(int* pnArguments, char*** paszArguments,
                                   int (*Try)(const U8*, std::size_t));
extern "C" std::size_t LLVMFuzzerMutate(U8* pInput, std::size_t nSize, std::size_t nMaxSize);

namespace {

// Leaks are looked for once, at the end. A colony's loop counts differ in every run and would flood the
// corpus.
constexpr char USUAL_ARGUMENTS[] = "fuzz_tests -detect_leaks=0 -use_counters=0 -entropic=0 ";

const FuzzTarget* pTarget = nullptr;

// libFuzzer keeps an input only if the process dies of it.
class cAbortOnFailure : public testing::EmptyTestEventListener {
    void OnTestPartResult(const testing::TestPartResult& result) override
    {
        if (result.failed())
            std::abort();
    }
};

int TryInput(const U8* pInput, std::size_t nSize)
{
    pTarget->Try({pInput, nSize});
    return 0;
}

// libFuzzer never returns but exits, in the middle of the test and perhaps of a game.
void EndAtOnce()
{
    __lsan_do_leak_check();
    std::filesystem::remove_all(TempPath());
    std::_Exit(EXIT_SUCCESS);
}

std::vector<std::string> Arguments()
{
    const char* szArguments = std::getenv("DELVMOOR_FUZZ");
    std::istringstream words(USUAL_ARGUMENTS + std::string(szArguments ? szArguments : "-runs=0"));
    return {std::istream_iterator<std::string>(words), {}};
}

std::string WriteSeeds(const std::vector<Bytes>& aSeeds)
{
    for (std::size_t nSeed = 0; nSeed < aSeeds.size(); ++nSeed)
        WriteHostFile(TempPath("seeds/" + std::to_string(nSeed)), aSeeds[nSeed]);
    return TempPath("seeds");
}

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(U8* pInput, std::size_t nSize, std::size_t nMaxSize, U32 nSeed)
{
    cDice dice(nSeed);
    if (pTarget->Mutate == MutateBytes && dice.Below(4) != 0)
        return LLVMFuzzerMutate(pInput, nSize, nMaxSize);

    Bytes aInput(pInput, pInput + nSize);
    pTarget->Mutate(aInput, dice);
    if (aInput.empty() || aInput.size() > nMaxSize)
        return nSize;
    std::ranges::copy(aInput, pInput);
    return aInput.size();
}

void Fuzz(const FuzzTarget& target)
{
    pTarget = &target;
    testing::UnitTest::GetInstance()->listeners().Append(new cAbortOnFailure);
    std::atexit(EndAtOnce);

    std::vector<std::string> asArguments = Arguments();
    if (!std::filesystem::is_regular_file(asArguments.back()))
        asArguments.push_back(WriteSeeds(target.aSeeds));

    std::vector<char*> aszArguments;
    for (std::string& sArgument : asArguments)
        aszArguments.push_back(sArgument.data());
    int nArguments = int(aszArguments.size());
    char** pszArguments = aszArguments.data();
    LLVMFuzzerRunDriver(&nArguments, &pszArguments, TryInput);
}

#endif
