// Game text is Latin-1; source files and the host are UTF-8. This is the one boundary between the two.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A character that Latin-1 lacks, or a broken sequence, becomes '?'.
std::string Utf8ToLatin1(std::string_view sUtf8);
std::string Latin1ToUtf8(std::string_view sLatin1);

// Compare without regard to the case of ASCII letters and umlauts.
bool EqualsNoCase(std::string_view sOne, std::string_view sOther);
bool StartsWithNoCase(std::string_view sText, std::string_view sStart);
bool EndsWithNoCase(std::string_view sText, std::string_view sEnd);
char Latin1ToUpper(char cLetter);

template <std::size_t nSize>
struct Latin1Literal {
    char szText[nSize] = {};

    consteval Latin1Literal(const char (&szUtf8)[nSize])
    {
        for (std::size_t nIn = 0, nOut = 0; nIn < nSize; ++nIn, ++nOut) {
            const auto nLead = static_cast<unsigned char>(szUtf8[nIn]);
            if (nLead > 0xC3)
                throw "not a Latin-1 character";
            szText[nOut] = static_cast<char>(nLead < 0x80 ? nLead : nLead << 6 | (szUtf8[++nIn] & 0x3F));
        }
    }
};

// "Brücke"_l1 is that text in Latin-1, converted by the compiler.
template <Latin1Literal text>
constexpr const char* operator""_l1()
{
    return text.szText;
}
