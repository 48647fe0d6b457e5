// Finds the file behind a path, which may be a link into another folder or onto another disk.
#pragma once

#include <filesystem>

/// The path itself when there is no such file.
std::filesystem::path RealPath(const std::filesystem::path& path);
