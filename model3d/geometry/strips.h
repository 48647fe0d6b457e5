// Triangle strips, as the reader delivers them, and the face lists that the graphics kit takes.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

/// For each face its corner count, then its corners.
using FaceList = std::vector<std::int32_t>;

/// How many entries of a face list one triangle takes.
constexpr std::size_t kTriangleEntries = 4;

/// Raises CInvalidArgException for a negative length.
std::size_t CountStripVertices(std::span<const std::int32_t> stripLengths);

/// Every triangle keeps the winding of its strip's first. The lengths must fit the vertices that there are.
FaceList StripsToFaceList(std::span<const std::int32_t> stripLengths);
