// What a save does in the same way for both forms of storage.
#pragma once

#include "markup/streams/reviews_gatherer.h"
#include "markup/streams/stamps_gatherer.h"
#include "platform/viewer/document.h"

/// Gathers the document's markup and stamps, lets `store` write them, and moves them back. Returns what
/// `store` does; false after an exception, and for a document without a view.
bool StoreGathered(EDocument& document,
                   const std::function<bool(const ReviewsGatherer&, const StampsGatherer&)>& store);

/// The viewer's whole model, which while the markup is gathered is the model without it.
bool WriteModel(EDocument& document, const BlockSink& stream);
