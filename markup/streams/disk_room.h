// Finds out whether a file can grow, without touching it.
#pragma once

#include "platform/foundation/estring.h"

#include <cstdint>

/// Tries it on a new file in the same folder, which brings out a full disk, a quota and a limit on the size
/// of files alike. True when there is no telling.
bool HasRoomToGrow(const EString& path, std::uint64_t bytes);
