// Puts a new file in the place of an old one, in a single step.
#pragma once

#include <filesystem>

namespace standin {

/// The successor is on the disk before it takes the name, and keeps out whomever the old file did. There need
/// be no old file.
bool Supersede(const std::filesystem::path& old, const std::filesystem::path& successor);

} // namespace standin
