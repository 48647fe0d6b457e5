// A look into a compound file, without the reader.
#pragma once

#include "platform/foundation/estring.h"

#include <cstdint>
#include <optional>

/// The size of a stream in the storage "Contents"; nothing when the file, the storage or the stream does not
/// open.
std::optional<std::uint64_t> ContentsStreamSize(const EString& path, const EString& streamName);
