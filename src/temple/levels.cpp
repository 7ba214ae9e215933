#include "temple/levels.h"

#include "colony/places/entry.h"

namespace {

template <JrScript pScript>
void Run(bool bStart)
{
    pScript(bStart);
}

constexpr JrScript apScripts[] = {
    Run<JrLevelScript01>, Run<JrLevelScript02>, Run<JrLevelScript03>, Run<JrLevelScript04>,
    Run<JrLevelScript05>, Run<JrLevelScript06>, Run<JrLevelScript07>, Run<JrLevelScript08>,
    Run<JrLevelScript09>, Run<JrLevelScript10>, Run<JrLevelScript11>, Run<JrLevelScript12>,
    Run<JrLevelScript13>, Run<JrLevelScript14>, Run<JrLevelScript15>, Run<JrLevelScript16>,
    Run<JrLevelScript17>, Run<JrLevelScript18>, Run<JrLevelScript19>, Run<JrLevelScript20>,
    Run<JrLevelScript21>, Run<JrLevelScript22>, Run<JrLevelScript23>, Run<JrLevelScript24>,
    Run<JrLevelScript25>, Run<JrLevelScript26>, Run<JrLevelScript27>, Run<JrLevelScript28>,
    Run<JrLevelScript29>, Run<JrLevelScript30>, Run<JrLevelScript31>, Run<JrLevelScript32>,
    Run<JrLevelScript33>, Run<JrLevelScript34>, Run<JrLevelScript35>, Run<JrLevelScript36>,
    Run<JrLevelScript37>, Run<JrLevelScript38>, Run<JrLevelScript39>, Run<JrLevelScript40>,
    Run<JrLevelScript41>, Run<JrLevelScript42>, Run<JrLevelScript43>, Run<JrLevelScript44>,
    Run<JrLevelScript45>, Run<JrLevelScript46>, Run<JrLevelScript47>, Run<JrLevelScript48>,
    Run<JrLevelScript49>, Run<JrLevelScript50>, Run<JrLevelScript51>, Run<JrLevelScript52>,
    Run<JrLevelScript53>, Run<JrLevelScript54>, Run<JrLevelScript55>, Run<JrLevelScript56>,
    Run<JrLevelScript57>, Run<JrLevelScript58>, Run<JrLevelScript59>, Run<JrLevelScript60>,
    Run<JrLevelScript61>, Run<JrLevelScript62>,
};
static_assert(std::size(apScripts) == TEMPLE_NumOfLevels);

} // namespace

JrScript JrGetLevelScript(unsigned nNumber)
{
    return nNumber >= 1 && nNumber <= TEMPLE_NumOfLevels ? apScripts[nNumber - 1] : nullptr;
}
