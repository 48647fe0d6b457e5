// An open registry key. One that could not be opened has no values and no sub-keys.
#pragma once

#include "platform/foundation/estring.h"

#include <optional>

#include <windows.h>

class RegistryKey {
public:
    RegistryKey(HKEY parent, const EString& path, REGSAM access = KEY_READ);
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;
    ~RegistryKey();

    bool IsOpen() const { return m_key != nullptr; }
    HKEY Get() const { return m_key; }
    /// The empty name is the key's default value.
    std::optional<EString> GetText(const EString& name) const;

private:
    HKEY m_key = nullptr;
};
