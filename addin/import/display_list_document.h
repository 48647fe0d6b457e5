// A document as the reader has read it, with what the module adds for the length of one import.
#pragma once

#include "addin/import/reader_callbacks.h"
#include "model3d/geometry/processed_items.h"
#include "platform/reader/document.h"

class DisplayListDocument final : public CDispListsDoc {
public:
    ReferenceMap GetReferenceMap() const override { return referenceMap; }

    /// Null in a document that has not been read.
    std::unique_ptr<ReaderCallbacks> callbacks;
    ProcessedItems processedItems;
};
