// The registry: named values under keys, kept in a readable file in the user's configuration folder.
#pragma once

#include "platform/types.h"

#include <optional>
#include <string>

// A key is only its path, so there is nothing to close.
struct HKEY {
    std::string sPath;
};

enum RegistryType : U8 { REG_SZ = 1, REG_BINARY = 3 };

struct RegistryValue {
    RegistryType nType;
    std::string sData; // the bytes; a text has no closing zero

    bool operator==(const RegistryValue&) const = default;
};

HKEY RegCreateKeyExA(const char* szPath);
std::optional<RegistryValue> RegQueryValueExA(const HKEY& hKey, const char* szName);
bool RegSetValueExA(const HKEY& hKey, const char* szName, const RegistryValue& value);
