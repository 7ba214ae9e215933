#include "core/text.h"

#include "platform/resources.h"

#include <algorithm>
#include <cstdio>

std::string Format(const char* szFormat, ...)
{
    std::va_list arguments;
    va_start(arguments, szFormat);
    std::string sText = FormatList(szFormat, arguments);
    va_end(arguments);
    return sText;
}

std::string FormatList(const char* szFormat, std::va_list arguments)
{
    std::va_list measured;
    va_copy(measured, arguments);
    const int nLength = std::vsnprintf(nullptr, 0, szFormat, measured);
    va_end(measured);

    std::string sText(std::max(nLength, 0), '\0');
    std::vsnprintf(sText.data(), sText.size() + 1, szFormat, arguments);
    return sText;
}

std::string LoadText(int nId)
{
    return LoadStringA(nId);
}

std::string FillPattern(std::string_view sPattern, std::string_view sValue)
{
    std::string sText(sPattern);
    if (const std::size_t nAt = sText.find("%s"); nAt != std::string::npos)
        sText.replace(nAt, 2, sValue);
    return sText;
}
