// Walks the entries of one folder, without "." and "..".
#pragma once

#include "platform/classlib/collections.h"

#include <filesystem>

class CFileFind {
public:
    /// A folder that cannot be listed has no entries.
    explicit CFileFind(const CString& folder);

    /// Moves on to the next entry, or at the start to the first. False when none is left.
    bool FindNextFile();
    bool IsDirectory() const;
    CString GetFilePath() const;

private:
    std::filesystem::directory_iterator m_next;
    std::filesystem::directory_entry m_entry;
};
