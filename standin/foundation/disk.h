// Whole files on disk, for the stand-ins and the host.
#pragma once

#include "platform/classlib/collections.h"
#include "platform/foundation/estring.h"

#include <filesystem>
#include <optional>
#include <span>

namespace standin {

std::filesystem::path DiskPath(const EString& path);
EString PathText(const std::filesystem::path& path);

/// The file's bytes, or its first `most`; nothing when it cannot be read.
std::optional<CByteArray> ReadWholeFile(const EString& path, std::uintmax_t most = UINTMAX_MAX);

/// For a file whose old bytes are of no value.
bool WriteWholeFile(const EString& path, std::span<const std::uint8_t> bytes);
/// Writes a new file and renames it, so that the path holds either all its old bytes or all the new ones.
/// A read-only file is not replaced, and a symbolic link goes on pointing to the file.
bool ReplaceWholeFile(const EString& path, std::span<const std::uint8_t> bytes);

} // namespace standin
