#include "safeguards/real_path.h"

#include <windows.h>

// MinGW's std::filesystem knows no links.
std::filesystem::path RealPath(const std::filesystem::path& path)
{
    constexpr DWORD kLongestPath = 32768;
    constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    std::wstring real(kLongestPath, L'\0');

    const HANDLE file = CreateFileW(path.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return path;
    const std::unique_ptr<void, decltype(&CloseHandle)> owner(file, CloseHandle);
    const DWORD length = GetFinalPathNameByHandleW(file, real.data(), kLongestPath, VOLUME_NAME_DOS);
    return length > 0 && length < kLongestPath ? real.substr(0, length) : path.native();
}
