/*
 * Counts the vertices of triangle strips and unrolls the strips into separate triangles.
 */
#include "model3d/geometry/strips.h"

#include "platform/classlib/exceptions.h"

#include <algorithm>
#include <array>

std::size_t CountStripVertices(StripLengths stripLengths)
{
    std::size_t count = 0;
    for (const std::int32_t length : stripLengths) {
        if (length < 0)
            throw CInvalidArgException("a strip of negative length");
        count += length;
    }
    return count;
}

FaceList StripsToFaceList(StripLengths stripLengths)
{
    std::size_t triangleCount = 0;
    for (const std::int32_t length : stripLengths)
        triangleCount += std::max(length - 2, 0);

    FaceList faces(triangleCount * kTriangleEntries);
    auto next = faces.begin();
    std::int32_t base = 0;
    for (const std::int32_t length : stripLengths) {
        for (std::int32_t k = 0; k < length - 2; ++k) {
            // Every second triangle has its last two corners swapped, which keeps the winding: a
            // strip of 4 from base 0 gives 0 1 2 and 1 3 2.
            const std::int32_t odd = k % 2;
            next =
                std::ranges::copy(std::array{3, base + k, base + k + 1 + odd, base + k + 2 - odd}, next).out;
        }
        // A strip too short for a triangle still uses up its vertices.
        base += length;
    }
    return faces;
}
