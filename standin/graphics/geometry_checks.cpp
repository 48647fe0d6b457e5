/*
 * Throws GraphicsError when the lists and sizes of a geometry disagree. CheckGeometry compares the
 * point count with the type, then checks what the details hold: faces against the points, a mesh's
 * grid, or an image's pixels.
 */
#include "standin/graphics/geometry_checks.h"

#include <cstdlib>

namespace standin {
namespace {

void Require(bool condition, const char* fault)
{
    if (!condition)
        throw GraphicsError(fault);
}

// 0 for a type that takes any number.
std::size_t FixedPointCount(GeometryType type)
{
    using enum GeometryType;
    if (type == Shell || type == Mesh || type == Polyline || type == Polygon)
        return 0;
    if (type == Marker || type == Text || type == Image)
        return 1;
    return type == Line ? 2 : 3;
}

std::uint64_t Area(int width, int height)
{
    // Comes before the casts, which would turn a negative size into a huge one.
    Require(width >= 0 && height >= 0, "a negative size");
    return static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
}

} // namespace

void CheckFaceList(std::span<const std::int32_t> faces, std::size_t vertexCount)
{
    while (!faces.empty()) {
        // A negative count is taken by its size, widened first so that the lowest 32-bit value has
        // one too.
        const auto cornerCount = static_cast<std::size_t>(std::llabs(faces.front()));
        Require(cornerCount < faces.size(), "a face runs past the end of its list");
        // A negative index becomes huge in the cast and so fails too.
        for (const std::int32_t corner : faces.subspan(1, cornerCount))
            Require(static_cast<std::size_t>(corner) < vertexCount, "an index outside the shell");
        faces = faces.subspan(1 + cornerCount);
    }
}

void CheckGeometry(const Geometry& geometry)
{
    const std::size_t pointCount = geometry.points.size() / 3;
    const std::size_t fixedCount = FixedPointCount(geometry.type);
    Require(geometry.points.size() % 3 == 0 && (fixedCount == 0 || pointCount == fixedCount),
            "the wrong number of coordinates");

    if (const auto* surface = std::get_if<SurfaceDetails>(&geometry.details)) {
        CheckFaceList(surface->faces, pointCount);
        Require(geometry.type != GeometryType::Mesh || Area(surface->rows, surface->columns) == pointCount,
                "a mesh whose rows and columns do not fit its points");
    } else if (const auto* image = std::get_if<ImageDetails>(&geometry.details)) {
        const std::size_t bytesPerPixel = image->format.starts_with("rgba") ? 4 : 3;
        // Rounds down: a 2 by 2 image at 3 bytes a pixel needs 12 bytes, as 11 make only 3 pixels.
        Require(Area(image->width, image->height) <= image->pixels.size() / bytesPerPixel,
                "an image with too few pixels");
    }
}

} // namespace standin
