#include "platform/utilities/system.h"

#include "standin/utilities/ui_language.h"

#include <windows.h>

namespace {

bool GetUserValue(const EString& key, const EString& name, DWORD type, void* value, DWORD& size)
{
    return RegGetValueW(HKEY_CURRENT_USER, key.GetAsWide().c_str(), name.GetAsWide().c_str(), type, nullptr,
                        value, &size) == ERROR_SUCCESS;
}

} // namespace

std::uint16_t Utils::GetSystemDefaultUILanguge()
{
    return standin::PretendedUiLanguage().value_or(GetSystemDefaultUILanguage());
}

EString LocalUtils::GetViewerDir()
{
    std::wstring buffer(UNICODE_STRING_MAX_CHARS, L'\0');
    GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    const EString path = buffer.c_str();
    return path.Left(path.ReverseFind("\\"));
}

bool RegistryUtils::GetRegistryValue(const EString& key, const EString& name, std::uint32_t& value)
{
    DWORD size = sizeof value;
    return GetUserValue(key, name, RRF_RT_REG_DWORD, &value, size);
}

bool RegistryUtils::GetRegistryValue(const EString& key, const EString& name, EString& value)
{
    DWORD size = 0;
    if (!GetUserValue(key, name, RRF_RT_REG_SZ, nullptr, size))
        return false;
    std::wstring text(size / sizeof(wchar_t), L'\0');
    if (!GetUserValue(key, name, RRF_RT_REG_SZ, text.data(), size))
        return false;
    value = text.c_str();
    return true;
}

ModuleHandle ResourceHandleSetter::LoadResourceDLL(const EString& fileName)
{
    return LoadLibraryW((LocalUtils::GetViewerDir() + "\\" + fileName).GetAsWide().c_str());
}
