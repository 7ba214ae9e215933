/*
 * Runs one rule case as a small script. A visit is built from a plan that holds only the level
 * number, then the words are taken from left to right: those with a mark are checked by Observe,
 * those with a leading ~ only pass ticks, the others go to Act. Later words see what earlier ones
 * left, so their order matters.
 */
#include "temple/rule_cases.h"

#include "colony/creatures/dwarf.h"
#include "core/text.h"
#include "level/visit.h"
#include "temple/script.h"

namespace {

constexpr int TICKS_AFTER_ACT = 10; // a stone has come to rest by then

void Tick(int nTicks)
{
    for (int i = 0; i < nTicks; ++i)
        cVisit::Tick();
}

template <class T = cJrObject>
T& ObjectAt(const std::string& sCell)
{
    const POINT pt = ParseCell(sCell);
    T* pObject = dynamic_cast<T*>(JrFindObjectAt(pt.x, pt.y));
    if (!pObject)
        Fail("no such object on " + sCell);
    return *pObject;
}

void Act(const std::string& sWord)
{
    if (sWord[0] == '+') {
        // Asking for a switch here reports a cell that has none, instead of standing a dwarf on
        // bare ground.
        const POINT pt = CellOf(&ObjectAt<cJrSwitch>(sWord.substr(1)));
        (new cDwarf(PROFESSION_None, pt.x, pt.y))->Freeze(true);
    } else if (sWord[0] == '-') {
        for (cDwarf* pDwarf : cDwarf::All())
            if (CellOf(pDwarf) == ParseCell(sWord.substr(1)))
                delete pDwarf;
    } else {
        Toggle(&ObjectAt(sWord));
    }
    Tick(TICKS_AFTER_ACT);
}

std::string Observe(const std::string& sCell, char cAspect)
{
    if (cAspect == '=')
        return std::to_string(ObjectAt(sCell).state);
    if (cAspect == '^')
        return std::to_string(ObjectAt<cJrElevator>(sCell).stop_row);
    const cJrDoor& door = ObjectAt<cJrDoor>(sCell);
    return door.IsExit() ? "exit" : CellText({door.target_x, door.target_y});
}

} // namespace

std::string NameOfRuleCase(const testing::TestParamInfo<RuleCase>& info)
{
    return Format("Level%02d_%d", info.param.nLevel, int(info.index));
}

TEST_P(cRuleTest, Holds)
{
    const cVisit visit(TemplePlan{.nLevel = GetParam().nLevel}, {.nTakenMask = GetParam().nTakenMask});
    std::string sSoFar;
    for (const std::string& sWord : SplitWords(GetParam().szWords)) {
        sSoFar += " " + sWord;
        // The mark splits the word: 30,65>exit asks Observe about 30,65 with '>' and expects
        // "exit". A failed check does not stop the case.
        if (const std::size_t nAt = sWord.find_first_of("=>^"); nAt != std::string::npos)
            EXPECT_EQ(Observe(sWord.substr(0, nAt), sWord[nAt]), sWord.substr(nAt + 1)) << sSoFar;
        else if (sWord[0] == '~')
            Tick(ToInteger(sWord.substr(1)));
        else
            Act(sWord);
    }
}
