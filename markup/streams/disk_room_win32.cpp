#include "markup/streams/disk_room.h"

#include <windows.h>

bool HasRoom(const EString& folder, std::uint64_t bytes, SaveRefusal reason)
{
    // The room for this user, after any quota: the total free room may be more.
    ULARGE_INTEGER free{};
    if (!GetDiskFreeSpaceExW(folder.GetAsWide().c_str(), &free, nullptr, nullptr) || free.QuadPart < bytes)
        return RefuseSave(reason);
    return true;
}

bool HasRoomForChanges(std::uint64_t bytes)
{
    std::wstring folder(MAX_PATH + 1, L'\0');
    const DWORD length = GetTempPathW(static_cast<DWORD>(folder.size()), folder.data());
    if (length == 0 || length >= folder.size())
        return RefuseSave(SaveRefusal::NoRoomForChanges);
    folder.resize(length);
    return HasRoom(folder.c_str(), bytes, SaveRefusal::NoRoomForChanges);
}
