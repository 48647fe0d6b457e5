// Triangle strips, as the reader delivers them, and the face lists that the graphics kit takes.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

/// How many vertices each strip has. The strips follow one another, and share none.
using StripLengths = std::span<const std::int32_t>;

/// For each face its corner count, then its corners.
using FaceList = std::vector<std::int32_t>;

/// How many entries of a face list one triangle takes.
constexpr std::size_t kTriangleEntries = 4;

/// Raises CInvalidArgException for a negative length.
std::size_t CountStripVertices(StripLengths stripLengths);

/// Every triangle keeps the winding of its strip's first. The lengths must fit the vertices that there are.
FaceList StripsToFaceList(StripLengths stripLengths);
