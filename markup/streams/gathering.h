// What a save does in the same way for both forms of storage.
#pragma once

#include "markup/streams/reviews_gatherer.h"
#include "markup/streams/stamps_gatherer.h"
#include "platform/viewer/document.h"

/// What a save does with one form of storage.
struct StorageSteps {
    /// Writes the streams from the gathered segments, so that they are not yet part of the file.
    std::function<bool(const ReviewsGatherer&, const StampsGatherer&)> write;
    /// Makes what was written part of the file. Runs only when everything is back in the scene.
    std::function<bool()> commit;
    /// Lets the storage go, with what was not committed. Must not throw.
    std::function<void()> release;
};

/// Gathers the document's markup and stamps, writes them, moves them back and commits. The storage is let
/// go before the viewer hears of the save, whichever way it ends. True when every step succeeded; false after
/// an exception, and for a document without a view or a model segment.
bool StoreGathered(EDocument& document, const StorageSteps& steps);

/// The viewer's whole model, which while the markup is gathered is the model without it.
bool WriteModel(EDocument& document, const BlockSink& stream);
