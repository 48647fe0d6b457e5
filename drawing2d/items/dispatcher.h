// Turns one display item into scene content, or into a change of the state that the next items are drawn in.
#pragma once

#include "drawing2d/items/fill_region.h"
#include "drawing2d/items/hyperlink_owners.h"

#include <optional>

class AnnotationLayerContext;

/// What one pass over a list carries from item to item.
struct WalkState {
    const HyperlinkOwners& hyperlinks;
    AnnotationLayerContext* context = nullptr; ///< Without one, annotation items change nothing.
    bool fromViewBucket = false;
    bool isDrawing = false;

    std::optional<FillRegion> fillRegion; ///< Takes the lines between a fill's begin and its end.
    bool notesOn = false;
};

/// May leave a style segment open, which belongs to g_drawingStyle, and a segment of the context's.
/// An item of an unknown type is ignored, and one that lacks its record draws nothing.
void DrawDisplayItem(const uoDisplayItem_c& item, WalkState& state);
