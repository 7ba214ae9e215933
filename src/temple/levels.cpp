/*
 * Finds the script function that runs a temple level. The scripts stand in one constant table in
 * level order, and the lookup turns a level number, counted from 1, into an index, counted from 0.
 */
#include "temple/levels.h"

#include "colony/places/entry.h"

namespace {

constexpr JrScript apScripts[] = {
    JrLevelScript01, JrLevelScript02, JrLevelScript03, JrLevelScript04, JrLevelScript05, JrLevelScript06,
    JrLevelScript07, JrLevelScript08, JrLevelScript09, JrLevelScript10, JrLevelScript11, JrLevelScript12,
    JrLevelScript13, JrLevelScript14, JrLevelScript15, JrLevelScript16, JrLevelScript17, JrLevelScript18,
    JrLevelScript19, JrLevelScript20, JrLevelScript21, JrLevelScript22, JrLevelScript23, JrLevelScript24,
    JrLevelScript25, JrLevelScript26, JrLevelScript27, JrLevelScript28, JrLevelScript29, JrLevelScript30,
    JrLevelScript31, JrLevelScript32, JrLevelScript33, JrLevelScript34, JrLevelScript35, JrLevelScript36,
    JrLevelScript37, JrLevelScript38, JrLevelScript39, JrLevelScript40, JrLevelScript41, JrLevelScript42,
    JrLevelScript43, JrLevelScript44, JrLevelScript45, JrLevelScript46, JrLevelScript47, JrLevelScript48,
    JrLevelScript49, JrLevelScript50, JrLevelScript51, JrLevelScript52, JrLevelScript53, JrLevelScript54,
    JrLevelScript55, JrLevelScript56, JrLevelScript57, JrLevelScript58, JrLevelScript59, JrLevelScript60,
    JrLevelScript61, JrLevelScript62,
};
// The lookup checks its range against TEMPLE_NumOfLevels, so a table of another length must not
// build.
static_assert(std::size(apScripts) == TEMPLE_NumOfLevels);

} // namespace

JrScript JrGetLevelScript(unsigned nNumber)
{
    // Level 62 reads apScripts[61]. Levels 0 and 63 give null, so a caller has to test the result
    // before calling it.
    return nNumber >= 1 && nNumber <= TEMPLE_NumOfLevels ? apScripts[nNumber - 1] : nullptr;
}
