/*
 * Puts a fresh key in the place of a predefined registry root, so that later calls of this process
 * on that root land there. The constructor creates the key and redirects, Set writes through the
 * key's own handle, and the destructor undoes both. SetUserSetting shares one redirection of
 * HKEY_CURRENT_USER, made on its first call.
 */
#include "tests/support/private_registry_win32.h"

#include "platform/foundation/format.h"
#include "tests/support/user_settings.h"

#include <random>
#include <stdexcept>

namespace {

void Check(LSTATUS status)
{
    if (status != ERROR_SUCCESS)
        throw std::runtime_error("registry error " + std::to_string(status));
}

const PrivateRegistry& UserSettings()
{
    static const PrivateRegistry settings(HKEY_CURRENT_USER);
    return settings;
}

} // namespace

PrivateRegistry::PrivateRegistry(HKEY root) : m_root(root)
{
    const EString path = LoadEString("Software\\VantixTests\\%u", std::random_device()());
    // Comes before the override, so that the path still resolves in the real HKEY_CURRENT_USER
    // when that is the root.
    Check(RegCreateKeyW(HKEY_CURRENT_USER, path.GetAsWide().c_str(), &m_key));
    Check(RegOverridePredefKey(m_root, m_key));
}

PrivateRegistry::~PrivateRegistry()
{
    RegOverridePredefKey(m_root, nullptr);
    RegDeleteTreeW(m_key, nullptr);
    RegDeleteKeyW(m_key, L"");
    RegCloseKey(m_key);
}

void PrivateRegistry::Set(const EString& key, const EString& name, const EString& text) const
{
    // The size is in bytes and includes the terminator: "ab" gives (2 + 1) * 2 = 6.
    Check(RegSetKeyValueW(m_key, key.GetAsWide().c_str(), name.GetAsWide().c_str(), REG_SZ,
                          text.GetAsWide().c_str(),
                          static_cast<DWORD>((text.GetAsWide().size() + 1) * sizeof(wchar_t))));
}

void PrivateRegistry::Set(const EString& key, const EString& name, std::uint32_t number) const
{
    Check(RegSetKeyValueW(m_key, key.GetAsWide().c_str(), name.GetAsWide().c_str(), REG_DWORD, &number,
                          sizeof number));
}

void SetUserSetting(const EString& key, const EString& name, std::uint32_t value)
{
    UserSettings().Set(key, name, value);
}
void SetUserSetting(const EString& key, const EString& name, const EString& value)
{
    UserSettings().Set(key, name, value);
}
