// Checks the structure of a compound file before structured storage is let loose on it.
//
// Not every implementation of structured storage distrusts the file. Some follow a circular chain for ever,
// take what lies beyond a cut for zeros, and in a save overwrite sectors that two streams share.
#pragma once

#include <filesystem>
#include <istream>

/// Whether every chain of sectors ends inside the file, shares no sector and is long enough for its stream,
/// and the directory is a tree. The streams' contents are not read.
bool IsSoundCompoundFile(std::istream& file);
bool IsSoundCompoundFile(const std::filesystem::path& path);
