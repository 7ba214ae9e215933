/*
 * Converts steps and whole solutions from text to structs and back. The table of step words ties
 * both directions together, as a word's position is its StepKind. ReadSolution gathers the steps
 * under the last visit or revisit word, and SolutionText writes that same layout.
 */
#include "plans/steps.h"

#include <algorithm>

namespace {

// A new StepKind needs its word at the matching position, since ParseStep casts the position and
// StepText indexes by the kind.
const Words asStepWords = {"select", "go", "use", "click", "wait"}; // by StepKind

bool TakesCell(StepKind nKind)
{
    return nKind != STEP_Select && nKind != STEP_Wait;
}

std::string VisitText(const char* szHeading, const Steps& aSteps)
{
    std::string sText = std::string(szHeading) + "\n";
    for (const Step& step : aSteps)
        sText += "    " + StepText(step) + "\n";
    return sText;
}

} // namespace

std::string Padded(int nNumber, std::size_t nDigits)
{
    const std::string sDigits = std::to_string(nNumber);
    // The min keeps the unsigned difference from wrapping: 7 in three digits gives 007, while 1234
    // stays whole.
    return std::string(nDigits - std::min(nDigits, sDigits.size()), '0') + sDigits;
}

POINT ParseCell(const std::string& sWord)
{
    const Words asParts = SplitAt(sWord, ',');
    if (asParts.size() != 2)
        Fail("\"" + sWord + "\" is not a cell such as 30,61");
    return {ToInteger(asParts[0]), ToInteger(asParts[1])};
}

std::string CellText(POINT ptCell)
{
    return std::to_string(ptCell.x) + "," + std::to_string(ptCell.y);
}

Step ParseStep(std::span<const std::string> asWords)
{
    // An empty line counts as an unknown word, so that it fails before asWords.back() is read.
    const auto pWord = asWords.empty() ? asStepWords.end() : std::ranges::find(asStepWords, asWords[0]);
    if (pWord == asStepWords.end())
        Fail("a step is select, go, use, click or wait");
    Step step{.nKind = StepKind(pWord - asStepWords.begin()), .bHurry = asWords.back() == "hurry"};

    // Leaves out the step word and hurry: "go 30,61 hurry" has 3 - 1 - 1 = 1. It cannot drop below
    // zero, since a lone hurry is no step word and has failed above.
    const std::size_t nArguments = asWords.size() - 1 - step.bHurry;
    // A bare wait keeps nNumber at 0, and StepText leaves that 0 out again.
    if (nArguments == 0 && step.nKind == STEP_Wait)
        return step;
    if (nArguments != 1)
        Fail(*pWord + " takes one argument");
    if (TakesCell(step.nKind))
        step.ptCell = ParseCell(asWords[1]);
    else
        step.nNumber = ToInteger(asWords[1]);
    return step;
}

std::string StepText(const Step& step)
{
    std::string sText = asStepWords[step.nKind];
    if (TakesCell(step.nKind))
        sText += " " + CellText(step.ptCell);
    else if (step.nNumber != 0)
        sText += " " + std::to_string(step.nNumber);
    return step.bHurry ? sText + " hurry" : sText;
}

std::string SolutionName(int nLevel)
{
    return "temples/" + Padded(nLevel, 2) + ".solution";
}

Solution ReadSolution(int nLevel)
{
    Solution solution;
    // The list being filled, or null before the first heading. A new visit may move the earlier
    // ones in memory, but sets this pointer anew in the same statement.
    Steps* pVisit = nullptr;
    ReadTable(SolutionName(nLevel), [&](const Words& asWords) {
        if (asWords[0] == "visit")
            pVisit = &solution.aVisits.emplace_back();
        else if (asWords[0] == "revisit")
            pVisit = &solution.aRevisit;
        else if (pVisit)
            pVisit->push_back(ParseStep(asWords));
        else
            Fail("the steps of a visit follow the word visit");
    });
    return solution;
}

std::string SolutionText(const Solution& solution)
{
    std::string sText;
    for (const Steps& aSteps : solution.aVisits)
        sText += VisitText("visit", aSteps);
    return solution.aRevisit.empty() ? sText : sText + VisitText("revisit", solution.aRevisit);
}
