// The handler through which the viewer opens a CAD document from its display lists.
#pragma once

#include "platform/reader/document.h"
#include "platform/viewer/handlers.h"

class DisplayListImporter final : public FileImporter {
public:
    EString GetName() const override;
    EFileFilter GetFileFilter() const override;
    bool CanImport(const ImportRequest& request) const override;
    /// Tells the user why it failed, and leaves no segment open either way.
    bool Import(const ImportRequest& request, EDocument& document, ImportProgress* progress) override;
    bool GetPreview(const ImportRequest& request, EBitmap& preview) override;
};

/// Empty for a result that has no message.
EString LoadResultMessage(QXXDLReader_FileLoadResult result);
