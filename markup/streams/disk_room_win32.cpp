#include "markup/streams/disk_room.h"

#include "addin/core/paths.h"
#include "addin/core/scope_exit.h"
#include "platform/foundation/format.h"
#include "safeguards/real_path.h"

#include <filesystem>
#include <vector>

#include <windows.h>
#include <winioctl.h>

namespace {

bool WriteZeros(HANDLE file, std::uint64_t position, std::uint64_t count)
{
    // So that the part before the position takes no room, where the file system can do that.
    DWORD done = 0;
    DeviceIoControl(file, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &done, nullptr);
    if (!SetFilePointerEx(file, {.QuadPart = static_cast<LONGLONG>(position)}, nullptr, FILE_BEGIN))
        return false;

    constexpr DWORD kBlockSize = 65536;
    const std::vector<char> zeros(kBlockSize);
    for (std::uint64_t written = 0; written < count; written += kBlockSize) {
        if (!WriteFile(file, zeros.data(), kBlockSize, &done, nullptr) || done != kBlockSize)
            return false;
    }
    return true;
}

} // namespace

bool HasRoomToGrow(const EString& path, std::uint64_t bytes)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path.GetAsWide(), error);
    if (error)
        return true;

    const EString folder = FolderOf(RealPath(path.GetAsWide()).native());
    const EString trialPath = LoadEString("%s~%u.tmp", folder, std::uint32_t{GetCurrentThreadId()});
    const HANDLE trial = CreateFileW(trialPath.GetAsWide().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                     FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (trial == INVALID_HANDLE_VALUE)
        return GetLastError() != ERROR_DISK_FULL;
    const ScopeExit close([&] { CloseHandle(trial); });
    return WriteZeros(trial, size, bytes);
}
