// The debug trace. It goes nowhere unless someone listens.
#pragma once

#include <functional>
#include <string_view>

[[gnu::format(printf, 1, 2)]] void DebugTrace(const char* szFormat, ...);

// An empty function ends the listening.
void SetTraceListener(std::function<void(std::string_view)> listener);
