#include "addin/docmgr/installation.h"

#include "addin/core/registry_win32.h"
#include "addin/core/text.h"

#include <objbase.h>

EString ExecutablePath()
{
    constexpr DWORD kCapacity = 1024;
    wchar_t path[kCapacity];
    const DWORD length = GetModuleFileNameW(nullptr, path, kCapacity);
    return length < kCapacity ? std::wstring(path, length) : EString();
}

EString InProcessServerPath(const EString& progId)
{
    CLSID classId = CLSID_NULL;
    wchar_t classText[std::size("{00000000-0000-0000-0000-000000000000}")];
    if (FAILED(CLSIDFromProgID(progId.GetAsWide().c_str(), &classId)) || classId == CLSID_NULL ||
        !StringFromGUID2(classId, classText, std::size(classText)))
        return {};
    const RegistryKey server(HKEY_CLASSES_ROOT,
                             ConcatWideTextFront(L"CLSID\\", classText) + "\\InprocServer32");
    return server.GetText("").value_or(EString());
}

std::vector<EString> SharedLibraryPaths()
{
    const RegistryKey list(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs");
    std::vector<EString> paths;
    std::wstring name(UNICODE_STRING_MAX_CHARS, L'\0');
    for (DWORD index = 0; list.IsOpen(); ++index) {
        DWORD length = UNICODE_STRING_MAX_CHARS;
        if (RegEnumValueW(list.Get(), index, name.data(), &length, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS)
            break;
        paths.emplace_back(name.substr(0, length));
    }
    return paths;
}

bool IsOnDisk(const EString& path)
{
    return GetFileAttributesW(path.GetAsWide().c_str()) != INVALID_FILE_ATTRIBUTES;
}

int MajorFileVersion(const EString& path)
{
    if (path.IsEmpty())
        return 0;
    const wchar_t* file = path.GetAsWide().c_str();
    std::vector<BYTE> block(GetFileVersionInfoSizeW(file, nullptr));
    void* fixed = nullptr;
    UINT size = 0;
    if (block.empty() || !GetFileVersionInfoW(file, 0, static_cast<DWORD>(block.size()), block.data()) ||
        !VerQueryValueW(block.data(), L"\\", &fixed, &size) || size < sizeof(VS_FIXEDFILEINFO))
        return 0;
    return HIWORD(static_cast<const VS_FIXEDFILEINFO*>(fixed)->dwFileVersionMS);
}
