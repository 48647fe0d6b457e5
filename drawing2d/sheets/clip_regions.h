// A view shows its model only inside a boundary: a polygon that does not repeat its first point.
#pragma once

#include "platform/reader/geometry.h"

#include <span>

/// Clips the open segment to a boundary in world coordinates. Fewer than three points clip nothing.
void SetClipRegion(std::span<const mgPoint_c> boundary);
void SetTransformedClipRegion(std::span<const mgPoint_c> boundary, const mgXform_c& transform);

/// A region of a broken view runs out along one break line and back along another, and either of the two
/// may be stored the wrong way round. False, with nothing changed, for a boundary of another shape.
bool FixBreakBoundary(std::span<mgPoint_c> boundary);
