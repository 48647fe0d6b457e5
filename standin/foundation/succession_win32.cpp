#include "standin/foundation/succession.h"

#include <vector>

#include <windows.h>

namespace standin {
namespace {

namespace fs = std::filesystem;

// Empty where there is no file, or the disk keeps no rights.
std::vector<std::byte> AccessRightsOf(const fs::path& path)
{
    DWORD size = 0;
    GetFileSecurityW(path.c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &size);
    std::vector<std::byte> rights(size);
    if (!GetFileSecurityW(path.c_str(), DACL_SECURITY_INFORMATION, rights.data(), size, &size))
        rights.clear();
    return rights;
}

bool PassOnAccessRights(const fs::path& from, const fs::path& to)
{
    std::vector<std::byte> rights = AccessRightsOf(from);
    return rights.empty() || rights == AccessRightsOf(to) ||
           SetFileSecurityW(to.c_str(), DACL_SECURITY_INFORMATION, rights.data());
}

bool Flush(const fs::path& path)
{
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    const std::unique_ptr<void, decltype(&CloseHandle)> owner(file, CloseHandle);
    return FlushFileBuffers(file);
}

} // namespace

bool Supersede(const fs::path& old, const fs::path& successor)
{
    return Flush(successor) && PassOnAccessRights(old, successor) &&
           MoveFileExW(successor.c_str(), old.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

} // namespace standin
