// The entry of every test program.

#include "data/sources.h"
#include "support/machine.h"

#include <gtest/gtest.h>

namespace {

class cMachineListener : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { SwitchMachineOn(); }
    void OnTestEnd(const testing::TestInfo&) override { SwitchMachineOff(); }
};

} // namespace

int main(int nArguments, char** aszArguments)
{
    testing::InitGoogleTest(&nArguments, aszArguments);
    testing::UnitTest::GetInstance()->listeners().Append(new cMachineListener);
    UseVirtualClock();
    SetProgramFolder(DELVMOOR_DATA_DIR); // for what a suite sets up before its first test
    SetSourceFolder(DELVMOOR_SOURCE_DIR "/assets");
    return RUN_ALL_TESTS();
}
