// The rules of the levels 37 to 62.
#include "temple/rule_cases.h"

namespace {

const RuleCase aCases[] = {
    {37, "38,60 32,64=0 35,66=0 28,67 27,64=0 35,66=1 28,67 32,64=1 32,68>26,62 28,62>exit"},
};

} // namespace

INSTANTIATE_RULE_CASES(From37To62, aCases);
