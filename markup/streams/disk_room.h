// Finds out, before a save writes, whether the disk has room for what it will write. Wine's structured
// storage does not survive a full disk: it ends the whole process.
#pragma once

#include "markup/streams/save_refusal.h"
#include "platform/foundation/estring.h"

#include <cstdint>
#include <string>

/// The most that a commit can write for a file of the size with the new bytes: a new copy of every stream,
/// an eighth more for the sectors that a stream leaves part empty, and a megabyte for the tables. That holds
/// for a new file, and for one that Wine's transacted storage rewrites in place.
constexpr std::uint64_t RoomForCommit(std::uint64_t fileSize, std::uint64_t newBytes)
{
    constexpr std::uint64_t kRoomForTables = 1 << 20;
    const std::uint64_t copied = fileSize + newBytes;
    return copied + copied / 8 + kRoomForTables;
}

/// Whether this user may put that many more bytes on the disk that holds the folder. Where that cannot be
/// found out, or there is no such room, the save is refused for the reason given.
bool HasRoom(const EString& folder, std::uint64_t bytes, SaveRefusal reason);

/// The folder for temporary files, where a transacted storage keeps what changes until it is committed;
/// empty when there is none, or its path is too long to take a file's name.
std::wstring TemporaryFolder();

/// Whether the disk of the folder for temporary files has that many more bytes for this user, where a
/// transacted storage keeps what changes until it is committed. Refuses the save when not.
bool HasRoomForChanges(std::uint64_t bytes);
