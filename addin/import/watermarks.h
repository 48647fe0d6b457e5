// The warnings that are laid over a document's scene while it opens.
#pragma once

#include "platform/foundation/estring.h"

#include <cstdint>

class EDocument;
class suFileStorage;

/// The CAD product stamps the model at each change, and the display lists when it brings them up to date.
/// A stamp that the document lacks is 0.
struct DisplayListStamps {
    std::uint16_t displayListStamp = 0;
    std::uint16_t modelStamp = 0;
};

DisplayListStamps ReadDisplayListStamps(suFileStorage& storage);

void AddDocumentWatermark(EDocument& document, const EString& text, const EString& tag);

/// Warns of stale display lists, or else of the document manager's refresh when the viewer wants that now.
void AddOpeningWatermarks(EDocument& document, suFileStorage& storage);

/// Warns of the refresh when the viewer put that off until after the read.
void AddDeferredRefreshWatermark(EDocument& document);
