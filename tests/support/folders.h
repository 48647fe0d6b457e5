// Where tests find files, and where they may write their own.
#pragma once

#include "platform/classlib/collections.h"
#include "platform/foundation/estring.h"

#include <filesystem>

/// A file of the source tree, such as "resources/strings.rc".
EString ProjectFile(std::string_view relativePath);

/// A new folder, which is removed with all that is in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    EString Path() const;
    EString PathOf(const EString& name) const;
    /// Makes the folders on the way too, and returns the file's path.
    EString Write(const EString& name, const CByteArray& bytes) const;
    EString Write(const EString& name, std::string_view text) const;

private:
    std::filesystem::path m_path;
};

CByteArray Bytes(std::string_view text);
