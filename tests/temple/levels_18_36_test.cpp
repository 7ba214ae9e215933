// The rules of the levels 18 to 36.
#include "temple/rule_cases.h"

namespace {

const RuleCase aCases[] = {
    {27, "25,67>exit 25,67=1 24,67 22,61=0 25,67=0 24,67 25,67=0"},
    {27, "24,70 34,62=0 36,62 37,67=0 40,67 27,59=0 25,59 22,59=0 22,59>27,67 25,59 27,67=1"},
};

} // namespace

INSTANTIATE_RULE_CASES(From18To36, aCases);
