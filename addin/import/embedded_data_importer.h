// Opens a CAD document from the viewer's own model, which an earlier save has left in it. It reads no
// display list.
#pragma once

#include "platform/viewer/handlers.h"

class EmbeddedDataImporter final : public FileImporter {
public:
    EString GetName() const override { return {}; }
    EFileFilter GetFileFilter() const override { return {}; }
    bool CanImport(const ImportRequest& request) const override;
    /// Shows no message. After a failure, what was read so far stays in the document.
    bool Import(const ImportRequest& request, EDocument& document, ImportProgress* progress) override;
};
