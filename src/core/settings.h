// The few values that the program keeps under its registry key. A failed write is not reported.
#pragma once

#include "platform/types.h"

#include <optional>
#include <string>

// Binary values of two or four bytes.
std::optional<U32> ReadNumberSetting(const char* szName);
void WriteNumberSetting(const char* szName, U32 nValue, std::size_t nBytes = sizeof(U32));

std::optional<std::string> ReadTextSetting(const char* szName);
void WriteTextSetting(const char* szName, const std::string& sValue);
