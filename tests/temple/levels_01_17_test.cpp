// The rules of the levels 1 to 17.
#include "temple/rule_cases.h"

namespace {

const RuleCase aCases[] = {
    {1, "32,62>exit 29,61>29,61 29,64 32,64=1 35,64=1 29,61>35,63 35,62>29,62 32,62>32,62"},
    {1, "29,64 32,64 35,64=0 29,61>32,62 32,62>32,65 32,65>32,62 29,64 32,64 35,64 32,62>exit"},
};

} // namespace

INSTANTIATE_RULE_CASES(From01To17, aCases);
