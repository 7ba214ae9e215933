#include "core/trace.h"

#include "core/text.h"

#include <utility>

namespace {

std::function<void(std::string_view)> traceListener;

} // namespace

void DebugTrace(const char* szFormat, ...)
{
    if (!traceListener)
        return;
    std::va_list arguments;
    va_start(arguments, szFormat);
    const std::string sLine = FormatList(szFormat, arguments);
    va_end(arguments);
    traceListener(sLine);
}

void SetTraceListener(std::function<void(std::string_view)> listener)
{
    traceListener = std::move(listener);
}
