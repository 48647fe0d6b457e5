// What the graphics kit requires of geometry. A breach raises GraphicsError.
#pragma once

#include "standin/graphics/segment.h"

#include <span>

namespace standin {

void CheckFaceList(std::span<const std::int32_t> faces, std::size_t vertexCount);
void CheckGeometry(const Geometry& geometry);

} // namespace standin
