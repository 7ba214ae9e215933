/*
 * Makes up pronounceable names from numbers and sets them into texts from the string table.
 * SynthesizeName seeds the name generator and takes its draws in a fixed order, so one number
 * gives the same letters again. GetInfoName builds a name when it is first asked for, keeps it in
 * the object's sName and, for a full name, fills it into the pattern that PatternId selects.
 */
#include "colony/names.h"

#include "colony/places/house.h"
#include "colony/places/mine.h"
#include "colony/places/plantation.h"
#include "core/random.h"
#include "core/text.h"

#include <string_view>

namespace {

constexpr std::string_view FIRST_LETTERS = "ABDEFGHIJKLMNOPRSTUVWXYZ";
constexpr std::string_view USUAL_FOLLOWERS = "NORUTLTAAROIDZAUTRLOEITZ"; // one for each first letter
constexpr std::string_view RARE_FOLLOWERS = "KDTZLIUZTITMKLPRSOMEETSA";
constexpr std::string_view VOWELS = "AAEIIOOUUY";
// A letter listed more often is drawn more often: Z fills 4 of the 23 places here.
constexpr std::string_view CONSONANTS = "BDFGJKKMNNPRRRSTXXXZZZZ";

constexpr U32 WORKPLACE_SEED_OFFSET = 0x45517668;

// The string table's patterns: a hundred ids for each type of workplace.
constexpr int TEXT_FullNames = 27000;
constexpr int TEXTS_PER_TYPE = 100;
constexpr int TEXT_SiteOffset = 50;

char NameRandomLetter(std::string_view sTable)
{
    return sTable[NameRandom(int(sTable.size()))];
}

// Two times in five the follower tables decide, the usual one twice as often as the rare one.
// After D, at position 2, they give R or T. Otherwise vowels and consonants alternate.
char LetterAfter(char cLetter)
{
    const std::size_t nPosition = FIRST_LETTERS.find(cLetter);
    if (nPosition != std::string_view::npos && NameRandom(5) < 2)
        return (NameRandom(3) != 0 ? USUAL_FOLLOWERS : RARE_FOLLOWERS)[nPosition];
    return NameRandomLetter(VOWELS.find(cLetter) != std::string_view::npos ? CONSONANTS : VOWELS);
}

// In a block starting at 27300, house sort 7 has text 27307 when complete and 27357 while it is a
// site.
int PatternId(cWorkPlace* pPlace)
{
    if (!pPlace)
        return TEXT_FullNames;
    const int nFirst = TEXT_FullNames + TEXTS_PER_TYPE * pPlace->nType;
    if (const cHousePlace* pHouse = AsHouse(pPlace))
        return nFirst + pHouse->SortOfHouse + (pHouse->IsComplete() ? 0 : TEXT_SiteOffset);
    if (pPlace->nType == WORKPLACE_Mining)
        return nFirst + static_cast<cMiningPlace*>(pPlace)->nMineSort;
    if (pPlace->nType == WORKPLACE_Growing)
        return nFirst + static_cast<cGrowingPlace*>(pPlace)->nPlantType;
    return nFirst;
}

} // namespace

std::string SynthesizeName(U32 nValue)
{
    NameSeed(nValue);
    // These two results are dropped, but the draws move the sequence on; without them the names
    // would change.
    NameRandom(2);
    NameRandom(2);
    const std::size_t nLength = NameRandom(5) + 3;

    std::string sName(1, NameRandomLetter(FIRST_LETTERS));
    while (sName.size() < nLength) {
        const char cNext = LetterAfter(sName.back());
        // A third equal letter in a row is refused and drawn again.
        if (!sName.ends_with(std::string(2, cNext)))
            sName += cNext;
    }
    for (std::size_t nAt = 1; nAt < nLength; ++nAt)
        sName[nAt] += 'a' - 'A';
    return sName;
}

std::string GetInfoName(cInfo* pInfo, bool bFull)
{
    if (!pInfo)
        return {};
    cWorkPlace* pPlace = pInfo->nClass == INFO_WorkPlace ? static_cast<cWorkPlace*>(pInfo) : nullptr;

    if (pInfo->sName.empty()) {
        const bool bSite = AsHouse(pPlace) && !AsHouse(pPlace)->IsComplete();
        // An unfinished house gets no stored name, so its real one is made once it is complete.
        if (!bSite)
            pInfo->sName = SynthesizeName(pInfo->nId + (pPlace ? WORKPLACE_SEED_OFFSET : 0));
        else if (!bFull)
            return "Baustelle";
    }
    if (!bFull || pInfo->nClass == INFO_Dwarf)
        return pInfo->sName;

    const std::string sPattern = LoadText(PatternId(pPlace));
    return sPattern.empty() ? pInfo->sName : FillPattern(sPattern, pInfo->sName);
}
