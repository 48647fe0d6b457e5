// Gives the segment of a body, a face group or a component its material: in the scene, and in the viewer's
// material manager.
#pragma once

#include "platform/reader/appearance.h"
#include "platform/viewer/document.h"

/// Acts on the open segment, whose key is given. A default material overrides the colours of the segments
/// below. False, with nothing done, when there are no properties or they have no material. The outer
/// properties are those of the segment above it, whose transmission an opaque face must not take.
bool ApplyFaceMaterial(EDocument& document, SceneKey segment, const moVisualProperties_c* properties,
                       bool asDefault, const EmbeddedImages* embeddedImages,
                       const moVisualProperties_c* outerProperties = nullptr);

/// For an open segment that holds something transparent, whose back faces show through.
void DisableBackplaneCulling();
