// Merges the vertices of a shell, in time that grows linearly with their number.
#pragma once

#include "platform/graphics/graphics_context.h"

namespace standin {

/// Vertices merge when their positions are equal and their normals differ by no more than the tolerance, in
/// radians. Merged vertices are in the order of their first use. Triangles that collapse are dropped.
OptimizedShell OptimizeShell(std::span<const float> points, std::span<const float> normals,
                             std::span<const std::int32_t> faces, double normalTolerance);

} // namespace standin
