// Hands decals to the viewer, which draws them itself. It needs each face under a decal alone in a segment.
#pragma once

#include "model3d/geometry/processed_items.h"
#include "platform/reader/appearance.h"
#include "platform/viewer/materials.h"

/// The prefix is the path of the component that has the decals, or empty for those of a part or a body.
void BuildDecals(EKT_Data_DecalSet& decalSet, const DecalList& decals, const ProcessedItems& processedItems,
                 const EString& pathPrefix);
