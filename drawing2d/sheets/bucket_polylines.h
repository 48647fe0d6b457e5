// Draws one set of a bucket's edges. A polyline takes its look from its layer in the current view, and from
// a record of its own where it has one.
#pragma once

#include "drawing2d/style/pens.h"
#include "platform/reader/drawing.h"

#include <unordered_map>

/// Finds the place of a polyline's layer in a view's layer table.
class PolylineLayers {
public:
    /// The view may be null.
    explicit PolylineLayers(const CDrwgDisplayLists::uiView_c* view);

    /// -1 for a polyline that belongs to no layer.
    int IndexOf(const gcBucketPoly_c& polyline) const;

private:
    std::unordered_map<int, int> m_indexById;
    int m_indexOfUnlisted = -1;
};

/// The pen is a palette index. Draws nothing while the drawing style has no line-style manager.
void DrawBucketPolylines(const PolylineSet& polylines, int pen, LineFontType type,
                         const PolylineLayers& layers);
void DrawSolidFillBucket(const PolylineSet& outlines);
