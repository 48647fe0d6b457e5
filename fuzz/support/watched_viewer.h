// A viewer with the add-in in it, which ends the run when the add-in breaks one of its promises.
#pragma once

#include "standin/reader/container.h"
#include "standin/viewer/viewer.h"

/// The process's one document file, after it has been given this content.
EString WriteDocumentFile(std::span<const std::uint8_t> bytes);
EString WriteDocumentFile(const standin::Streams& streams);

class WatchedViewer final : public standin::Viewer {
public:
    /// With textures and model-based definition on.
    WatchedViewer();
    ~WatchedViewer();

    /// Null when the import fails. It may fail for what the document holds, but never for a misuse of the
    /// graphics kit or of the standard library, and it leaves no segment open. An import that succeeds
    /// changes no setting under geometry already drawn with it.
    standin::Document* Open(const EString& path);
    /// Leaves no segment open either.
    bool Save(const EString& path, standin::Document& document);
};
