#include "markup/streams/disk_room.h"

#include <windows.h>

namespace {

// What GetTempFileNameW adds to the folder of a path of at most MAX_PATH characters.
constexpr DWORD kLengthOfTemporaryName = 14;

} // namespace

bool HasRoom(const EString& folder, std::uint64_t bytes, SaveRefusal reason)
{
    // The room for this user, after any quota: the total free room may be more.
    ULARGE_INTEGER free{};
    if (!GetDiskFreeSpaceExW(folder.GetAsWide().c_str(), &free, nullptr, nullptr) || free.QuadPart < bytes)
        return RefuseSave(reason);
    return true;
}

std::wstring TemporaryFolder()
{
    std::wstring folder(MAX_PATH + 1, L'\0');
    const DWORD length = GetTempPathW(static_cast<DWORD>(folder.size()), folder.data());
    folder.resize(length <= MAX_PATH - kLengthOfTemporaryName ? length : 0);
    return folder;
}

bool HasRoomForChanges(std::uint64_t bytes)
{
    const std::wstring folder = TemporaryFolder();
    return !folder.empty() ? HasRoom(folder.c_str(), bytes, SaveRefusal::NoRoomForChanges)
                           : RefuseSave(SaveRefusal::NoRoomForChanges);
}
