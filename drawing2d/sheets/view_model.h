// The 3D side of a drawing view: the part or assembly that it shows, placed on the sheet and clipped.
#pragma once

#include "model3d/geometry/processed_items.h"
#include "platform/reader/model_data.h"
#include "platform/viewer/document.h"

/// Fills the open segment for the view at that position among the drawing's views. A broken view gets its
/// model once for each region.
void PlaceViewModel(EDocument& document, const ModelDisplayData& drawing, std::size_t position,
                    ProcessedItems& processedItems);
