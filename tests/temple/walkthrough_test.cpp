// Every temple's stored solution, played through the real runtime.
#include "colony/places/entry.h"
#include "core/text.h"
#include "level/checks.h"
#include "level/solver.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int SEEDS = 3; // delvmoor-level verify plays more

class TempleWalkthrough : public testing::TestWithParam<int> {};

TEST_P(TempleWalkthrough, WinsTheLevel)
{
    EXPECT_THAT(CheckTemple(ReadPlan(GetParam()), ReadSolution(GetParam()), SEEDS).asFaults, IsEmpty());
}

// The end of Range is not included, hence the + 1 for the last level.
INSTANTIATE_TEST_SUITE_P(Levels, TempleWalkthrough, testing::Range(1, TEMPLE_NumOfLevels + 1),
                         [](const auto& info) { return Format("Level%02d", info.param); });

// The proof is worth something only if it can fail.
TEST(TempleChecks, FindWhatSpoilsALevel)
{
    // The plan and solution are read anew for each call, so one spoiling does not carry over into
    // the next. Only the steps of the first visit are handed on.
    const auto FaultsWith = [](const std::function<void(TemplePlan&, Steps&)>& spoil) {
        TemplePlan plan = ReadPlan(27);
        Solution solution = ReadSolution(27);
        spoil(plan, solution.aVisits[0]);
        return CheckTemple(plan, solution, 1).asFaults;
    };
    // Without its last step the solution leaves somebody inside.
    EXPECT_THAT(FaultsWith([](TemplePlan&, Steps& aSteps) { aSteps.pop_back(); }),
                ElementsAre(HasSubstr("not all the party comes out")));
    EXPECT_THAT(FaultsWith([](TemplePlan& plan, Steps&) {
                    // A wall to the right of 39,67 cuts the row, so a step beyond it can no longer
                    // be done.
                    plan.cells[{39, 67}].bWallRight = true;
                }),
                ElementsAre(HasSubstr(",67\", fails")));
    EXPECT_THAT(FaultsWith([](TemplePlan& plan, Steps&) {
                    plan.cells[{29, 67}].nGround = GROUND_Floor;
                }),
                ElementsAre(HasSubstr("walking alone")));
    EXPECT_THAT(FaultsWith([](TemplePlan&, Steps& aSteps) {
                    // Drops each step aimed at 41,67, so that the bonus there is left lying.
                    std::erase_if(aSteps, [](const Step& step) { return step.ptCell == POINT{41, 67}; });
                }),
                ElementsAre(HasSubstr("no visit collects B41,67")));
}

TEST(TempleSolver, FindsASolutionThatHoldsOrTellsWhatItMisses)
{
    TemplePlan plan = ReadPlan(27);
    plan.nParty = 2;
    std::ostringstream report;
    // The solver's answer has to pass the same check as a stored solution.
    EXPECT_THAT(CheckTemple(plan, Solve(plan, std::chrono::minutes(5), report), 1).asFaults, IsEmpty());

    // The wall closes the way to 40,67. The solver must then return no visits at all and name the
    // object it could not reach.
    plan.cells[{39, 67}].bWallRight = true;
    EXPECT_THAT(Solve(plan, std::chrono::minutes(5), report).aVisits, IsEmpty());
    EXPECT_THAT(report.str(), HasSubstr("L40,67"));
}

} // namespace
