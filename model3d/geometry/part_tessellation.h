// Builds the shared segments of a part's bodies, and hands the part's decals to the viewer.
#pragma once

#include "model3d/geometry/processed_items.h"
#include "platform/reader/tessellation.h"
#include "platform/viewer/document.h"

/// The model segment must be open. A body that has been built in this display state before is left as it is.
/// False when there is no part, or it has no bodies.
bool TessellatePart(EDocument& document, const uoTempPartTessData_c* part, int displayState,
                    ProcessedItems& processedItems, const EmbeddedImages* embeddedImages);
