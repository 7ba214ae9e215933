// Formatting and the string table. All text is Latin-1 (platform/latin1.h).
#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

// printf into a string of whatever length it needs.
[[gnu::format(printf, 1, 2)]] std::string Format(const char* szFormat, ...);
[[gnu::format(printf, 1, 0), gnu::nonnull(1)]] std::string FormatList(const char* szFormat,
                                                                      std::va_list arguments);

// A text of the string table; empty when there is none.
std::string LoadText(int nId);

// Puts sValue in place of the first "%s" of a pattern that comes from data, where printf would be unsafe.
std::string FillPattern(std::string_view sPattern, std::string_view sValue);
