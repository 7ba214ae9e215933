// The developer console's language (docs/console.md).
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Carries out one line, in capitals, and returns the reply, which may be empty. Nothing: close the console.
std::optional<std::string> RunConsoleLine(std::string_view sLine);
