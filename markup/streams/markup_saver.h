// Saves the viewer's markup and stamps into the CAD document that they belong to.
#pragma once

#include "platform/viewer/handlers.h"

class MarkupSaver final : public FileSaver {
public:
    EFileFilter GetFileFilter() const override { return {}; }
    bool CanSave(const EFile& file) const override;
    /// All or nothing: after false, the file and the model's modified state are as they were, and the user
    /// has been shown why, once. A document with markup or stamps of a later version is not saved.
    bool Save(const EFile& file, EDocument& document) override;
};
