/*
 * Reads and writes numbers and texts under the program's registry key. Both kinds go through the
 * same two helpers, which open the key anew on each call and create it if needed, even for
 * reading.
 */
#include "core/settings.h"

#include "core/application.h"
#include "platform/registry.h"

#include <cstring>

namespace {

std::optional<std::string> ReadSetting(const char* szName, RegistryType nType)
{
    const auto value = RegQueryValueExA(RegCreateKeyExA(REGISTRY_KEY), szName);
    // A value of another type counts as absent.
    if (!value || value->nType != nType)
        return std::nullopt;
    return value->sData;
}

void WriteSetting(const char* szName, const RegistryValue& value)
{
    RegSetValueExA(RegCreateKeyExA(REGISTRY_KEY), szName, value);
}

} // namespace

std::optional<U32> ReadNumberSetting(const char* szName)
{
    const auto sBytes = ReadSetting(szName, REG_BINARY);
    if (!sBytes || sBytes->size() > sizeof(U32))
        return std::nullopt;
    // Starts from zero because a shorter value fills only the low bytes: 34 12 (hex) is read as
    // 0x1234.
    U32 nValue = 0;
    std::memcpy(&nValue, sBytes->data(), sBytes->size());
    return nValue;
}

void WriteNumberSetting(const char* szName, U32 nValue, std::size_t nBytes)
{
    // nBytes must not exceed 4, the size of nValue; 2 stores its lower half.
    WriteSetting(szName, {REG_BINARY, std::string(reinterpret_cast<const char*>(&nValue), nBytes)});
}

std::optional<std::string> ReadTextSetting(const char* szName)
{
    return ReadSetting(szName, REG_SZ);
}

void WriteTextSetting(const char* szName, const std::string& sValue)
{
    WriteSetting(szName, {REG_SZ, sValue});
}
