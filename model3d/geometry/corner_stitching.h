// Connects the fan of triangles around a point such as the tip of a cone.
//
// Merging leaves such a point as one vertex for each normal, so the triangles that meet there share no edge,
// and each would be outlined as if it stood alone.
#pragma once

#include "model3d/geometry/strips.h"

/// Gives the triangles of the largest such fan a fourth corner: a neighbour's copy of the point. A list that
/// holds anything but triangles is left as it is.
void StitchCoincidentCorners(std::span<const float> points, FaceList& faces);
