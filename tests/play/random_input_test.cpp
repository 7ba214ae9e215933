// Random clicks, drags and keys into the real program. `./check soak` runs the full length.
#include "core/modes.h"
#include "core/text.h"
#include "random_input.h"
#include "support/game.h"
#include "support/invariants.h"

namespace {

constexpr int SHORT_RUN = 400; // inputs
constexpr int MOVES_PER_CHECK = 100;

class cRandomInputTest : public cProgramTest, public testing::WithParamInterface<int> {
protected:
    cRandomInputTest() { sCommandLine = GetParam() % 2 ? "/nosound" : ""; }
};

// The fixture sees to the rest: the program must quit when asked, and give all memory back.
TEST_P(cRandomInputTest, NothingBreaks)
{
    ASSERT_NO_FATAL_FAILURE(StartNewGame(MenuCommand(MENU_Easy + GetParam())));
    cRandomInput hand(GetParam());
    const int nInputs = NumberFromEnvironment("DELVMOOR_SOAK_INPUTS", SHORT_RUN);
    for (int nMove = 1; hand.tally["inputs"] < nInputs && !HasFailure(); ++nMove) {
        hand.MakeMove();
        if (nMove % MOVES_PER_CHECK == 0 && bInGameLoop) {
            for (const std::string& sComplaint : FindBrokenInvariants())
                ADD_FAILURE() << "after move " << nMove << ": " << sComplaint;
        }
    }
    KeepScreenshot(Format("random-input-%d", GetParam()));
    PrintTally(hand.tally);
    hand.Finish();
}

INSTANTIATE_TEST_SUITE_P(Run, cRandomInputTest, testing::Range(0, 4));

} // namespace
