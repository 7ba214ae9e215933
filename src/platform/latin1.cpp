/*
 * Converts text between UTF-8 and Latin-1, and compares Latin-1 text without regard to case. The
 * comparisons work byte by byte through Latin1ToUpper, so UTF-8 text has to be converted before it
 * is compared.
 */
#include "platform/latin1.h"

#include <algorithm>

namespace {

bool IsContinuation(char cByte)
{
    return (cByte & 0xC0) == 0x80;
}

} // namespace

std::string Utf8ToLatin1(std::string_view sUtf8)
{
    std::string sLatin1;
    for (std::size_t nAt = 0; nAt < sUtf8.size();) {
        const auto nLead = static_cast<unsigned char>(sUtf8[nAt]);
        std::size_t nEnd = nAt + 1;
        // Takes in all the continuation bytes that follow, so that a longer character yields a
        // single '?'.
        while (nLead >= 0x80 && nEnd < sUtf8.size() && IsContinuation(sUtf8[nEnd]))
            ++nEnd;

        // The leads 0xC2 and 0xC3 cover U+0080 to U+00FF. The cast keeps the low byte of the
        // shifted lead: 0xC3 0xBC gives 0xC0 | 0x3C = 0xFC.
        if (nLead < 0x80)
            sLatin1 += static_cast<char>(nLead);
        else if ((nLead == 0xC2 || nLead == 0xC3) && nEnd == nAt + 2)
            sLatin1 += static_cast<char>(nLead << 6 | (sUtf8[nAt + 1] & 0x3F));
        else
            sLatin1 += '?';
        nAt = nEnd;
    }
    return sLatin1;
}

std::string Latin1ToUtf8(std::string_view sLatin1)
{
    std::string sUtf8;
    for (const unsigned char nCode : sLatin1) {
        if (nCode < 0x80) {
            sUtf8 += static_cast<char>(nCode);
        } else {
            // The reverse: 0xFC becomes 0xC3 0xBC.
            sUtf8 += static_cast<char>(0xC0 | nCode >> 6);
            sUtf8 += static_cast<char>(0x80 | (nCode & 0x3F));
        }
    }
    return sUtf8;
}

char Latin1ToUpper(char cLetter)
{
    constexpr unsigned char DIVISION_SIGN = 0xF7;
    const auto nCode = static_cast<unsigned char>(cLetter);
    const bool bAscii = nCode >= 'a' && nCode <= 'z';
    // These lie 32 above their capitals. The division sign would turn into the multiplication
    // sign; 0xDF and 0xFF have no capital in Latin-1 and stay as they are.
    const bool bAccented = nCode >= 0xE0 && nCode <= 0xFE && nCode != DIVISION_SIGN;
    return bAscii || bAccented ? static_cast<char>(nCode - ('a' - 'A')) : cLetter;
}

bool EqualsNoCase(std::string_view sOne, std::string_view sOther)
{
    return std::ranges::equal(sOne, sOther, {}, Latin1ToUpper, Latin1ToUpper);
}

bool StartsWithNoCase(std::string_view sText, std::string_view sStart)
{
    return EqualsNoCase(sText.substr(0, sStart.size()), sStart);
}

bool EndsWithNoCase(std::string_view sText, std::string_view sEnd)
{
    // The size is checked first, because the unsigned subtraction would wrap round for a shorter
    // text.
    return sText.size() >= sEnd.size() && EqualsNoCase(sText.substr(sText.size() - sEnd.size()), sEnd);
}
