#include "addin/core/registry_win32.h"

RegistryKey::RegistryKey(HKEY parent, const EString& path, REGSAM access)
{
    if (RegOpenKeyExW(parent, path.GetAsWide().c_str(), 0, access, &m_key) != ERROR_SUCCESS)
        m_key = nullptr;
}

RegistryKey::~RegistryKey()
{
    if (m_key)
        RegCloseKey(m_key);
}

std::optional<EString> RegistryKey::GetText(const EString& name) const
{
    DWORD size = 0;
    const auto get = [&](wchar_t* buffer) {
        return RegGetValueW(m_key, nullptr, name.GetAsWide().c_str(), RRF_RT_REG_SZ, nullptr, buffer,
                            &size) == ERROR_SUCCESS;
    };
    if (!m_key || !get(nullptr))
        return std::nullopt;
    std::wstring text(size / sizeof(wchar_t), L'\0');
    return get(text.data()) ? std::optional<EString>(text.c_str()) : std::nullopt;
}
