// The viewer's names for files on disk.
#pragma once

#include "platform/foundation/estring.h"

class EFile {
public:
    explicit EFile(EString path);

    const EString& GetPathAndFile() const;
    /// Without its dot; empty when there is none.
    EString GetExtension() const;

    /// Asks a successful save to clear the model's modified state.
    bool resetModifiedOnSave = false;

private:
    EString m_path;
};

/// The file types of an open or save dialog, each written "description|patterns|".
struct EFileFilter {
    EString text;
};
