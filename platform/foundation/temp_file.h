// A new, empty file in the user's temporary folder, which is removed with the object.
#pragma once

#include "platform/foundation/file.h"

class ETempFile : public EFile {
public:
    /// Raises CFileException when no file can be made.
    explicit ETempFile(const EString& extension);
    ETempFile(const ETempFile&) = delete;
    ETempFile& operator=(const ETempFile&) = delete;
    ~ETempFile();
};
