// Tables of cases for the level scripts. A case starts a level with no map and no party, works its objects
// and says how others must then stand. It is a line of words, in which an object is named by a cell:
//
//     30,65            use it: flip a lever or turnstile, light a light, pick up a bonus
//     +30,65  -30,65   a dwarf steps on the plate, or off it
//     ~100             so many ticks pass; each of the above is followed by ten anyway
//     30,65=1          its state must be 1
//     30,65>36,69      the door must lead there; 30,65>exit: out of the level
//     30,65^59         the elevator's stop row must be 59
#pragma once

#include <gtest/gtest.h>

struct RuleCase {
    int nLevel;
    const char* szWords;
    unsigned nTakenMask = 0; // by earlier visits
};

class cRuleTest : public testing::TestWithParam<RuleCase> {};

std::string NameOfRuleCase(const testing::TestParamInfo<RuleCase>& info);

#define INSTANTIATE_RULE_CASES(Name, aCases) \
    INSTANTIATE_TEST_SUITE_P(Name, cRuleTest, testing::ValuesIn(aCases), NameOfRuleCase)
