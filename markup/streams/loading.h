// Brings back the markup and the stamps that a save has left in a document, once the model is imported.
//
// Each answers whether its stream was read to the end. What came before an error stays in the scene.
#pragma once

#include "markup/streams/blocks.h"
#include "platform/viewer/handlers.h"

/// Does nothing unless the view is marked to load markup from CAD files. Sets the flag to 1 when a stream
/// opens.
bool LoadMarkup(const ImportRequest& request, EDocument& document, std::uint32_t& markupFound);
/// Comes after LoadMarkup, because it also sends the comments to their configurations.
bool LoadStamps(const ImportRequest& request, EDocument& document, std::uint32_t markupFound,
                std::uint32_t& stampsFound);

/// The two in turn, as an import ends.
void LoadMarkupAndStamps(const ImportRequest& request, EDocument& document);

/// Merges a markup or stamps stream that is in memory into the model segment.
bool ParseMarkup(EDocument& document, Block stream);

/// Deletes the reviews that early viewers kept in each sheet, and tells the user when there were any.
void RemoveOldReviews(EDocument& document);
